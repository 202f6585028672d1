// Execution of the statement nodes.
#include <cmath>
#include <limits>

#include "runtime/Conversions.h"
#include "script/Engine.h"
#include "script/Enumerable.h"
#include "script/Limits.h"
#include "script/Operators.h"
#include "script/Operators_support.h"
#include "script/PlainNumber.h"

namespace vbs {

Flow ExecBlock(const Block& block, Frame& frame) { return RunBlock(block, frame); }

namespace {

// Whether or not the test raises an error, the value leaves the scratch with it.
[[gnu::noinline]] bool TruthOfValue(vb::Variant& value) {
    const vb::Variant tested = std::exchange(value, vb::Variant());
    return IsTrue(tested);
}

// The truth of a condition, through the plain-number path when it applies. The frame's scratch
// takes a value that is no plain number, and gives it up once tested.
[[gnu::always_inline]] inline bool Truth(const Expr& condition, Frame& frame) {
    vb::Variant& value = frame.scratch.Get();
    // A comparison, the usual condition, is asked directly.
    const PlainNumber number =
        condition.shape == Shape::Binary
            ? static_cast<const BinaryExpr&>(condition).BinaryExpr::TryNumber(frame, value)
            : NumberOf(condition, frame, value);
    if (number.plain) [[likely]]
        return number.value != 0;
    return TruthOfValue(value);
}

// The loop continues while the counter has not passed the end in the direction of the step.
bool PastEnd(const vb::Variant& counter, const vb::Variant& end, bool down) {
    const Comparison c = Compare(counter, end);
    if (c == Comparison::Null) vb::Raise(vb::ErrInvalidUseOfNull);
    return down ? c == Comparison::Less : c == Comparison::Greater;
}

// A loop's body ended with `flow`; true when the loop stops. Exits of outer constructs pass on.
bool LoopEnds(Flow& flow, Flow own) {
    if (flow == Flow::Normal) return false;
    if (flow == own) flow = Flow::Normal;
    return true;
}

// The subject of Select Case, evaluated once, as a plain number when it is one.
struct Subject {
    PlainNumber number;
    bool plain = false;
    ScratchVariant value;  // when not plain
};

// A Case value compared with the subject: numbers directly, anything else by Compare.
Comparison CompareCase(const Subject& subject, const Expr& caseValue, Frame& frame) {
    ScratchVariant value;
    const PlainNumber n = NumberOf(caseValue, frame, value.Get());
    if (n.plain) {
        if (subject.plain && subject.number.kind != vb::VarType::Boolean && n.kind != vb::VarType::Boolean) {
            const double a = subject.number.value, b = n.value;
            return a < b ? Comparison::Less : a > b ? Comparison::Greater : Comparison::Equal;
        }
        value.Get() = FromPlain(n);
    }
    if (subject.plain) return Compare(FromPlain(subject.number), value.Get());
    return Compare(subject.value.Get(), value.Get());
}

bool Matches(const SelectStmt::Test& test, const Subject& subject, Frame& frame) {
    using Kind = SelectStmt::Test::Kind;
    switch (test.kind) {
        case Kind::Value:
            return CompareCase(subject, *test.low, frame) == Comparison::Equal;
        case Kind::Range: {
            const Comparison low = CompareCase(subject, *test.low, frame);
            if (low != Comparison::Equal && low != Comparison::Greater) return false;
            const Comparison high = CompareCase(subject, *test.high, frame);
            return high == Comparison::Equal || high == Comparison::Less;
        }
        case Kind::Is: {
            const Comparison c = CompareCase(subject, *test.low, frame);
            if (c == Comparison::Null) return false;
            switch (test.op) {
                case BinaryOp::Equal:
                    return c == Comparison::Equal;
                case BinaryOp::NotEqual:
                    return c != Comparison::Equal;
                case BinaryOp::Less:
                    return c == Comparison::Less;
                case BinaryOp::Greater:
                    return c == Comparison::Greater;
                case BinaryOp::LessEqual:
                    return c != Comparison::Greater;
                default:
                    return c != Comparison::Less;
            }
        }
    }
    return false;
}

// The bounds of a Dim or ReDim, from 0 to each upper bound, into `bounds` (one per upper bound);
// error 7 for an array past the largest.
[[gnu::always_inline]] inline void EvalBounds(const ExprList& uppers, Frame& frame,
                                              std::span<vb::Array::Bound> bounds) {
    double elements = 1;
    for (size_t d = 0; d < uppers.size(); ++d) {
        bounds[d] = {0, LongOf(*uppers[d], frame)};
        elements *= static_cast<double>(std::max<int64_t>(0, int64_t{bounds[d].upper} + 1));
    }
    CheckArrayElements(elements);
}

std::vector<vb::Array::Bound> Bounds(const ExprList& uppers, Frame& frame) {
    std::vector<vb::Array::Bound> bounds(uppers.size());
    EvalBounds(uppers, frame, bounds);
    return bounds;
}

}  // namespace

Flow ChooseRoutine(const Stmt& stmt, Frame& frame) {
    stmt.routine = stmt.Routine();
    return stmt.routine(stmt, frame);
}

Flow CallStmt::Exec(Frame& frame) const {
    call->Call(frame);
    return Flow::Normal;
}

namespace {

// The usual call statement, a procedure or a built-in by its name with arguments.
Flow CallByName(const Stmt& stmt, Frame& frame) {
    static_cast<const NameExpr&>(*static_cast<const CallStmt&>(stmt).call).NameExpr::Call(frame);
    return Flow::Normal;
}

}  // namespace

StmtRoutine CallStmt::Routine() const { return call->shape == Shape::Call ? CallByName : ExecAs<CallStmt>; }

// The chosen arm's statements run inline: an If is the usual body of a short function.
Flow IfStmt::Exec(Frame& frame) const {
    for (const Arm& arm : arms)
        if (Truth(*arm.condition, frame)) return RunBlock(arm.body, frame);
    return RunBlock(elseBody, frame);
}

Flow SelectStmt::Exec(Frame& frame) const {
    Subject value;
    value.number = NumberOf(*subject, frame, value.value.Get());
    value.plain = value.number.plain;
    for (const Arm& arm : arms)
        for (const Test& test : arm.tests)
            if (Matches(test, value, frame)) return ExecBlock(arm.body, frame);
    return ExecBlock(elseBody, frame);
}

namespace {

// counter += step: in place for Integer, Long and Double counters; the general operator otherwise.
[[gnu::always_inline]] inline void Advance(vb::Variant& counter, const vb::Variant& increment,
                                           const PlainNumber& step) {
    PlainNumber c;
    if (step.plain && ToPlain(counter, c) && c.kind != vb::VarType::Boolean && c.kind != vb::VarType::Byte) {
        const double sum = c.value + step.value;
        vb::VarType kind = vb::VarType::Double;
        if (c.kind != vb::VarType::Double && step.kind != vb::VarType::Double) {
            if (c.kind == vb::VarType::Integer && step.kind == vb::VarType::Integer && sum >= INT16_MIN &&
                sum <= INT16_MAX)
                kind = vb::VarType::Integer;
            else if (sum >= INT32_MIN && sum <= INT32_MAX)
                kind = vb::VarType::Long;
        }
        if (std::isfinite(sum)) return StorePlain(counter, {sum, kind});
    }
    counter = OpAdd(counter, increment);
}

// A whole step: an Integer or a Long, as the usual counters take it in integers.
struct WholeStep {
    int32_t value = 0;
    vb::VarType kind = vb::VarType::Empty;  // Empty: the step is not whole
};

WholeStep WholeStepOf(const PlainNumber& step) {
    if (step.kind != vb::VarType::Integer && step.kind != vb::VarType::Long) return {};
    return {static_cast<int32_t>(step.value), step.kind};
}

// The usual counters: an Integer stepping by an Integer stays an Integer while it fits, a Long
// stepping by an Integer or a Long stays a Long. False when the counter is not of that kind.
template <class Whole>
[[gnu::always_inline]] inline bool StepWhole(vb::Variant& counter, const WholeStep& step,
                                             vb::VarType widest) {
    const Whole* c = counter.If<Whole>();
    if (!c || (step.kind != vb::VarType::Integer && step.kind != widest)) return false;
    const int64_t sum = int64_t{*c} + step.value;
    if (sum < std::numeric_limits<Whole>::min() || sum > std::numeric_limits<Whole>::max()) return false;
    std::construct_at(&counter, static_cast<Whole>(sum));
    return true;
}

// counter += step for a counter in a variable: in integers for the usual counters.
[[gnu::always_inline]] inline void Step(vb::Variant& counter, const vb::Variant& increment,
                                        const PlainNumber& step, const WholeStep& whole) {
    if (StepWhole<int32_t>(counter, whole, vb::VarType::Long) ||
        StepWhole<int16_t>(counter, whole, vb::VarType::Integer))
        return;
    Advance(counter, increment, step);
}

// The counter as an integer when it holds an Integer or a Long, the usual counters.
[[gnu::always_inline]] inline bool WholeCounter(const vb::Variant& counter, int32_t& now) {
    if (const int32_t* l = counter.If<int32_t>()) return now = *l, true;
    if (const int16_t* i = counter.If<int16_t>()) return now = *i, true;
    return false;
}

// A number the loop may use directly: a plain number other than Boolean and Byte.
PlainNumber LoopNumber(const vb::Variant& value) {
    PlainNumber n;
    if (!ToPlain(value, n) || n.kind == vb::VarType::Boolean || n.kind == vb::VarType::Byte) return kNotPlain;
    return n;
}

// What a For loop works with once its bounds and step are evaluated.
struct LoopState {
    vb::Variant* place;  // the counter variable; null when the counter is no plain variable
    const vb::Variant& end;
    const vb::Variant& increment;
    PlainNumber last, stride;
    WholeStep wholeStride;
    bool down;
};

// The usual loop, a variable counting in Integers or Longs to a whole end: compared and stepped
// in integers. True when the loop is over (its flow in `flow`); false, at the head of a turn,
// once the counter holds anything else, for the general loop to go on from there.
bool CountWhole(const ForStmt& loop, Frame& frame, const LoopState& state, Flow& flow) {
    const auto last = static_cast<int32_t>(state.last.value);
    vb::Variant& counter = *state.place;
    while (true) {
        int32_t now;
        if (!WholeCounter(counter, now)) return false;
        if (state.down ? now < last : now > last) return flow = Flow::Normal, true;
        flow = RunBlock(loop.body, frame);
        if (LoopEnds(flow, Flow::ExitFor)) return true;
        frame.engine.Tick();
        Step(counter, state.increment, state.stride, state.wholeStride);
    }
}

// Any other loop: the counter compared with the end as a plain number or by Compare.
Flow CountAny(const ForStmt& loop, Frame& frame, const LoopState& state) {
    vb::Variant* const place = state.place;
    while (true) {
        PlainNumber now;
        if (place && state.last.plain && ToPlain(*place, now) && now.kind != vb::VarType::Boolean) {
            if (state.down ? now.value < state.last.value : now.value > state.last.value) return Flow::Normal;
        } else if (PastEnd(place ? *place : loop.counter->Eval(frame), state.end, state.down)) {
            return Flow::Normal;
        }
        Flow flow = RunBlock(loop.body, frame);
        if (LoopEnds(flow, Flow::ExitFor)) return flow;
        frame.engine.Tick();
        if (place) {
            Step(*place, state.increment, state.stride, state.wholeStride);
        } else {
            vb::Variant next = loop.counter->Eval(frame);
            Advance(next, state.increment, state.stride);
            loop.counter->Assign(frame, std::move(next));
        }
    }
}

}  // namespace

// For counter = from To to [Step step]: the bounds and the step are evaluated once, and the body's
// statements run inline.
Flow ForStmt::Exec(Frame& frame) const {
    const vb::Variant start = from->Eval(frame);
    const vb::Variant end = to->Eval(frame);
    const vb::Variant increment = step ? step->Eval(frame) : vb::Variant(static_cast<int16_t>(1));
    const Comparison direction = Compare(increment, vb::Variant(static_cast<int16_t>(0)));
    if (direction == Comparison::Null || start.IsNull() || end.IsNull()) vb::Raise(vb::ErrInvalidUseOfNull);
    counter->Assign(frame, vb::Variant(start));
    // A plain variable stays where it is for the whole loop.
    const PlainNumber stride = LoopNumber(increment);
    const LoopState state{
        counter->Ref(frame),          end, increment, LoopNumber(end), stride, WholeStepOf(stride),
        direction == Comparison::Less};
    // A whole end is compared in integers with a whole counter.
    Flow flow;
    if (state.place && WholeStepOf(state.last).kind != vb::VarType::Empty &&
        CountWhole(*this, frame, state, flow))
        return flow;
    return CountAny(*this, frame, state);
}

namespace {

// The elements For Each walks: an array's, or an enumerable object's as they are when it starts.
vb::ArrayRef Walked(const vb::Variant& collection) {
    if (collection.IsArray() && collection.AsArray()) return collection.AsArray();
    if (collection.IsObject())
        if (const auto* enumerable = dynamic_cast<const Enumerable*>(collection.AsObject().get())) {
            auto items = std::make_shared<vb::Array>();
            items->Elements() = enumerable->Items();
            return items;
        }
    vb::Raise(451, QStringLiteral("Object not a collection"));
}

}  // namespace

Flow ForEachStmt::Exec(Frame& frame) const {
    const vb::ArrayRef array = Walked(group->EvalObject(frame));
    for (size_t i = 0; i < array->Size(); ++i) {
        const vb::Variant& item = array->Elements()[i];
        if (item.IsObject())
            element->SetObject(frame, vb::Variant(item));
        else
            element->Assign(frame, vb::Variant(item));
        Flow flow = ExecBlock(body, frame);
        if (LoopEnds(flow, Flow::ExitFor)) return flow;
        frame.engine.Tick();
    }
    return Flow::Normal;
}

Flow DoStmt::Exec(Frame& frame) const {
    while (true) {
        if (condition && !testAtEnd && Truth(*condition, frame) == until) return Flow::Normal;
        Flow flow = ExecBlock(body, frame);
        if (LoopEnds(flow, isWhileWend ? Flow::Normal : Flow::ExitDo)) return flow;
        if (condition && testAtEnd && Truth(*condition, frame) == until) return Flow::Normal;
        frame.engine.Tick();
    }
}

Flow WithStmt::Exec(Frame& frame) const {
    *frame.vars[slot] = object->EvalObject(frame);
    const Flow flow = ExecBlock(body, frame);
    *frame.vars[slot] = vb::Variant();
    return flow;
}

// An array is made when its Dim is first reached; reaching the Dim again (in a loop) keeps it.
Flow DimStmt::Exec(Frame& frame) const {
    for (const Dimension& item : items) {
        if (const vb::Variant* current = item.target->Peek(frame); current && current->IsArray()) continue;
        if (item.bounds.empty()) {
            item.target->Assign(frame, vb::Variant(std::make_shared<vb::Array>()));
            continue;
        }
        item.target->Assign(frame, vb::Variant(std::make_shared<vb::Array>(Bounds(item.bounds, frame))));
    }
    return Flow::Normal;
}

namespace {

// The array of a ReDim given its new bounds: resized in place when nothing else holds it.
[[gnu::always_inline]] inline void Resize(const Dimension& item, std::span<const vb::Array::Bound> bounds,
                                          bool preserve, Frame& frame) {
    vb::Variant* place = item.target->shape == Shape::Local
                             ? frame.vars[static_cast<const NameExpr&>(*item.target).slot]
                             : item.target->Ref(frame);
    if (place && place->IsArray() && place->AsArray()) {
        // Nothing else holds the array (no element lent ByRef, no For Each over it): in place.
        if (place->AsArray().use_count() == 1) return place->AsArray()->Redim(bounds, preserve);
        frame.engine.Stack().CheckUnlocked(*place);
        // A new array object, so that elements lent ByRef to a running call stay valid.
        auto resized =
            preserve ? std::make_shared<vb::Array>(*place->AsArray()) : std::make_shared<vb::Array>();
        resized->Redim(bounds, preserve);
        *place = vb::Variant(std::move(resized));
    } else {
        item.target->Assign(frame, vb::Variant(std::make_shared<vb::Array>(
                                       std::vector<vb::Array::Bound>(bounds.begin(), bounds.end()))));
    }
}

// The usual ReDim in a loop, a local array only that variable holds given one bound read from a
// local Integer or Long: resized in place. False, with nothing done, for any other ReDim.
[[gnu::always_inline]] inline bool ResizeLocalInPlace(const Dimension& item, bool preserve, Frame& frame) {
    int32_t upper;
    if (item.target->shape != Shape::Local || !WholeLocal(*item.bounds[0], frame, upper) ||
        int64_t{upper} + 1 > kMaxArrayElements)
        return false;
    vb::Variant& holder = *frame.vars[static_cast<const NameExpr&>(*item.target).slot];
    if (!holder.IsArray() || !holder.AsArray() || holder.AsArray().use_count() != 1) return false;
    const vb::Array::Bound bound{0, upper};
    holder.AsArray()->Redim({&bound, 1}, preserve);
    return true;
}

// The bounds of a ReDim's item evaluated, then its array resized: the bounds of one or a few
// dimensions need no vector.
[[gnu::noinline]] void ResizeEvaluated(const Dimension& item, bool preserve, Frame& frame) {
    if (item.bounds.size() == 1) {
        vb::Array::Bound bound;
        EvalBounds(item.bounds, frame, {&bound, 1});
        return Resize(item, {&bound, 1}, preserve, frame);
    }
    vb::Array::Bound fixed[8];
    std::vector<vb::Array::Bound> more;
    std::span<vb::Array::Bound> bounds(fixed, std::min(item.bounds.size(), std::size(fixed)));
    if (item.bounds.size() > std::size(fixed)) bounds = (more.resize(item.bounds.size()), more);
    EvalBounds(item.bounds, frame, bounds);
    Resize(item, bounds, preserve, frame);
}

}  // namespace

// A ReDim in a loop is common: its usual form resizes in place, any other evaluates its bounds.
Flow ReDimStmt::Exec(Frame& frame) const {
    for (const Dimension& item : items)
        if (item.bounds.size() != 1 || !ResizeLocalInPlace(item, preserve, frame))
            ResizeEvaluated(item, preserve, frame);
    return Flow::Normal;
}

namespace {

// The usual ReDim, of one local array by one bound.
Flow ReDimLocalByOneBound(const Stmt& stmt, Frame& frame) {
    const auto& reDim = static_cast<const ReDimStmt&>(stmt);
    const Dimension& item = reDim.items.front();
    if (!ResizeLocalInPlace(item, reDim.preserve, frame)) ResizeEvaluated(item, reDim.preserve, frame);
    return Flow::Normal;
}

}  // namespace

StmtRoutine ReDimStmt::Routine() const {
    const bool usual = items.size() == 1 && items.front().bounds.size() == 1;
    return usual && items.front().target->shape == Shape::Local ? ReDimLocalByOneBound : ExecAs<ReDimStmt>;
}

// Erase empties every element of the array and keeps its bounds.
Flow EraseStmt::Exec(Frame& frame) const {
    for (const ExprPtr& target : targets) {
        vb::Variant* place = target->Ref(frame);
        if (!place || !place->IsArray() || !place->AsArray()) vb::Raise(vb::ErrTypeMismatch);
        frame.engine.Stack().CheckUnlocked(*place);
        for (vb::Variant& element : place->AsArray()->Elements()) element = vb::Variant();
    }
    return Flow::Normal;
}

Flow OnErrorStmt::Exec(Frame& frame) const {
    frame.resumeNext = resumeNext;
    frame.engine.err.Clear();
    return Flow::Normal;
}

}  // namespace vbs
