// Arithmetic and comparisons: plain numbers are computed as doubles with VBScript's result
// kinds, and a Variant is built once for the outermost result; other values go to the operators.
#include <array>
#include <utility>

#include "script/Engine.h"
#include "script/Operands.h"
#include "script/Operators.h"
#include "script/PlainNumber.h"

namespace vbs {

namespace {

using vb::VarType;

bool IsComparison(BinaryOp op) { return op >= BinaryOp::Equal && op <= BinaryOp::GreaterEqual; }

inline bool IsWhole(VarType kind) { return kind == VarType::Integer || kind == VarType::Long; }

// The result kind of +, - or * on Integer and Long: the narrowest of the two that holds it, else Double.
[[gnu::always_inline]] inline VarType IntegerResultKind(const PlainNumber& a, const PlainNumber& b,
                                                        double r) {
    if (a.kind == VarType::Integer && b.kind == VarType::Integer && r >= INT16_MIN && r <= INT16_MAX)
        return VarType::Integer;
    if (r >= INT32_MIN && r <= INT32_MAX) return VarType::Long;
    return VarType::Double;
}

// Mod and \ on Integer, Long and Double operands: both rounded to Long (halves to even), the
// result Integer when both are Integer, else Long. Division by zero and a Double beyond Long go
// to the general operator, which raises the error.
[[gnu::always_inline]] inline bool IntegerDivision(BinaryOp op, const PlainNumber& a, const PlainNumber& b,
                                                   PlainNumber& out) {
    double x = a.value, y = b.value;
    // Integer and Long values are whole and within Long already; a Double is rounded and checked.
    if (!IsWhole(a.kind) || !IsWhole(b.kind)) {
        auto usable = [](VarType kind) { return IsWhole(kind) || kind == VarType::Double; };
        if (!usable(a.kind) || !usable(b.kind)) return false;
        x = std::nearbyint(x), y = std::nearbyint(y);
        if (!(x >= INT32_MIN && x <= INT32_MAX && y >= INT32_MIN && y <= INT32_MAX)) return false;
    }
    if (y == 0) return false;
    // 32-bit division, much quicker than 64-bit; -1 apart, as the lowest Long divided by it overflows.
    const auto dividend = static_cast<int32_t>(x), divisor = static_cast<int32_t>(y);
    int64_t r;
    if (divisor == -1)
        r = op == BinaryOp::Mod ? 0 : -int64_t{dividend};
    else
        r = op == BinaryOp::Mod ? dividend % divisor : dividend / divisor;
    if (a.kind == VarType::Integer && b.kind == VarType::Integer && r >= INT16_MIN && r <= INT16_MAX)
        out = {static_cast<double>(r), VarType::Integer};
    else if (r <= INT32_MAX)
        out = {static_cast<double>(r), VarType::Long};
    else
        return false;
    return true;
}

// +, - and the comparisons on Integer and Long, the commonest case in counters and recursion;
// false for any other operator.
[[gnu::always_inline]] inline bool ComputeWhole(BinaryOp op, const PlainNumber& a, const PlainNumber& b,
                                                PlainNumber& out) {
    const double x = a.value, y = b.value;
    double r;
    bool truth;
    switch (op) {
        case BinaryOp::Add:
            r = x + y;
            break;
        case BinaryOp::Subtract:
            r = x - y;
            break;
        case BinaryOp::Less:
            truth = x < y;
            goto comparison;
        case BinaryOp::Greater:
            truth = x > y;
            goto comparison;
        case BinaryOp::LessEqual:
            truth = x <= y;
            goto comparison;
        case BinaryOp::GreaterEqual:
            truth = x >= y;
            goto comparison;
        default:
            return false;
    }
    out.value = r;
    out.kind = IntegerResultKind(a, b, r);
    out.plain = true;
    return true;
comparison:
    out.value = truth ? -1.0 : 0.0;
    out.kind = VarType::Boolean;
    out.plain = true;
    return true;
}

// The plain-number rules of one operator, which the compiler reduces to that operator's cases.
template <BinaryOp op>
[[gnu::always_inline]] inline bool ComputeAs(const PlainNumber& a, const PlainNumber& b, PlainNumber& out) {
    // A Double with a Double or another number (no Boolean), the commonest case in formulas:
    // arithmetic in Double.
    if ((a.kind == VarType::Double || b.kind == VarType::Double) && a.kind != VarType::Boolean &&
        b.kind != VarType::Boolean) {
        const double x = a.value, y = b.value;
        double r;
        switch (op) {
            case BinaryOp::Add:
                r = x + y;
                break;
            case BinaryOp::Subtract:
                r = x - y;
                break;
            case BinaryOp::Multiply:
                r = x * y;
                break;
            case BinaryOp::Divide:
                if (y == 0) return false;
                r = x / y;
                break;
            default:
                goto general;
        }
        out = {r, VarType::Double};
        return std::isfinite(r);
    }
general:
    if (IsWhole(a.kind) && IsWhole(b.kind) && ComputeWhole(op, a, b, out)) return true;
    if (op == BinaryOp::Mod || op == BinaryOp::IntDivide) return IntegerDivision(op, a, b, out);
    if (op == BinaryOp::Other || a.kind == VarType::Boolean || b.kind == VarType::Boolean) return false;
    const double x = a.value, y = b.value;
    if (IsComparison(op)) {
        bool r;
        switch (op) {
            case BinaryOp::Equal:
                r = x == y;
                break;
            case BinaryOp::NotEqual:
                r = x != y;
                break;
            case BinaryOp::Less:
                r = x < y;
                break;
            case BinaryOp::Greater:
                r = x > y;
                break;
            case BinaryOp::LessEqual:
                r = x <= y;
                break;
            default:
                r = x >= y;
                break;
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

template <size_t... ops>
bool ComputeAny(BinaryOp op, const PlainNumber& a, const PlainNumber& b, PlainNumber& out,
                std::index_sequence<ops...>) {
    bool computed = false;
    static_cast<void>(((op == static_cast<BinaryOp>(ops) &&
                        (computed = ComputeAs<static_cast<BinaryOp>(ops)>(a, b, out), true)) ||
                       ...));
    return computed;
}

// The plain-number rules of any operator; false for Other.
bool Compute(BinaryOp op, const PlainNumber& a, const PlainNumber& b, PlainNumber& out) {
    return ComputeAny(op, a, b, out, std::make_index_sequence<static_cast<size_t>(BinaryOp::Other)>());
}

PlainNumber PlainOrNot(const vb::Variant& value) {
    PlainNumber number;
    return ToPlain(value, number) ? number : kNotPlain;
}

// The evaluated value is built in raw storage so that a plain number needs no destructor call;
// any other value moves on into `value`.
template <class Evaluate>
PlainNumber NumberFrom(Evaluate evaluate, vb::Variant& value) {
    alignas(vb::Variant) std::byte storage[sizeof(vb::Variant)];
    vb::Variant* result = ::new (static_cast<void*>(storage)) vb::Variant(evaluate());
    PlainNumber number;
    if (!OwnsResources(*result) && ToPlain(*result, number)) return number;
    value = std::move(*result);
    std::destroy_at(result);
    return PlainOrNot(value);
}

}  // namespace

PlainNumber OneArgumentBuiltinOfValue(const BuiltinDef& builtin, const PlainNumber& argument,
                                      vb::Variant& value) {
    if (argument.plain) value = FromPlain(argument);
    const vb::Variant evaluated = std::move(value);
    value = builtin.function(std::span<const vb::Variant>(&evaluated, 1));
    return PlainOrNot(value);
}

PlainNumber Expr::TryNumber(Frame& frame, vb::Variant& value) const {
    return NumberFrom([&] { return Eval(frame); }, value);
}

PlainNumber LiteralExpr::TryNumber(Frame&, vb::Variant& result) const {
    PlainNumber number;
    if (ToPlain(value, number)) return number;
    result = value;
    return kNotPlain;
}

PlainNumber NameExpr::TryNumber(Frame& frame, vb::Variant& value) const {
    // A built-in of one number, such as Int(x): computed without building its argument.
    if (bind == Bind::Global && args.size() == 1) {
        const GlobalEntry& entry = *frame.ext[ext];
        if (entry.kind == GlobalEntry::Kind::Builtin && entry.builtin->number)
            return OneArgumentBuiltinNumber(*entry.builtin, *args[0], frame, value);
    }
    // An element of an array variable, read without copying it.
    if (hasArgs && !args.empty() && (bind == Bind::Local || bind == Bind::Global)) {
        vb::Variant* holder = nullptr;
        if (bind == Bind::Local)
            holder = frame.vars[slot];
        else if (GlobalEntry& entry = *frame.ext[ext]; entry.kind == GlobalEntry::Kind::Variable)
            holder = &entry.value;
        if (holder && holder->IsArray() && holder->AsArray()) {
            const vb::Variant& element = ArrayElement(*holder, args, frame);
            PlainNumber number;
            if (ToPlain(element, number)) return number;
            value = element;
            return kNotPlain;
        }
    }
    if (const vb::Variant* stored = Peek(frame)) {
        PlainNumber number;
        if (ToPlain(*stored, number)) return number;
        value = *stored;
        return kNotPlain;
    }
    value = Eval(frame);
    return PlainOrNot(value);
}

namespace {

[[gnu::noinline]] PlainNumber IndexedNumber(const NameExpr& element, Frame& frame, vb::Variant& value) {
    vb::Variant& holder = *frame.vars[element.slot];
    // No array (an object's default member, an error): the general path, no index evaluated yet.
    if (!holder.IsArray() || !holder.AsArray()) return element.NameExpr::TryNumber(frame, value);
    // `value` serves as the index's scratch until the element's value replaces it.
    const PlainNumber n = NumberOf(*element.args[0], frame, value);
    const int32_t index = n.plain && IsWhole(n.kind) ? static_cast<int32_t>(n.value) : LongOfOther(n, value);
    const vb::Variant* found = ElementInBounds(holder, index);
    const vb::Variant& stored = found ? *found : ElementAtIndex(holder, index);
    PlainNumber number;
    if (ToPlain(stored, number)) return number;
    value = stored;
    return kNotPlain;
}

}  // namespace

PlainNumber ElementNumber(const NameExpr& element, Frame& frame, vb::Variant& value) {
    int32_t index;
    PlainNumber number;
    if (WholeLocal(*element.args[0], frame, index))
        if (const vb::Variant* found = ElementInBounds(*frame.vars[element.slot], index);
            found && ToPlain(*found, number))
            return number;
    return IndexedNumber(element, frame, value);
}

namespace {

// The operator on values of which at least one is no plain number, or whose plain result the
// fast path could not give (an overflow, a division by zero, an operator without one). Kept out
// of line so that the common path needs no Variant on its stack.
// A long text made by an operator (a concatenation) counts towards the time-out as its length.
PlainNumber ChargedResult(Frame& frame, const vb::Variant& value) {
    if (value.IsString()) frame.engine.Charge(value.AsString().size());
    return PlainOrNot(value);
}

[[gnu::noinline]] PlainNumber BinaryGeneral(const BinaryExpr& node, Frame& frame, const PlainNumber& a,
                                            const PlainNumber& b, vb::Variant& value) {
    if (b.plain)
        value = node.fn(FromPlain(a), FromPlain(b));
    else
        value = node.fn(FromPlain(a), value);
    return ChargedResult(frame, value);
}

// The left operand was no plain number: its value is in `value`, the right one still to evaluate.
[[gnu::noinline]] PlainNumber BinaryLeftGeneral(const BinaryExpr& node, Frame& frame, vb::Variant& value) {
    vb::Variant rightValue;
    const PlainNumber b = NumberOf(*node.right, frame, rightValue);
    if (b.plain) rightValue = FromPlain(b);
    value = node.fn(value, rightValue);
    return ChargedResult(frame, value);
}

// A local variable or a literal: read without any effect.
// So is an element of a local array by a local index, when the index is an Integer or a Long
// within the bounds.
constexpr bool IsStill(Operand operand) {
    return operand == Operand::Local || operand == Operand::Literal || operand == Operand::ElementByLocal;
}

// The plain number a still operand holds, if any.
template <Operand operand>
[[gnu::always_inline]] inline bool StillNumber(const Expr& e, const PlainNumber& literal, Frame& frame,
                                               PlainNumber& number) {
    if constexpr (operand == Operand::Literal) {
        return number = literal, true;
    } else if constexpr (operand == Operand::ElementByLocal) {
        const auto& element = static_cast<const NameExpr&>(e);
        int32_t index;
        if (!WholeLocal(*element.args[0], frame, index)) return false;
        const vb::Variant* found = ElementInBounds(*frame.vars[element.slot], index);
        return found && ToPlain(*found, number);
    } else {
        return ToPlain(*frame.vars[static_cast<const NameExpr&>(e).slot], number);
    }
}

// `value` serves as the left operand's scratch: when the result is plain its content is unspecified.
// The operator is `op`, or the node's own for Other.
template <BinaryOp op, Operand left, Operand right>
PlainNumber BinaryNumber(const BinaryExpr& node, Frame& frame, vb::Variant& value) {
    if constexpr (op != BinaryOp::Other && IsStill(left) && IsStill(right)) {
        // Reading the operands changes nothing: off the fast path, the general one starts again.
        PlainNumber a, b, result;
        if (StillNumber<left>(*node.left, node.leftNumber, frame, a) &&
            StillNumber<right>(*node.right, node.rightNumber, frame, b) && ComputeAs<op>(a, b, result))
            [[likely]]
            return result;
        return AnyBinaryNumber(node, frame, value);
    }
    // A chain of operators (left operands that are operators) recurses once per link; other
    // nesting is bounded by the parser's.
    if (left == Operand::Binary || (left == Operand::Evaluated && node.left->shape == Shape::Binary))
        frame.engine.CheckNativeStack();
    const PlainNumber a = OperandNumber<left>(*node.left, node.leftNumber, frame, value);
    if (!a.plain) [[unlikely]]
        return BinaryLeftGeneral(node, frame, value);
    const PlainNumber b = OperandNumber<right>(*node.right, node.rightNumber, frame, value);
    PlainNumber result;
    bool computed;
    if constexpr (op == BinaryOp::Other)
        computed = b.plain && Compute(node.op, a, b, result);
    else
        computed = b.plain && ComputeAs<op>(a, b, result);
    if (computed) [[likely]]
        return result;
    return BinaryGeneral(node, frame, a, b, value);
}

// By operator (Other last).
constexpr auto kOperatorCount = static_cast<size_t>(BinaryOp::Other) + 1;
using BinaryNumbers = std::array<BinaryNumberFn, kOperatorCount>;

template <Operand left, Operand right, size_t... ops>
constexpr BinaryNumbers ForEveryOperator(std::index_sequence<ops...>) {
    return {&BinaryNumber<static_cast<BinaryOp>(ops), left, right>...};
}

template <Operand left, Operand right>
constexpr BinaryNumbers kBinaryNumbers =
    ForEveryOperator<left, right>(std::make_index_sequence<kOperatorCount>());

template <Operand left, size_t... rights>
constexpr std::array<BinaryNumbers, sizeof...(rights)> ForEveryRightOperand(std::index_sequence<rights...>) {
    return {kBinaryNumbers<left, static_cast<Operand>(rights)>...};
}

// By the left operand (any way but an element), then the right one (any way).
constexpr size_t kLeftOperands = static_cast<size_t>(Operand::Member) + 1, kRightOperands = kOperandCount;
template <Operand left>
constexpr auto kForLeft = ForEveryRightOperand<left>(std::make_index_sequence<kRightOperands>());
constexpr std::array<BinaryNumbers, kRightOperands> kByOperands[kLeftOperands] = {
    kForLeft<Operand::Evaluated>, kForLeft<Operand::Local>, kForLeft<Operand::Binary>,
    kForLeft<Operand::Literal>, kForLeft<Operand::Member>};

}  // namespace

PlainNumber AnyBinaryNumber(const BinaryExpr& node, Frame& frame, vb::Variant& value) {
    return BinaryNumber<BinaryOp::Other, Operand::Evaluated, Operand::Evaluated>(node, frame, value);
}

void Specialise(BinaryExpr& node) {
    Operand left = OperandOf(*node.left, node.leftNumber);
    const Operand right = OperandOf(*node.right, node.rightNumber);
    if (static_cast<size_t>(left) >= kLeftOperands) left = Operand::Evaluated;
    node.number =
        kByOperands[static_cast<size_t>(left)][static_cast<size_t>(right)][static_cast<size_t>(node.op)];
}

PlainNumber MemberExpr::TryNumber(Frame& frame, vb::Variant& value) const {
    if (const double* number = LentNumber(frame)) return {*number, VarType::Double};
    return NumberFrom([&] { return MemberExpr::Eval(frame); }, value);
}

vb::Variant BinaryExpr::Eval(Frame& frame) const {
    ScratchVariant value;
    const PlainNumber result = number(*this, frame, value.Get());
    if (result.plain) return FromPlain(result);
    return std::move(value.Get());
}

}  // namespace vbs
