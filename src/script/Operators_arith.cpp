// Arithmetic and concatenation: + - * / \ Mod ^, unary minus and &.
#include <cmath>

#include "runtime/Conversions.h"
#include "runtime/VbError.h"
#include "script/ByteText.h"
#include "script/Limits.h"
#include "script/Operators.h"
#include "script/Operators_support.h"

namespace vbs {

using vb::Variant;
using vb::VarType;
using namespace detail;

namespace {

// Each operation gives its integer, real and money forms and the kind of its result.
struct AddOp {
    static int64_t Int(int64_t a, int64_t b) { return a + b; }
    static double Real(double a, double b) { return a + b; }
    static vb::Currency Money(const Number& a, const Number& b) { return ToCurrency(a) + ToCurrency(b); }
    static NumKind Kind(NumKind a, NumKind b) { return Unify(a, b); }
};

struct SubtractOp {
    static int64_t Int(int64_t a, int64_t b) { return a - b; }
    static double Real(double a, double b) { return a - b; }
    static vb::Currency Money(const Number& a, const Number& b) { return ToCurrency(a) - ToCurrency(b); }
    // A date minus a date is a number of days.
    static NumKind Kind(NumKind a, NumKind b) {
        return a == NumKind::Date && b == NumKind::Date ? NumKind::Double : Unify(a, b);
    }
};

struct MultiplyOp {
    static int64_t Int(int64_t a, int64_t b) { return a * b; }
    static double Real(double a, double b) { return a * b; }
    // Money times a real is computed as reals: converting the real first would lose its small digits.
    static vb::Currency Money(const Number& a, const Number& b) {
        const bool exact = (IsIntegral(a.kind) || a.kind == NumKind::Currency) &&
                           (IsIntegral(b.kind) || b.kind == NumKind::Currency);
        if (exact) return ToCurrency(a) * ToCurrency(b);
        return vb::Currency::FromDouble(ToReal(a) * ToReal(b));
    }
    // A date multiplied is just its number.
    static NumKind Kind(NumKind a, NumKind b) {
        auto plain = [](NumKind k) { return k == NumKind::Date ? NumKind::Double : k; };
        return Unify(plain(a), plain(b));
    }
};

// Single arithmetic rounds its operands to Single first.
float ToSingle(const Number& n) { return static_cast<float>(ToReal(n)); }

template <class Op>
Variant ArithmeticSlow(const Variant& a, const Variant& b) {
    if (a.IsNull() || b.IsNull()) return Variant::Null();
    const Number x = ToNumber(a);
    const Number y = ToNumber(b);
    const NumKind kind = Op::Kind(x.kind, y.kind);
    switch (kind) {
        case NumKind::Single:
            return FitSingle(Op::Real(ToSingle(x), ToSingle(y)));
        case NumKind::Double:
            return CheckedDouble(Op::Real(ToReal(x), ToReal(y)));
        case NumKind::Currency:
            return Variant(Op::Money(x, y));
        case NumKind::Date:
            return FitDate(Op::Real(ToReal(x), ToReal(y)));
        default:
            return FitInteger(Op::Int(x.i, y.i), kind);
    }
}

// The common cases first, without classifying the operands.
template <class Op>
Variant Arithmetic(const Variant& a, const Variant& b) {
    const vb::VariantKind ia = a.Kind();
    const vb::VariantKind ib = b.Kind();
    if (ia == vb::VariantKind::Double && ib == vb::VariantKind::Double)
        return CheckedDouble(Op::Real(a.AsDouble(), b.AsDouble()));
    if (ia == vb::VariantKind::Long && ib == vb::VariantKind::Long)
        return FitInteger(Op::Int(a.AsLong(), b.AsLong()), NumKind::Long);
    if (ia == vb::VariantKind::Integer && ib == vb::VariantKind::Integer)
        return FitInteger(Op::Int(a.AsInteger(), b.AsInteger()), NumKind::Integer);
    double x = 0, y = 0;
    if ((ia == vb::VariantKind::Double || ib == vb::VariantKind::Double) && PlainReal(a, x) &&
        PlainReal(b, y))
        return CheckedDouble(Op::Real(x, y));
    return ArithmeticSlow<Op>(a, b);
}

// \ and Mod: both sides rounded to integers; the result Byte, Integer or Long as the operands allow.
template <class IntOp>
Variant IntegerArithmetic(const Variant& a, const Variant& b, IntOp op) {
    if (a.IsNull() || b.IsNull()) return Variant::Null();
    const Number x = ToNumber(a);
    const Number y = ToNumber(b);
    auto integral = [](NumKind k) { return IsIntegral(k) ? k : NumKind::Long; };
    const NumKind kind = Unify(integral(x.kind), integral(y.kind));
    const int64_t divisor = ToLongRounded(y);
    const int64_t dividend = ToLongRounded(x);
    if (divisor == 0) vb::Raise(vb::ErrDivisionByZero);
    const int64_t result = op(dividend, divisor);
    if (result > INT32_MAX) vb::Raise(vb::ErrOverflow);  // only the lowest Long divided by -1
    return FitInteger(result, kind);
}

// A text, a number or a date: what Empty + x gives back unchanged (a Boolean becomes an Integer).
bool IsScalar(const Variant& v) {
    return v.IsString() || v.Type() == VarType::Date || (v.IsNumericKind() && v.Type() != VarType::Boolean);
}

// Division gives a Single when a Single meets nothing wider than an Integer, else a Double.
bool DividesInSingle(NumKind a, NumKind b) {
    auto narrow = [](NumKind k) { return k <= NumKind::Integer || k == NumKind::Single; };
    return (a == NumKind::Single || b == NumKind::Single) && narrow(a) && narrow(b);
}

}  // namespace

Variant OpAdd(const Variant& a, const Variant& b) {
    if (a.IsString() && b.IsString()) return Variant(a.AsString() + b.AsString());
    if (a.IsEmpty() && IsScalar(b)) return b;
    if (b.IsEmpty() && IsScalar(a)) return a;
    return Arithmetic<AddOp>(a, b);
}

Variant OpSubtract(const Variant& a, const Variant& b) { return Arithmetic<SubtractOp>(a, b); }

Variant OpMultiply(const Variant& a, const Variant& b) { return Arithmetic<MultiplyOp>(a, b); }

Variant OpDivide(const Variant& a, const Variant& b) {
    if (a.IsNull() || b.IsNull()) return Variant::Null();
    const Number nx = ToNumber(a);
    const Number ny = ToNumber(b);
    const double x = ToReal(nx);
    const double y = ToReal(ny);
    if (y == 0) vb::Raise(x == 0 ? vb::ErrOverflow : vb::ErrDivisionByZero);
    if (DividesInSingle(nx.kind, ny.kind)) return FitSingle(ToSingle(nx) / ToSingle(ny));
    return CheckedDouble(x / y);
}

Variant OpIntDivide(const Variant& a, const Variant& b) {
    return IntegerArithmetic(a, b, [](int64_t x, int64_t y) { return x / y; });
}

Variant OpMod(const Variant& a, const Variant& b) {
    return IntegerArithmetic(a, b, [](int64_t x, int64_t y) { return x % y; });
}

Variant OpPower(const Variant& a, const Variant& b) {
    if (a.IsNull() || b.IsNull()) return Variant::Null();
    const double x = ToReal(ToNumber(a));
    const double y = ToReal(ToNumber(b));
    const double result = std::pow(x, y);
    if (std::isnan(result) || (x == 0 && y < 0)) vb::Raise(vb::ErrInvalidProcedureCall);
    return CheckedDouble(result);
}

Variant OpNegate(const Variant& a) {
    switch (a.Type()) {
        case VarType::Null:
            return a;
        case VarType::Double:
            return Variant(-a.AsDouble());
        case VarType::Single:
            return Variant(-a.AsSingle());
        case VarType::Currency:
            return Variant(-a.AsCurrency());
        case VarType::Date:
            return FitDate(-a.AsDate().serial);
        case VarType::Object:
            return OpNegate(DefaultValue(a));
        default:
            break;
    }
    const Number n = ToNumber(a);
    if (n.kind == NumKind::Double) return Variant(-n.d);  // a numeric text
    const NumKind kind = n.kind == NumKind::Long ? NumKind::Long : NumKind::Integer;
    return FitInteger(-n.i, kind);
}

Variant OpConcat(const Variant& a, const Variant& b) {
    if (a.IsNull() && b.IsNull()) return a;
    auto text = [](const Variant& v) {
        if (v.IsString()) return v.AsString();
        if (v.IsNull()) return QString();
        if (v.IsObject()) return vb::CStr(DefaultValue(v));
        return vb::CStr(v);
    };
    const QString left = text(a), right = text(b);
    // A text of an odd number of bytes shifts what follows it by a byte: the bytes are joined.
    if (a.HasOddByte() || b.HasOddByte()) [[unlikely]]
        return JoinBytes(a.HasOddByte() ? a : Variant(left), b.HasOddByte() ? b : Variant(right));
    CheckTextLength(left.size() + right.size());
    return Variant(left + right);
}

}  // namespace vbs
