// Execution of assignments: a routine chosen once for the shapes of the target and the value, and
// the general execution for any other assignment (Set among them).
#include <array>
#include <utility>

#include "script/Engine.h"
#include "script/Operands.h"
#include "script/Operators_support.h"

namespace vbs {

namespace {

// VBScript's assignment rules: Set wants an object; Let copies arrays and refuses objects.
void CheckAssigned(vb::Variant& value, bool isSet) {
    if (isSet) {
        if (!value.IsObject()) vb::Raise(vb::ErrObjectRequired);
        return;
    }
    // An object stands for its default member's value.
    if (value.IsObject()) value = detail::DefaultValue(value);
    if (value.IsArray() && value.AsArray() && value.AsArray().use_count() > 1)
        value = vb::Variant(value.AsArray()->Clone());
}

// A value that is no plain number into the target, kept out of line so that the plain-number
// assignment, the usual one, stays a short call.
[[gnu::noinline]] void AssignValue(const Expr& target, Frame& frame, vb::Variant& result, bool isSet) {
    if (isSet || result.IsObject() || result.IsArray()) CheckAssigned(result, isSet);
    if (vb::Variant* place = target.Ref(frame))
        *place = std::move(result);
    else if (isSet)
        target.SetObject(frame, std::move(result));
    else
        target.Assign(frame, std::move(result));
}

// Where an assignment's value goes: a local variable, an element of a local array by one index,
// a global variable, or any target through its Ref or Assign.
enum class Target : uint8_t { Local, Element, Global, Other };

Target TargetOf(const Expr& target) {
    switch (target.shape) {
        case Shape::Local:
            return Target::Local;
        case Shape::Element:
            return Target::Element;
        case Shape::Global:
            return Target::Global;
        default:
            return Target::Other;
    }
}

// `put` writes into an element of a local array; false, with nothing evaluated, when the variable
// holds no array (an object's default member takes the value, or an error follows).
template <class Put>
[[gnu::always_inline]] inline bool IntoElement(const NameExpr& element, Frame& frame, Put put) {
    vb::Variant& holder = *frame.vars[element.slot];
    int32_t index;
    if (WholeLocal(*element.args[0], frame, index))
        if (vb::Variant* place = ElementInBounds(holder, index)) return put(*place), true;
    if (!holder.IsArray()) return false;
    index = LongOf(*element.args[0], frame);
    vb::Variant* place = ElementInBounds(holder, index);
    put(place ? *place : ElementAtIndex(holder, index));
    return true;
}

// The variable a global name stands for now; null when it is no variable (yet).
[[gnu::always_inline]] inline vb::Variant* GlobalVariable(const Expr& target, Frame& frame) {
    GlobalEntry& entry = *frame.ext[static_cast<const NameExpr&>(target).ext];
    return entry.kind == GlobalEntry::Kind::Variable ? &entry.value : nullptr;
}

// A plain number into any target: in place when it names a variable, else by its Assign.
[[gnu::noinline]] void StoreNumberAnywhere(const Expr& target, Frame& frame, const PlainNumber& number) {
    if (vb::Variant* place = target.Ref(frame)) return StorePlain(*place, number);
    target.Assign(frame, FromPlain(number));
}

template <Target target>
[[gnu::always_inline]] inline void StoreNumber(const Expr& e, Frame& frame, const PlainNumber& number) {
    if constexpr (target == Target::Local) {
        return StorePlain(*frame.vars[static_cast<const NameExpr&>(e).slot], number);
    } else if constexpr (target == Target::Element) {
        const auto store = [&number](vb::Variant& place) { StorePlain(place, number); };
        if (IntoElement(static_cast<const NameExpr&>(e), frame, store)) return;
    } else if constexpr (target == Target::Global) {
        if (vb::Variant* place = GlobalVariable(e, frame)) return StorePlain(*place, number);
    }
    StoreNumberAnywhere(e, frame, number);
}

// A value that owns nothing, copied into the target as it stands; false, with nothing evaluated,
// when the target is no variable or element at hand.
template <Target target>
[[gnu::always_inline]] inline bool CopyInto(const Expr& e, Frame& frame, const vb::Variant& value) {
    if constexpr (target == Target::Local) {
        *frame.vars[static_cast<const NameExpr&>(e).slot] = value;
        return true;
    } else if constexpr (target == Target::Element) {
        const auto copy = [&value](vb::Variant& place) { place = value; };
        return IntoElement(static_cast<const NameExpr&>(e), frame, copy);
    } else if constexpr (target == Target::Global) {
        vb::Variant* place = GlobalVariable(e, frame);
        return place && (*place = value, true);
    } else {
        return false;
    }
}

// A plain number into the target, whatever its shape.
void AssignPlain(const Expr& target, Frame& frame, const PlainNumber& number) {
    switch (TargetOf(target)) {
        case Target::Local:
            return StoreNumber<Target::Local>(target, frame, number);
        case Target::Element:
            return StoreNumber<Target::Element>(target, frame, number);
        case Target::Global:
            return StoreNumber<Target::Global>(target, frame, number);
        case Target::Other:
            return StoreNumber<Target::Other>(target, frame, number);
    }
}

// Let target = value for the target's and the value's shapes. A local variable's value that owns
// nothing is copied as it stands; any other value goes through its plain number when it has one.
template <Target target, Operand value>
Flow AssignAs(const Stmt& stmt, Frame& frame) {
    const auto& assign = static_cast<const AssignStmt&>(stmt);
    if constexpr (value == Operand::Local) {
        // Reading the variable has no effect: off this path, the general one reads it again.
        const vb::Variant& source = *frame.vars[static_cast<const NameExpr&>(*assign.value).slot];
        if (!OwnsResources(source) && CopyInto<target>(*assign.target, frame, source)) [[likely]]
            return Flow::Normal;
        return assign.AssignStmt::Exec(frame);
    } else {
        vb::Variant& result = frame.scratch.Get();
        const PlainNumber number = OperandNumber<value>(*assign.value, kNotPlain, frame, result);
        if (number.plain) [[likely]]
            StoreNumber<target>(*assign.target, frame, number);
        else
            AssignValue(*assign.target, frame, result, false);
        return Flow::Normal;
    }
}

// By the target, then the value (a literal is evaluated: NumberOf reads it first).
constexpr size_t kTargets = 4, kValues = 5;
using AssignRoutines = std::array<StmtRoutine, kValues>;

template <Target target, size_t... values>
constexpr AssignRoutines ForEveryValue(std::index_sequence<values...>) {
    return {&AssignAs < target, static_cast<Operand>(values) == Operand::Literal
                                    ? Operand::Evaluated
                                    : static_cast<Operand>(values) > ...};
}

template <Target target>
constexpr AssignRoutines kForTarget = ForEveryValue<target>(std::make_index_sequence<kValues>());
constexpr AssignRoutines kAssignRoutines[kTargets] = {kForTarget<Target::Local>, kForTarget<Target::Element>,
                                                      kForTarget<Target::Global>, kForTarget<Target::Other>};

}  // namespace

// A plain number goes straight into the variable; a variable is written in place when it has one.
Flow AssignStmt::Exec(Frame& frame) const {
    vb::Variant& result = frame.scratch.Get();
    if (isSet) {
        result = value->EvalObject(frame);
    } else {
        const PlainNumber number = NumberOf(*value, frame, result);
        if (number.plain) [[likely]] {
            AssignPlain(*target, frame, number);
            return Flow::Normal;
        }
    }
    AssignValue(*target, frame, result, isSet);
    return Flow::Normal;
}

StmtRoutine AssignStmt::Routine() const {
    if (isSet) return ExecAs<AssignStmt>;
    PlainNumber literal;
    const Operand operand = OperandOf(*value, literal);
    return kAssignRoutines[static_cast<size_t>(TargetOf(*target))][static_cast<size_t>(operand)];
}

}  // namespace vbs
