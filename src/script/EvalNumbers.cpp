// Arithmetic and comparisons: plain numbers are computed as doubles with VBScript's result
// kinds, and a Variant is built once for the outermost result; other values go to the operators.
#include "script/Engine.h"
#include "script/Operators.h"
#include "script/PlainNumber.h"

namespace vbs {

namespace {

using vb::VarType;

bool IsComparison(BinaryOp op) { return op >= BinaryOp::Equal && op <= BinaryOp::GreaterEqual; }

// The result kind of +, - or * on Integer and Long: the narrowest of the two that holds it, else Double.
VarType IntegerResultKind(const PlainNumber& a, const PlainNumber& b, double r) {
    if (a.kind == VarType::Integer && b.kind == VarType::Integer && r >= INT16_MIN && r <= INT16_MAX)
        return VarType::Integer;
    if (r >= INT32_MIN && r <= INT32_MAX) return VarType::Long;
    return VarType::Double;
}

bool Compute(BinaryOp op, const PlainNumber& a, const PlainNumber& b, PlainNumber& out) {
    if (op == BinaryOp::Other || a.kind == VarType::Boolean || b.kind == VarType::Boolean) return false;
    const double x = a.value, y = b.value;
    if (IsComparison(op)) {
        bool r;
        switch (op) {
            case BinaryOp::Equal: r = x == y; break;
            case BinaryOp::NotEqual: r = x != y; break;
            case BinaryOp::Less: r = x < y; break;
            case BinaryOp::Greater: r = x > y; break;
            case BinaryOp::LessEqual: r = x <= y; break;
            default: r = x >= y; break;
        }
        out = {r ? -1.0 : 0.0, VarType::Boolean};
        return true;
    }
    if (op == BinaryOp::Divide) {
        if (y == 0) return false;
        out = {x / y, VarType::Double};
        return std::isfinite(out.value);
    }
    const bool real = a.kind == VarType::Double || b.kind == VarType::Double;
    if (!real && (a.kind == VarType::Byte || b.kind == VarType::Byte)) return false;
    const double r = op == BinaryOp::Add ? x + y : op == BinaryOp::Subtract ? x - y : x * y;
    if (!std::isfinite(r)) return false;
    out = {r, real ? VarType::Double : IntegerResultKind(a, b, r)};
    return true;
}

// TryNumber without a virtual call for the two commonest operands.
inline bool NumberOf(const Expr& e, Frame& frame, PlainNumber& number, vb::Variant& value) {
    switch (e.shape) {
        case Shape::Literal:
            if (ToPlain(static_cast<const LiteralExpr&>(e).value, number)) return true;
            break;
        case Shape::Local:
            if (ToPlain(*frame.vars[static_cast<const NameExpr&>(e).slot], number)) return true;
            break;
        case Shape::Binary: return static_cast<const BinaryExpr&>(e).BinaryExpr::TryNumber(frame, number, value);
        case Shape::Member: return static_cast<const MemberExpr&>(e).MemberExpr::TryNumber(frame, number, value);
        default: break;
    }
    return e.TryNumber(frame, number, value);
}

}  // namespace

// The value is built in raw storage so that a plain number needs no destructor call; any other
// value moves on into `value`.
bool Expr::TryNumber(Frame& frame, PlainNumber& number, vb::Variant& value) const {
    alignas(vb::Variant) std::byte storage[sizeof(vb::Variant)];
    vb::Variant* result = ::new (static_cast<void*>(storage)) vb::Variant(Eval(frame));
    if (!OwnsResources(*result) && ToPlain(*result, number)) return true;
    value = std::move(*result);
    std::destroy_at(result);
    return ToPlain(value, number);
}

bool LiteralExpr::TryNumber(Frame&, PlainNumber& number, vb::Variant& result) const {
    if (ToPlain(value, number)) return true;
    result = value;
    return false;
}

bool NameExpr::TryNumber(Frame& frame, PlainNumber& number, vb::Variant& value) const {
    if (const vb::Variant* stored = Peek(frame)) {
        if (ToPlain(*stored, number)) return true;
        value = *stored;
        return false;
    }
    value = Eval(frame);
    return ToPlain(value, number);
}

// `value` serves as the left operand's scratch: on success its content is unspecified.
bool BinaryExpr::TryNumber(Frame& frame, PlainNumber& number, vb::Variant& value) const {
    PlainNumber a, b;
    if (NumberOf(*left, frame, a, value)) {
        if (NumberOf(*right, frame, b, value)) {
            if (Compute(op, a, b, number)) return true;
            value = fn(FromPlain(a), FromPlain(b));
        } else {
            value = fn(FromPlain(a), value);
        }
        return ToPlain(value, number);
    }
    vb::Variant rightValue;
    if (NumberOf(*right, frame, b, rightValue)) rightValue = FromPlain(b);
    value = fn(value, rightValue);
    return ToPlain(value, number);
}

bool MemberExpr::TryNumber(Frame& frame, PlainNumber& number, vb::Variant& value) const {
    return Expr::TryNumber(frame, number, value);
}

vb::Variant BinaryExpr::Eval(Frame& frame) const {
    PlainNumber number;
    ScratchVariant value;
    if (TryNumber(frame, number, value.Get())) return FromPlain(number);
    return std::move(value.Get());
}

bool Truth(const Expr& condition, Frame& frame) {
    PlainNumber number;
    ScratchVariant value;
    if (NumberOf(condition, frame, number, value.Get())) return number.value != 0;
    return IsTrue(value.Get());
}

}  // namespace vbs
