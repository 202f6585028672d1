// Not, And, Or, Xor, Eqv, Imp: bitwise on integers, logical on Booleans, with VBScript's Null rules.
#include "runtime/Conversions.h"
#include "runtime/VbError.h"
#include "script/Operators.h"
#include "script/Operators_support.h"

namespace vbs {

using vb::Variant;
using vb::VarType;
using namespace detail;

namespace {

// An operand as bits: Boolean (True is all ones), Byte, Integer or Long.
enum class BitKind : uint8_t { Boolean, Byte, Integer, Long };

struct Bits {
    BitKind kind = BitKind::Integer;
    int32_t value = 0;
};

Bits ToBits(const Variant& v) {
    switch (v.Type()) {
        case VarType::Empty:
            return {BitKind::Integer, 0};
        case VarType::Boolean:
            return {BitKind::Boolean, v.AsBool() ? -1 : 0};
        case VarType::Byte:
            return {BitKind::Byte, v.AsByte()};
        case VarType::Integer:
            return {BitKind::Integer, v.AsInteger()};
        case VarType::Long:
            return {BitKind::Long, v.AsLong()};
        case VarType::String:
            if (vb::IsNumeric(v)) return {BitKind::Long, vb::CLng(v)};
            return {BitKind::Boolean, vb::CBool(v) ? -1 : 0};
        case VarType::Object:
            return ToBits(DefaultValue(v));
        default:
            return {BitKind::Long, static_cast<int32_t>(ToLongRounded(ToNumber(v)))};
    }
}

BitKind Unify(BitKind a, BitKind b) {
    if (a == b) return a;
    if (a == BitKind::Long || b == BitKind::Long) return BitKind::Long;
    return BitKind::Integer;
}

int32_t AllOnes(BitKind kind) { return kind == BitKind::Byte ? 0xFF : -1; }

Variant Make(BitKind kind, int32_t value) {
    switch (kind) {
        case BitKind::Boolean:
            return Variant(value != 0);
        case BitKind::Byte:
            return Variant(static_cast<uint8_t>(value & 0xFF));
        case BitKind::Integer:
            return Variant(static_cast<int16_t>(value));
        default:
            return Variant(value);
    }
}

// A binary operation; `absorbing` is the value of one side that decides the result when the other is
// Null (0 for And, all ones for Or); none for Xor.
enum class Absorbing { Zero, AllOnes, None };

template <class BitOp>
Variant Logical(const Variant& a, const Variant& b, Absorbing absorbing, BitOp op) {
    if (a.IsNull() || b.IsNull()) {
        if (a.IsNull() && b.IsNull()) return Variant::Null();
        const Bits other = ToBits(a.IsNull() ? b : a);
        const bool decides = (absorbing == Absorbing::Zero && other.value == 0) ||
                             (absorbing == Absorbing::AllOnes && other.value == AllOnes(other.kind));
        return decides ? Make(other.kind, other.value) : Variant::Null();
    }
    if (a.Type() == VarType::Boolean && b.Type() == VarType::Boolean)
        return Variant(op(a.AsBool() ? -1 : 0, b.AsBool() ? -1 : 0) != 0);
    const Bits x = ToBits(a);
    const Bits y = ToBits(b);
    return Make(Unify(x.kind, y.kind), op(x.value, y.value));
}

}  // namespace

Variant OpNot(const Variant& a) {
    if (a.IsNull()) return a;
    const Bits x = ToBits(a);
    return Make(x.kind, ~x.value);
}

Variant OpAnd(const Variant& a, const Variant& b) {
    return Logical(a, b, Absorbing::Zero, [](int32_t x, int32_t y) { return x & y; });
}

Variant OpOr(const Variant& a, const Variant& b) {
    return Logical(a, b, Absorbing::AllOnes, [](int32_t x, int32_t y) { return x | y; });
}

Variant OpXor(const Variant& a, const Variant& b) {
    return Logical(a, b, Absorbing::None, [](int32_t x, int32_t y) { return x ^ y; });
}

// a Eqv b is Not (a Xor b): its Null rules follow from Xor's.
Variant OpEqv(const Variant& a, const Variant& b) { return OpNot(OpXor(a, b)); }

// a Imp b is (Not a) Or b. Beside Null, a side that decides some bits gives them: a Imp Null is
// Not a and Null Imp b is b, unless those are 0 (then nothing is decided and the result is Null).
Variant OpImp(const Variant& a, const Variant& b) {
    if (a.IsNull() && b.IsNull()) return Variant::Null();
    if (a.IsNull() || b.IsNull()) {
        const Bits known = a.IsNull() ? ToBits(b) : ToBits(OpNot(a));
        return known.value == 0 ? Variant::Null() : Make(known.kind, known.value);
    }
    return OpOr(OpNot(a), b);
}

}  // namespace vbs
