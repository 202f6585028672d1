// Evaluation of the expression nodes.
#include <cmath>
#include <optional>
#include <typeinfo>

#include "runtime/Conversions.h"
#include "script/ClassInstance.h"
#include "script/Engine.h"
#include "script/NumericMembers.h"
#include "script/Operators.h"

namespace vbs {

// Turns an operand into a Long for use as an index. When `n` is plain its own number counts, as
// `value` is then mere scratch; otherwise `value` holds the operand. A Double is rounded before
// the range test, halves to even under the default rounding mode: 2.5 gives 2, 3.5 gives 4, and
// 2147483647.4 still fits as 2147483647. A Boolean, a number out of range or a NaN (which fails
// both comparisons) is left to CLng.
int32_t LongOfOther(const PlainNumber& n, const vb::Variant& value) {
    if (n.plain && n.kind != vb::VarType::Boolean) {
        const double rounded = n.kind == vb::VarType::Double ? std::nearbyint(n.value) : n.value;
        if (rounded >= INT32_MIN && rounded <= INT32_MAX) return static_cast<int32_t>(rounded);
    }
    return vb::CLng(n.plain ? FromPlain(n) : value);
}

namespace {

// The element that the indices, already evaluated, select in the array in `holder`.
vb::Variant& ElementAt(vb::Variant& holder, const int32_t* indices, size_t count, vb::ArrayRef* owner) {
    const vb::ArrayRef* held = holder.If<vb::ArrayRef>();
    // Two cases: the holder has no array at all, or it has an array handle that is null.
    if (!held || !*held) vb::Raise(vb::ErrTypeMismatch);
    vb::Array& array = **held;
    const auto& bounds = array.Bounds();
    // The test for no dimensions is needed on its own: with zero indices the counts would match,
    // and offset 0 of an array without elements would be read.
    if (count != bounds.size() || bounds.empty()) vb::Raise(vb::ErrSubscriptOutOfRange);
    size_t offset = 0;
    for (size_t d = 0; d < count; ++d) {
        if (indices[d] < bounds[d].lower || indices[d] > bounds[d].upper)
            vb::Raise(vb::ErrSubscriptOutOfRange);
        // The last index varies fastest. With bounds 0 to 2 and 0 to 3, the indices (1, 2) give 0
        // * 3 + 1 = 1, then 1 * 4 + 2 = 6. Lower bounds are subtracted, so an array from 5 to 9
        // has index 5 at offset 0.
        offset = offset * static_cast<size_t>(bounds[d].Count()) +
                 static_cast<size_t>(indices[d] - bounds[d].lower);
    }
    // Set after every check has passed, so an index that raises an error leaves the caller's
    // `owner` as it was.
    if (owner) *owner = *held;
    return array.Elements()[offset];
}

}  // namespace

// For an index that is already evaluated: the full checks run again, so a caller whose quick
// lookup with ElementInBounds found nothing gets the proper error raised here.
vb::Variant& ElementAtIndex(vb::Variant& holder, int32_t index) {
    return ElementAt(holder, &index, 1, nullptr);
}

// Evaluates the indices from left to right and only then looks at the array in `holder`. An index
// expression that changes the array is therefore checked against the new bounds, and an error
// within an index comes before one about the bounds. The reference returned points into the
// array's storage; a caller that must keep that array alive passes `owner`.
vb::Variant& ArrayElement(vb::Variant& holder, const ExprList& args, Frame& frame, vb::ArrayRef* owner) {
    if (args.size() == 1) {  // the commonest case, without room for more indices
        const int32_t index = LongOf(*args[0], frame);
        if (vb::Variant* element = ElementInBounds(holder, index)) {
            if (owner) *owner = holder.AsArray();
            return *element;
        }
        // The quick lookup gives no reason for its failure, so the general one repeats the checks
        // and raises the fitting error.
        return ElementAt(holder, &index, 1, owner);
    }
    int32_t fixed[8];
    std::vector<int32_t> more;
    int32_t* indices = fixed;
    // Up to eight indices stay in the local buffer; a ninth moves them all to the vector. The
    // resize must come before data(), which it could otherwise invalidate; the comma operator
    // guarantees that order.
    if (args.size() > std::size(fixed)) indices = (more.resize(args.size()), more.data());
    for (size_t d = 0; d < args.size(); ++d) indices[d] = LongOf(*args[d], frame);
    return ElementAt(holder, indices, args.size(), owner);
}

namespace {

vb::Variant& Indexed(vb::Variant& holder, const ExprList& args, Frame& frame, const QString& name) {
    // ArrayElement would raise the same error without a name; testing here first lets the message
    // say which variable is no array.
    if (!holder.IsArray() || !holder.AsArray()) RaiseNamed(vb::ErrTypeMismatch, name);
    return ArrayElement(holder, args, frame);
}

// A variable's value, its element when the name carries indices, or the call of its object's
// default member with the arguments (a GetRef, an instance with a default method).
vb::Variant ReadVariable(vb::Variant& holder, const NameExpr& name, Frame& frame) {
    // Empty parentheses after an array, as in a(), give the whole array, while after an object
    // they go on to its default member.
    if (!name.hasArgs || (name.args.empty() && holder.IsArray())) return holder;
    if (holder.IsObject()) return frame.engine.CallDefault(holder, name.args, frame, name.name);
    return Indexed(holder, name.args, frame, name.name);
}

[[noreturn]] void RaiseUndefined(const Frame& frame, const QString& name) {
    RaiseNamed(frame.unit->optionExplicit ? vb::ErrVariableUndefined : vb::ErrTypeMismatch, name);
}

// Gives "player.Score" when the object is a simple name, and just "Score" for a longer chain or a
// member inside a With block, where the object pointer is null and the cast yields null too.
QString MemberTitle(const MemberExpr& member) {
    if (const auto* owner = dynamic_cast<const NameExpr*>(member.object.get()))
        return owner->name + u'.' + member.name;
    return member.name;
}

}  // namespace

void RaiseNamed(int32_t number, const QString& name) {
    vb::Raise(number, vb::StandardDescription(number) + QStringLiteral(": '") + name + u'\'');
}

void Expr::Assign(Frame&, vb::Variant&&) const { vb::Raise(501, QStringLiteral("Illegal assignment")); }

vb::Variant UnaryExpr::Eval(Frame& frame) const { return fn(operand->Eval(frame)); }

// The operands go through EvalObject rather than Eval because a name such as Err evaluates to its
// number, whereas Is has to compare the object.
vb::Variant IsExpr::Eval(Frame& frame) const {
    frame.engine.CheckNativeStack();
    const vb::Variant a = left->EvalObject(frame);
    const vb::Variant b = right->EvalObject(frame);
    return vb::Variant(OpIs(a, b));
}

// ---- names ----

vb::Variant NameExpr::Eval(Frame& frame) const {
    switch (bind) {
        case Bind::Local:
            return ReadVariable(*frame.vars[slot], *this, frame);
        case Bind::Constant:
            if (hasArgs) RaiseNamed(vb::ErrTypeMismatch, name);
            return constant;
        case Bind::Field:
            return ReadVariable(frame.me->Field(slot), *this, frame);
        case Bind::Member:
            return frame.engine.CallMember(*frame.me, slot, args, frame, name);
        default:
            break;
    }
    // The entry's kind is read at each evaluation and not fixed beforehand, since an assignment
    // can turn an Unset entry into a Variable while the script runs.
    GlobalEntry& entry = *frame.ext[ext];
    switch (entry.kind) {
        case GlobalEntry::Kind::Variable:
            return ReadVariable(entry.value, *this, frame);
        case GlobalEntry::Kind::Procedure:
            return frame.engine.CallProcedure(entry, args, frame, name);
        case GlobalEntry::Kind::Builtin:
        case GlobalEntry::Kind::EngineFunction:
            return frame.engine.CallBuiltin(entry, args, frame, name);
        case GlobalEntry::Kind::Object:
            if (hasArgs) RaiseNamed(vb::ErrObjectDoesntSupport, name);
            // As a value, the error object stands for its current number; EvalObject and
            // ResolveMember bypass this line to get the object itself.
            if (entry.isErr) return vb::Variant(frame.engine.err.number);
            return entry.value;
        case GlobalEntry::Kind::Constant:
            if (hasArgs) RaiseNamed(vb::ErrTypeMismatch, name);
            return entry.value;
        case GlobalEntry::Kind::HostMember:
            return frame.engine.CallHostMember(entry, args, frame);
        case GlobalEntry::Kind::Class:
        case GlobalEntry::Kind::NativeClass:
            RaiseUndefined(frame, name);
        case GlobalEntry::Kind::Unset:
            break;
    }
    if (hasArgs) {
        // A name still unset globally may have a variable of its own in the frame. With indices it
        // is usable if that variable holds an array; anything else counts as undefined.
        if (slot >= 0 && frame.vars[slot]->IsArray()) return ReadVariable(*frame.vars[slot], *this, frame);
        RaiseUndefined(frame, name);
    }
    if ((frame.unit->optionExplicit || frame.strictNames) && !declares)
        RaiseNamed(vb::ErrVariableUndefined, name);
    // Reading leaves the entry Unset, so it does not create a global variable: without a slot in
    // the frame the result is an empty Variant.
    return slot >= 0 ? *frame.vars[slot] : vb::Variant();
}

vb::Variant NameExpr::EvalObject(Frame& frame) const {
    if (bind == Bind::Global && !hasArgs) {
        const GlobalEntry& entry = *frame.ext[ext];
        if (entry.kind == GlobalEntry::Kind::Object) return entry.value;
    }
    return Eval(frame);
}

// Lends a pointer to the stored value, sparing a copy. Null does not mean an error but that the
// caller has to evaluate the name: it has arguments, needs a call, is the error object or is still
// unset. The pointer shows live storage, so a later assignment to the name shows through it.
const vb::Variant* NameExpr::Peek(Frame& frame) const {
    if (hasArgs) return nullptr;
    switch (bind) {
        case Bind::Local:
            return frame.vars[slot];
        case Bind::Constant:
            return &constant;
        case Bind::Field:
            return &frame.me->Field(slot);
        case Bind::Global:
            break;
        case Bind::Member:
        case Bind::Unresolved:
            return nullptr;
    }
    const GlobalEntry& entry = *frame.ext[ext];
    switch (entry.kind) {
        case GlobalEntry::Kind::Variable:
        case GlobalEntry::Kind::Constant:
            return &entry.value;
        case GlobalEntry::Kind::Object:
            return entry.isErr ? nullptr : &entry.value;
        default:
            return nullptr;
    }
}

vb::Variant* NameExpr::Ref(Frame& frame) const { return RefKeeping(frame, nullptr); }

// Finds the storage behind a name, or null where there is none to refer to, such as a constant, a
// procedure, a class member or an index on something that is no array. An index out of bounds
// still raises its error. `owner` is filled just for an array element; for a whole variable it
// stays untouched.
vb::Variant* NameExpr::RefKeeping(Frame& frame, vb::ArrayRef* owner) const {
    vb::Variant* holder = nullptr;
    if (bind == Bind::Local) {
        holder = frame.vars[slot];
    } else if (bind == Bind::Field) {
        holder = &frame.me->Field(slot);
    } else if (bind == Bind::Global) {
        GlobalEntry& entry = *frame.ext[ext];
        if (entry.kind == GlobalEntry::Kind::Variable)
            holder = &entry.value;
        else if (entry.kind == GlobalEntry::Kind::Unset && (!frame.unit->optionExplicit || declares) &&
                 !hasArgs && !frame.strictNames) {
            if (slot >= 0) return frame.vars[slot];
            // Taking a reference creates the global, as an assignment does: from now on the entry
            // reads as a Variable for all who share it.
            entry.kind = GlobalEntry::Kind::Variable;
            holder = &entry.value;
        } else if (entry.kind == GlobalEntry::Kind::Unset && slot >= 0) {
            holder = frame.vars[slot];
        }
    }
    if (!holder || !hasArgs) return holder;
    if (!holder->IsArray() || args.empty()) return nullptr;
    return &ArrayElement(*holder, args, frame, owner);
}

// The value is already computed when this runs, so the indices of a target such as a(i) are
// evaluated after the right-hand side. The value is moved out at the very end or handed to the
// engine, so an error in finding the storage leaves it intact.
void NameExpr::Assign(Frame& frame, vb::Variant&& value) const {
    vb::Variant* holder = nullptr;
    if (bind == Bind::Local) {
        holder = frame.vars[slot];
    } else if (bind == Bind::Field) {
        holder = &frame.me->Field(slot);
    } else if (bind == Bind::Member) {
        frame.engine.AssignMember(*frame.me, slot, args, frame, std::move(value), false, name);
        return;
    } else if (bind == Bind::Global) {
        GlobalEntry& entry = *frame.ext[ext];
        switch (entry.kind) {
            case GlobalEntry::Kind::Variable:
                holder = &entry.value;
                break;
            case GlobalEntry::Kind::HostMember:
                frame.engine.AssignHostMember(entry, args, frame, value);
                return;
            case GlobalEntry::Kind::Unset:
                // Unlike a read, an assignment does not consult strictNames here: without Option
                // Explicit it may create the variable.
                if (frame.unit->optionExplicit && !declares) RaiseNamed(vb::ErrVariableUndefined, name);
                if (slot >= 0) {
                    holder = frame.vars[slot];
                } else {
                    entry.kind = GlobalEntry::Kind::Variable;
                    holder = &entry.value;
                }
                break;
            default:
                RaiseNamed(501, name);
        }
    }
    if (!holder) RaiseNamed(501, name);
    // With arguments, x(1) = v on an object goes to its default member; without them, x = v falls
    // through and replaces the reference held in x.
    if (hasArgs && holder->IsObject())
        return frame.engine.AssignDefault(*holder, args, frame, std::move(value), name);
    if (hasArgs) holder = &Indexed(*holder, args, frame, name);
    // Checked on the final target, after `holder` has moved on to the element, and before the old
    // content is overwritten.
    frame.engine.Stack().CheckUnlocked(*holder);
    *holder = std::move(value);
}

// The flag set to true tells a class member that the script used Set; for variables and elements
// both forms store the value alike.
void NameExpr::SetObject(Frame& frame, vb::Variant&& value) const {
    if (bind == Bind::Member)
        frame.engine.AssignMember(*frame.me, slot, args, frame, std::move(value), true, name);
    else
        Assign(frame, std::move(value));
}

void NameExpr::Call(Frame& frame) const {
    if (bind == Bind::Global) {
        const GlobalEntry& entry = *frame.ext[ext];
        // A call to a name nothing defined is an error even without Option Explicit, where reading
        // it would give an empty value. The exception, a frame variable with arguments, goes on to
        // Eval, which accepts it if it holds an array.
        if (entry.kind == GlobalEntry::Kind::Unset && !(slot >= 0 && hasArgs)) RaiseUndefined(frame, name);
        if (entry.kind == GlobalEntry::Kind::Builtin) {
            (void)frame.engine.CallBuiltin(entry, args, frame, name, true);
            return;
        }
    }
    (void)Eval(frame);
}

// ---- members of host objects ----

namespace {

// The object of a member access, read in place when possible (no reference count traffic).
struct MemberSite {
    // Filled when the object comes from an expression, such as a function's result. The site must
    // then outlive the use of `object`, which is a bare pointer and keeps nothing alive.
    std::optional<vb::Variant> holder;  // keeps an evaluated object alive (rarely needed)
    vb::Object* object;
    int id;
    ClassInstance* instance = nullptr;  // the object, when it is an instance of a script's class
};

void ResolveMember(const MemberExpr& member, Frame& frame, MemberSite& site) {
    frame.engine.CheckNativeStack();  // a chain of members recurses once per member
    const vb::Variant* holder = nullptr;
    if (!member.object) {
        if (member.withSlot < 0) vb::Raise(505);
        holder = frame.vars[member.withSlot];
    } else if (member.object->shape == Shape::Global) {
        // The usual case, a registered object by its name: read its entry directly.
        const GlobalEntry& entry = *frame.ext[static_cast<const NameExpr&>(*member.object).ext];
        if (entry.kind == GlobalEntry::Kind::Object || entry.kind == GlobalEntry::Kind::Variable)
            holder = &entry.value;
        // An object name nothing registered wants an object, in the host's Eval as elsewhere.
        else if (entry.kind == GlobalEntry::Kind::Unset && frame.strictNames && !frame.unit->optionExplicit)
            RaiseNamed(vb::ErrObjectRequired, MemberTitle(member));
    }
    // Inside a With block `holder` is already set, so the null `member.object` is not touched.
    // Otherwise the stored value is borrowed if there is one, and a temporary is kept in the site
    // so that it survives until the caller has used it.
    if (!holder && !(holder = member.object->Peek(frame)))
        holder = &site.holder.emplace(member.object->EvalObject(frame));
    const vb::ObjectRef* reference = holder->If<vb::ObjectRef>();
    if (!reference || !*reference) RaiseNamed(vb::ErrObjectRequired, MemberTitle(member));
    vb::Object* object = reference->get();
    // The cache key is the object and its class, so a freed object's address reused by another
    // class cannot pick a wrong member.
    const std::type_info* type = &typeid(*object);
    // An instance's members depend on its class, which its type does not tell: never cached.
    if (*type == typeid(ClassInstance)) {
        site.object = object;
        site.instance = static_cast<ClassInstance*>(object);
        site.id = object->MemberId(member.name);
        if (site.id < 0) RaiseNamed(vb::ErrObjectDoesntSupport, MemberTitle(member));
        return;
    }
    if (member.cachedObject != object || member.cachedType != type) {
        // The lookup comes before the cache is written, so an unknown member raises its error and
        // leaves the previous entry whole.
        const int id = object->MemberId(member.name);
        if (id < 0) RaiseNamed(vb::ErrObjectDoesntSupport, MemberTitle(member));
        member.cachedObject = object;
        member.cachedType = type;
        member.cachedId = id;
        // The old pointer belongs to the object cached before and must not be read for the new
        // one.
        member.cachedNumber = nullptr;
        // Only a registered object's member read by its name skips the call (see LentNumber).
        const bool byName = member.object && member.object->shape == Shape::Global && member.args.empty();
        if (byName)
            if (const auto* numbers = dynamic_cast<const NumericMembers*>(object))
                member.cachedNumber = numbers->NumberAt(id);
    }
    site.object = object;
    // Copied out of the cache because the arguments are evaluated later and may run this same node
    // again on another object, which would overwrite the cached id.
    site.id = member.cachedId;
}

}  // namespace

vb::Variant MemberExpr::Eval(Frame& frame) const {
    // Tried first, as a number lent by the object needs neither the member resolved nor a call.
    if (const double* number = LentNumber(frame)) return vb::Variant(*number);
    MemberSite site;
    ResolveMember(*this, frame, site);
    if (site.instance) return frame.engine.CallMember(*site.instance, site.id, args, frame, name);
    if (args.empty()) return site.object->Invoke(site.id, {});
    const auto count = static_cast<int32_t>(args.size());
    ScriptStack::Block block(frame.engine.Stack(), count);
    // The object is resolved before its arguments are evaluated, and those run from left to right.
    for (int32_t i = 0; i < count; ++i) EvalInto(*args[i], frame, block.values[i]);
    return site.object->Invoke(site.id, std::span<vb::Variant>(block.values, static_cast<size_t>(count)));
}

void MemberExpr::Assign(Frame& frame, vb::Variant&& value) const {
    MemberSite site;
    ResolveMember(*this, frame, site);
    if (site.instance) {
        frame.engine.AssignMember(*site.instance, site.id, args, frame, std::move(value), false, name);
        return;
    }
    const auto count = static_cast<int32_t>(args.size());
    ScriptStack::Block block(frame.engine.Stack(), count);
    for (int32_t i = 0; i < count; ++i) EvalInto(*args[i], frame, block.values[i]);
    site.object->Assign(site.id, std::span<vb::Variant>(block.values, static_cast<size_t>(count)), value);
}

// Only an instance of a script's class is told that this is a Set, through the flag; a host object
// receives it as a plain assignment.
void MemberExpr::SetObject(Frame& frame, vb::Variant&& value) const {
    MemberSite site;
    ResolveMember(*this, frame, site);
    if (site.instance)
        frame.engine.AssignMember(*site.instance, site.id, args, frame, std::move(value), true, name);
    else
        Assign(frame, std::move(value));
}

}  // namespace vbs

namespace vbs {

// A chain of indices recurses once per index, as the stack checks here note.
vb::Variant IndexExpr::Eval(Frame& frame) const {
    frame.engine.CheckNativeStack();
    // The local copy holds the array while its element is read; the element is copied into the
    // result before `holder` goes away.
    vb::Variant holder = target->Eval(frame);
    if (holder.IsObject()) return frame.engine.CallDefault(holder, args, frame, QString());
    return ArrayElement(holder, args, frame);
}

vb::Variant* IndexExpr::Ref(Frame& frame) const { return RefKeeping(frame, nullptr); }

// For x(1)(2) the target first puts the array of x into `owner`, which keeps x(1) in place while
// the second index is evaluated. ArrayElement then replaces it with the array found in x(1), the
// one that contains the element returned.
vb::Variant* IndexExpr::RefKeeping(Frame& frame, vb::ArrayRef* owner) const {
    frame.engine.CheckNativeStack();
    vb::Variant* holder = target->RefKeeping(frame, owner);
    if (!holder || !holder->IsArray() || !holder->AsArray()) return nullptr;
    return &ArrayElement(*holder, args, frame, owner);
}

void IndexExpr::Assign(Frame& frame, vb::Variant&& value) const {
    frame.engine.CheckNativeStack();
    vb::Variant* holder = target->Ref(frame);
    // The target has no storage to write into, for instance when it is the result of a function
    // call.
    if (!holder) vb::Raise(501, QStringLiteral("Illegal assignment"));
    ArrayElement(*holder, args, frame) = std::move(value);
}

}  // namespace vbs
