// Execution of assignments: a routine chosen once for the shapes of the target and the value, and
// the general execution for any other assignment (Set among them).
#include <array>
#include <utility>

#include "script/Engine.h"
#include "script/Operands.h"
#include "script/Operators_support.h"

namespace vbs {

namespace {

// An assignment's target that owns something lets it go, leaving storage that owns nothing; an
// array whose element is lent ByRef to a running call is kept instead: error 10.
[[gnu::noinline]] void ReleaseTarget(vb::Variant& place, Frame& frame) {
    frame.engine.Stack().CheckUnlocked(place);
    place = vb::Variant();
}

[[gnu::always_inline]] inline void CheckReplaceable(const vb::Variant& place, Frame& frame) {
    if (place.IsArray()) frame.engine.Stack().CheckUnlocked(place);
}

// A plain number, or a value owning nothing, over an assignment's target.
[[gnu::always_inline]] inline void StoreOver(vb::Variant& place, const PlainNumber& number, Frame& frame) {
    if (OwnsResources(place)) [[unlikely]]
        ReleaseTarget(place, frame);
    ConstructPlain(place, number);
}
[[gnu::always_inline]] inline void CopyOver(vb::Variant& place, const vb::Variant& unowning, Frame& frame) {
    if (OwnsResources(place)) [[unlikely]]
        ReleaseTarget(place, frame);
    std::construct_at(&place, unowning);
}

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
    if (vb::Variant* place = target.Ref(frame)) {
        CheckReplaceable(*place, frame);
        *place = std::move(result);
    } else if (isSet)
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

// A plain number into an element of a local array; false, with nothing evaluated, when the
// variable holds no array (an object's default member takes the value, or an error follows).
bool StoreElement(const NameExpr& element, Frame& frame, const PlainNumber& number) {
    vb::Variant& holder = *frame.vars[element.slot];
    if (!holder.IsArray()) return false;
    const int32_t index = LongOf(*element.args[0], frame);
    vb::Variant* place = ElementInBounds(holder, index);
    StorePlain(place ? *place : ElementAtIndex(holder, index), number);
    return true;
}

// A plain number into any target: in place when it names a variable or an element, else by its Assign.
[[gnu::noinline]] void AssignPlain(const Expr& target, Frame& frame, PlainNumber number) {
    if (target.shape == Shape::Element && StoreElement(static_cast<const NameExpr&>(target), frame, number))
        return;
    if (vb::Variant* place = target.Ref(frame)) {
        return StoreOver(*place, number, frame);
    }
    target.Assign(frame, FromPlain(number));
}

// A local variable is always at hand.
template <Target target>
constexpr bool kAlwaysAtHand = target == Target::Local;

// The variable or element the target names when it is at hand without evaluating anything: a
// local variable, an element of a local array by a local Integer or Long within the bounds, a
// global variable; else null.
template <Target target>
[[gnu::always_inline]] inline vb::Variant* PlaceAtHand(const Expr& e, Frame& frame) {
    if constexpr (target == Target::Local) {
        return frame.vars[static_cast<const NameExpr&>(e).slot];
    } else if constexpr (target == Target::Element) {
        const auto& element = static_cast<const NameExpr&>(e);
        int32_t index;
        return WholeLocal(*element.args[0], frame, index) ? ElementInBounds(*frame.vars[element.slot], index)
                                                          : nullptr;
    } else if constexpr (target == Target::Global) {
        GlobalEntry& entry = *frame.ext[static_cast<const NameExpr&>(e).ext];
        return entry.kind == GlobalEntry::Kind::Variable ? &entry.value : nullptr;
    } else {
        return nullptr;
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
        if (!OwnsResources(source))
            if (vb::Variant* place = PlaceAtHand<target>(*assign.target, frame);
                kAlwaysAtHand<target> || place) [[likely]] {
                CopyOver(*place, source, frame);
                return Flow::Normal;
            }
        return assign.AssignStmt::Exec(frame);
    } else {
        vb::Variant& result = frame.scratch.Get();
        const PlainNumber number = OperandNumber<value>(*assign.value, kNotPlain, frame, result);
        if (!number.plain) [[unlikely]]
            AssignValue(*assign.target, frame, result, false);
        else if (vb::Variant* place = PlaceAtHand<target>(*assign.target, frame);
                 kAlwaysAtHand<target> || place) [[likely]] {
            StoreOver(*place, number, frame);
        } else {
            AssignPlain(*assign.target, frame, number);
        }
        return Flow::Normal;
    }
}

// By the target, then the value.
constexpr size_t kTargets = 4, kValues = kOperandCount;
using AssignRoutines = std::array<StmtRoutine, kValues>;

// How an assignment reads its value: a literal is evaluated, NumberOf reads it first.
constexpr Operand ValueOperand(size_t operand) {
    const auto value = static_cast<Operand>(operand);
    return value == Operand::Literal ? Operand::Evaluated : value;
}

template <Target target, size_t... values>
constexpr AssignRoutines ForEveryValue(std::index_sequence<values...>) {
    return {&AssignAs<target, ValueOperand(values)>...};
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
