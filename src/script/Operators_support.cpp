#include "script/Operators_support.h"

#include <cmath>
#include <limits>

#include "runtime/Conversions.h"
#include "runtime/Object.h"
#include "runtime/VbError.h"

namespace vbs::detail {

using vb::Variant;
using vb::VarType;

namespace {
constexpr double kFirstDate = -657434.0;  // 100-01-01
constexpr double kLastDate = 2958466.0;   // 10000-01-01, excluded
}  // namespace

Variant DefaultValue(const Variant& object) {
    const vb::ObjectRef& target = object.AsObject();
    if (!target) vb::Raise(91);
    const int id = target->DefaultMemberId();
    if (id < 0) vb::Raise(vb::ErrObjectDoesntSupport);
    return target->Invoke(id, {});
}

Number ToNumber(const Variant& v) {
    switch (v.Type()) {
        case VarType::Empty:
            return {NumKind::Empty, 0, 0};
        case VarType::Boolean:
            return {NumKind::Integer, v.AsBool() ? -1 : 0, 0};
        case VarType::Byte:
            return {NumKind::Byte, v.AsByte(), 0};
        case VarType::Integer:
            return {NumKind::Integer, v.AsInteger(), 0};
        case VarType::Long:
            return {NumKind::Long, v.AsLong(), 0};
        case VarType::Single:
            return {NumKind::Single, 0, v.AsSingle()};
        case VarType::Double:
            return {NumKind::Double, 0, v.AsDouble()};
        case VarType::Currency:
            return {NumKind::Currency, v.AsCurrency().Units(), 0};
        case VarType::Date:
            return {NumKind::Date, 0, v.AsDate().serial};
        case VarType::String:
            return {NumKind::Double, 0, vb::CDbl(v)};
        case VarType::Object:
            return ToNumber(DefaultValue(v));
        default:
            vb::Raise(vb::ErrTypeMismatch);
    }
}

NumKind Unify(NumKind a, NumKind b) {
    if (a == NumKind::Empty) return b == NumKind::Empty ? NumKind::Integer : b;
    if (b == NumKind::Empty) return a;
    if ((a == NumKind::Single && b == NumKind::Long) || (a == NumKind::Long && b == NumKind::Single))
        return NumKind::Double;
    return a > b ? a : b;
}

bool IsIntegral(NumKind kind) { return kind <= NumKind::Long; }

double ToReal(const Number& n) {
    if (IsIntegral(n.kind)) return static_cast<double>(n.i);
    if (n.kind == NumKind::Currency) return vb::Currency::FromUnits(n.i).ToDouble();
    return n.d;
}

vb::Currency ToCurrency(const Number& n) {
    if (IsIntegral(n.kind)) return vb::Currency::FromInteger(n.i);
    if (n.kind == NumKind::Currency) return vb::Currency::FromUnits(n.i);
    return vb::Currency::FromDouble(n.d);
}

int64_t ToLongRounded(const Number& n) {
    if (IsIntegral(n.kind)) return n.i;
    double rounded = 0;
    if (n.kind == NumKind::Currency)
        rounded = static_cast<double>(vb::Currency::FromUnits(n.i).Rounded(0).Units() / vb::Currency::Scale);
    else
        rounded = std::nearbyint(n.d);  // the default rounding mode takes halves to even
    if (!(rounded >= std::numeric_limits<int32_t>::min() && rounded <= std::numeric_limits<int32_t>::max()))
        vb::Raise(vb::ErrOverflow);
    return static_cast<int64_t>(rounded);
}

Variant FitInteger(int64_t value, NumKind kind) {
    if (kind == NumKind::Byte && value >= 0 && value <= 255) return Variant(static_cast<uint8_t>(value));
    if (kind <= NumKind::Integer && value >= INT16_MIN && value <= INT16_MAX)
        return Variant(static_cast<int16_t>(value));
    if (value >= INT32_MIN && value <= INT32_MAX) return Variant(static_cast<int32_t>(value));
    return Variant(static_cast<double>(value));
}

Variant CheckedDouble(double value) {
    if (!std::isfinite(value)) vb::Raise(vb::ErrOverflow);
    return Variant(value);
}

Variant FitSingle(double value) {
    if (std::fabs(value) <= std::numeric_limits<float>::max()) return Variant(static_cast<float>(value));
    return CheckedDouble(value);
}

Variant FitDate(double serial) {
    if (serial > kFirstDate - 1 && serial < kLastDate) return Variant(vb::DateValue{serial});
    return CheckedDouble(serial);
}

}  // namespace vbs::detail
