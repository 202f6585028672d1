// Comparisons, Is, and the truth of a condition.
#include <QCollator>
#include <optional>

#include "runtime/Conversions.h"
#include "runtime/VbError.h"
#include "script/Operators.h"
#include "script/Operators_support.h"

namespace vbs {

using vb::Variant;
using vb::VarType;
using namespace detail;

namespace {

template <class T>
Comparison Order(T a, T b) {
    if (a < b) return Comparison::Less;
    if (b < a) return Comparison::Greater;
    return Comparison::Equal;
}

// Text comparison orders as the current locale does, ignoring case ("a" = "A", "é" < "f"); binary
// comparison orders UTF-16 units ("B" < "a").
int TextOrder(const QString& a, const QString& b) {
    thread_local QString collatorLocale;
    thread_local std::optional<QCollator> collator;
    const QLocale& locale = vb::CurrentLocale();
    if (!collator || collatorLocale != locale.name()) {
        collator.emplace(locale);
        collator->setCaseSensitivity(Qt::CaseInsensitive);
        collatorLocale = locale.name();
    }
    return collator->compare(a, b);
}

Comparison CompareTexts(const QString& a, const QString& b, CompareMode mode) {
    return Order(mode == CompareMode::Text ? TextOrder(a, b) : a.compare(b, Qt::CaseSensitive), 0);
}

// Both sides numbers (Empty, Boolean, the numeric kinds, Date): exact where both allow it.
Comparison CompareNumbers(const Number& x, const Number& y) {
    if (IsIntegral(x.kind) && IsIntegral(y.kind)) return Order(x.i, y.i);
    const bool money = (x.kind == NumKind::Currency || IsIntegral(x.kind)) &&
                       (y.kind == NumKind::Currency || IsIntegral(y.kind));
    if (money) return Order(ToCurrency(x).Units(), ToCurrency(y).Units());
    return Order(ToReal(x), ToReal(y));
}

bool IsComparableNumber(VarType t) {
    return t == VarType::Empty || t == VarType::Boolean || t == VarType::Date ||
           (t >= VarType::Integer && t <= VarType::Currency) || t == VarType::Byte;
}

Comparison CompareSlow(const Variant& a, const Variant& b, CompareMode mode) {
    if (a.IsNull() || b.IsNull()) return Comparison::Null;
    if (a.IsObject()) return Compare(DefaultValue(a), b, mode);
    if (b.IsObject()) return Compare(a, DefaultValue(b), mode);
    const VarType ta = a.Type();
    const VarType tb = b.Type();
    if (ta == VarType::String && tb == VarType::String) return CompareTexts(a.AsString(), b.AsString(), mode);
    // Empty is "" beside a text and 0 beside a number.
    if (ta == VarType::String && tb == VarType::Empty) return CompareTexts(a.AsString(), QString(), mode);
    if (ta == VarType::Empty && tb == VarType::String) return CompareTexts(QString(), b.AsString(), mode);
    if (!IsComparableNumber(ta) && ta != VarType::String) vb::Raise(vb::ErrTypeMismatch);
    if (!IsComparableNumber(tb) && tb != VarType::String) vb::Raise(vb::ErrTypeMismatch);
    // A number is less than any text.
    if (ta == VarType::String) return Comparison::Greater;
    if (tb == VarType::String) return Comparison::Less;
    return CompareNumbers(ToNumber(a), ToNumber(b));
}

}  // namespace

Comparison Compare(const Variant& a, const Variant& b, CompareMode mode) {
    const vb::VariantKind ia = a.Kind();
    const vb::VariantKind ib = b.Kind();
    if (ia == vb::VariantKind::Double && ib == vb::VariantKind::Double)
        return Order(a.AsDouble(), b.AsDouble());
    if (ia == vb::VariantKind::Long && ib == vb::VariantKind::Long) return Order(a.AsLong(), b.AsLong());
    if (ia == vb::VariantKind::Integer && ib == vb::VariantKind::Integer)
        return Order(a.AsInteger(), b.AsInteger());
    double x = 0, y = 0;
    if (PlainReal(a, x) && PlainReal(b, y)) return Order(x, y);
    return CompareSlow(a, b, mode);
}

Variant OpEqual(const Variant& a, const Variant& b) {
    const Comparison c = Compare(a, b);
    return c == Comparison::Null ? Variant::Null() : Variant(c == Comparison::Equal);
}

Variant OpNotEqual(const Variant& a, const Variant& b) {
    const Comparison c = Compare(a, b);
    return c == Comparison::Null ? Variant::Null() : Variant(c != Comparison::Equal);
}

Variant OpLess(const Variant& a, const Variant& b) {
    const Comparison c = Compare(a, b);
    return c == Comparison::Null ? Variant::Null() : Variant(c == Comparison::Less);
}

Variant OpLessEqual(const Variant& a, const Variant& b) {
    const Comparison c = Compare(a, b);
    return c == Comparison::Null ? Variant::Null() : Variant(c != Comparison::Greater);
}

Variant OpGreater(const Variant& a, const Variant& b) {
    const Comparison c = Compare(a, b);
    return c == Comparison::Null ? Variant::Null() : Variant(c == Comparison::Greater);
}

Variant OpGreaterEqual(const Variant& a, const Variant& b) {
    const Comparison c = Compare(a, b);
    return c == Comparison::Null ? Variant::Null() : Variant(c != Comparison::Less);
}

bool OpIs(const Variant& a, const Variant& b) {
    if (!a.IsObject() || !b.IsObject()) vb::Raise(vb::ErrObjectRequired);
    return a.AsObject() == b.AsObject();
}

bool IsTrue(const Variant& condition) {
    switch (condition.Type()) {
        case VarType::Boolean:
            return condition.AsBool();
        case VarType::Empty:
        case VarType::Null:
            return false;
        case VarType::Integer:
            return condition.AsInteger() != 0;
        case VarType::Long:
            return condition.AsLong() != 0;
        case VarType::Double:
            return condition.AsDouble() != 0;
        case VarType::Object:
            return IsTrue(DefaultValue(condition));
        case VarType::Array:
        case VarType::Error:
            vb::Raise(vb::ErrTypeMismatch);
        default:
            return vb::CBool(condition);
    }
}

}  // namespace vbs
