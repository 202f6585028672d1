#pragma once
// How a node reaches an operand, chosen once from the operand's shape: the operator nodes and
// the assignment statements read their operands through these, without asking the shape again.
#include "script/Engine.h"

namespace vbs {

// Evaluated in general, read from a local variable, evaluated as an operator without finding out
// its shape again, a literal number taken as the node keeps it, a member of an object (its lent
// Double when it has one), an element of a local array, or such an element by an index in a local
// variable.
enum class Operand : uint8_t { Evaluated, Local, Binary, Literal, Member, Element, ElementByLocal };
inline constexpr size_t kOperandCount = static_cast<size_t>(Operand::ElementByLocal) + 1;

// How the operand is reached; a literal keeps its plain number in `literal`.
inline Operand OperandOf(const Expr& e, PlainNumber& literal) {
    switch (e.shape) {
        case Shape::Local:
            return Operand::Local;
        case Shape::Binary:
            return Operand::Binary;
        case Shape::Literal:
            return ToPlain(static_cast<const LiteralExpr&>(e).value, literal) ? Operand::Literal
                                                                              : Operand::Evaluated;
        case Shape::Member:
            return Operand::Member;
        case Shape::Element:
            return static_cast<const NameExpr&>(e).args[0]->shape == Shape::Local ? Operand::ElementByLocal
                                                                                  : Operand::Element;
        default:
            return Operand::Evaluated;
    }
}

// The operand's value as TryNumber gives it.
template <Operand operand>
[[gnu::always_inline]] inline PlainNumber OperandNumber(const Expr& e, const PlainNumber& literal,
                                                        Frame& frame, vb::Variant& value) {
    if constexpr (operand == Operand::Literal) {
        return literal;
    } else if constexpr (operand == Operand::Local) {
        PlainNumber number;
        if (ToPlain(*frame.vars[static_cast<const NameExpr&>(e).slot], number)) return number;
        return e.TryNumber(frame, value);
    } else if constexpr (operand == Operand::Binary) {
        const auto& binary = static_cast<const BinaryExpr&>(e);
        return binary.number(binary, frame, value);
    } else if constexpr (operand == Operand::Member) {
        const auto& member = static_cast<const MemberExpr&>(e);
        if (const double* lent = member.LentNumber(frame)) return {*lent, vb::VarType::Double};
        return member.MemberExpr::TryNumber(frame, value);
    } else if constexpr (operand == Operand::Element || operand == Operand::ElementByLocal) {
        return ElementNumber(static_cast<const NameExpr&>(e), frame, value);
    } else {
        return NumberOf(e, frame, value);
    }
}

}  // namespace vbs
