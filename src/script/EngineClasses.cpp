// Classes of the scripts: New, Me, the members of an instance and Class_Terminate.
#include "runtime/Conversions.h"
#include "script/ClassInstance.h"
#include "script/Engine.h"
#include "script/EngineSupport.h"

namespace vbs {

// ---- the instance ----

ClassInstance::ClassInstance(Engine& engine, const ClassDef& def, const LoadedUnit& unit,
                             std::vector<vb::Variant> fields, bool terminated)
    : engine_(engine),
      life_(engine.Life()),
      def_(def),
      unit_(unit),
      fields_(std::move(fields)),
      terminated_(terminated) {}

// The terminator runs later, between two statements, on the fields handed over here.
ClassInstance::~ClassInstance() {
    if (terminated_ || !def_.terminate || life_.expired()) return;
    engine_.QueueTermination({&def_, &unit_, std::move(fields_)});
}

Engine& ClassInstance::Owner() const {
    if (life_.expired()) vb::Raise(vb::ErrObjectRequired);
    return engine_;
}

int ClassInstance::MemberId(QStringView name) const {
    const int32_t index = def_.memberOfName.value(name.toString().toLower(), -1);
    return index >= 0 && def_.members[static_cast<size_t>(index)].isPublic ? index : -1;
}

vb::Variant ClassInstance::Invoke(int memberId, std::span<vb::Variant> args) {
    return Owner().InvokeMember(*this, memberId, args);
}

void ClassInstance::Assign(int memberId, std::span<vb::Variant> args, const vb::Variant& value) {
    Owner().AssignMemberValues(*this, memberId, args, value);
}

// ---- New and Me ----

vb::Variant NewExpr::Eval(Frame& frame) const {
    return vb::Variant(frame.engine.NewInstance(*frame.ext[ext], name));
}

vb::Variant MeExpr::Eval(Frame& frame) const {
    if (!frame.me) RaiseNamed(vb::ErrObjectRequired, QStringLiteral("Me"));
    return vb::Variant(frame.me->shared_from_this());
}

vb::ObjectRef Engine::NewInstance(const GlobalEntry& entry, const QString& name) {
    if (entry.kind == GlobalEntry::Kind::NativeClass) return entry.factory();
    if (entry.kind != GlobalEntry::Kind::Class) RaiseNamed(506, name);
    const ClassDef& def = *entry.classDef;
    std::vector<vb::Variant> fields(static_cast<size_t>(def.fieldCount));
    for (const ClassMember& member : def.members) {
        if (!member.isArray) continue;
        std::vector<vb::Array::Bound> bounds;
        for (const int32_t upper : member.bounds) bounds.push_back({0, upper});
        fields[static_cast<size_t>(member.field)] =
            vb::Variant(std::make_shared<vb::Array>(std::move(bounds)));
    }
    auto instance = std::make_shared<ClassInstance>(*this, def, *entry.procUnit, std::move(fields));
    if (def.initialize) {
        ScriptStack::Block block(*stack_, def.initialize->slotCount);
        Enter(*def.initialize, *entry.procUnit, instance.get(), block);
    }
    return instance;
}

// ---- members ----

namespace {

const ClassMember& MemberOf(const ClassInstance& me, int32_t member) {
    const auto& members = me.Def().members;
    if (member < 0 || member >= static_cast<int32_t>(members.size())) vb::Raise(vb::ErrObjectDoesntSupport);
    return members[static_cast<size_t>(member)];
}

// The procedure that an assignment calls: Property Set for Set, Property Let otherwise, the
// other one when the class has only that.
const Procedure* Assigner(const ClassMember& member, bool isSet) {
    const Procedure* wanted = isSet ? member.set : member.let;
    return wanted ? wanted : isSet ? member.let : member.set;
}

}  // namespace

vb::Variant Engine::CallMember(ClassInstance& me, int32_t member, const ExprList& args, Frame& caller,
                               const QString& name) {
    const ClassMember& m = MemberOf(me, member);
    if (m.field >= 0) {
        vb::Variant& field = me.Field(m.field);
        if (args.empty()) return field;
        if (field.IsObject()) return CallDefault(field, args, caller, name);
        return ArrayElement(field, args, caller);
    }
    if (!m.get) RaiseNamed(vb::ErrObjectDoesntSupport, name);
    me.Owner();
    return CallProcedure(*m.get, me.Unit(), &me, args, caller, name);
}

void Engine::AssignMember(ClassInstance& me, int32_t member, const ExprList& args, Frame& caller,
                          vb::Variant&& value, bool isSet, const QString& name) {
    const ClassMember& m = MemberOf(me, member);
    if (m.field >= 0) {
        vb::Variant& field = me.Field(m.field);
        if (args.empty()) {
            stack_->CheckUnlocked(field);
            field = std::move(value);
        } else {
            ArrayElement(field, args, caller) = std::move(value);
        }
        return;
    }
    const Procedure* proc = Assigner(m, isSet);
    if (!proc) RaiseNamed(vb::ErrObjectDoesntSupport, name);
    if (proc->params.size() != args.size() + 1) RaiseNamed(vb::ErrWrongNumberOfArguments, name);
    me.Owner();
    // The value is the last parameter, always by value.
    ScriptStack::Block block(*stack_, proc->slotCount);
    BindArguments(*proc, args, caller, block);
    block.values[args.size()] = std::move(value);
    Enter(*proc, me.Unit(), &me, block);
}

vb::Variant Engine::InvokeMember(ClassInstance& me, int32_t member, std::span<vb::Variant> args) {
    const ClassMember& m = MemberOf(me, member);
    if (m.field >= 0) {
        vb::Variant& field = me.Field(m.field);
        if (args.empty()) return field;
        if (!field.IsArray() || !field.AsArray()) vb::Raise(vb::ErrTypeMismatch);
        std::vector<int32_t> indices;
        for (const vb::Variant& index : args) indices.push_back(vb::CLng(index));
        return field.AsArray()->At(indices);
    }
    if (!m.get) vb::Raise(vb::ErrObjectDoesntSupport);
    const Procedure& proc = *m.get;
    if (args.size() != proc.params.size()) vb::Raise(vb::ErrWrongNumberOfArguments);
    ScriptStack::Block block(*stack_, proc.slotCount);
    LendArguments(proc, args, block);
    return Enter(proc, me.Unit(), &me, block);
}

void Engine::AssignMemberValues(ClassInstance& me, int32_t member, std::span<vb::Variant> args,
                                const vb::Variant& value) {
    const ClassMember& m = MemberOf(me, member);
    if (m.field >= 0) {
        vb::Variant& field = me.Field(m.field);
        if (args.empty()) {
            field = value;
            return;
        }
        if (!field.IsArray() || !field.AsArray()) vb::Raise(vb::ErrTypeMismatch);
        std::vector<int32_t> indices;
        for (const vb::Variant& index : args) indices.push_back(vb::CLng(index));
        field.AsArray()->At(indices) = value;
        return;
    }
    const Procedure* proc = Assigner(m, value.IsObject());
    if (!proc) vb::Raise(vb::ErrObjectDoesntSupport);
    if (proc->params.size() != args.size() + 1) vb::Raise(vb::ErrWrongNumberOfArguments);
    ScriptStack::Block block(*stack_, proc->slotCount);
    for (size_t i = 0; i < args.size(); ++i) block.values[i] = ByValue(args[i]);
    block.values[args.size()] = value;
    Enter(*proc, me.Unit(), &me, block);
}

vb::Variant Engine::CallDefault(const vb::Variant& object, const ExprList& args, Frame& caller,
                                const QString& name) {
    const vb::ObjectRef& target = object.AsObject();
    if (!target) RaiseNamed(vb::ErrObjectVariableNotSet, name);
    const int id = target->DefaultMemberId();
    if (id < 0) RaiseNamed(vb::ErrObjectDoesntSupport, name);
    if (const vb::Object& instance = *target; typeid(instance) == typeid(ClassInstance))
        return CallMember(static_cast<ClassInstance&>(*target), id, args, caller, name);
    const auto count = static_cast<int32_t>(args.size());
    ScriptStack::Block block(*stack_, count);
    for (int32_t i = 0; i < count; ++i) EvalInto(*args[i], caller, block.values[i]);
    return target->Invoke(id, std::span<vb::Variant>(block.values, static_cast<size_t>(count)));
}

void Engine::AssignDefault(const vb::Variant& object, const ExprList& args, Frame& caller,
                           vb::Variant&& value, const QString& name) {
    const vb::ObjectRef target = object.AsObject();
    if (!target) RaiseNamed(vb::ErrObjectVariableNotSet, name);
    const int id = target->DefaultMemberId();
    if (id < 0) RaiseNamed(vb::ErrObjectDoesntSupport, name);
    if (const vb::Object& instance = *target; typeid(instance) == typeid(ClassInstance))
        return AssignMember(static_cast<ClassInstance&>(*target), id, args, caller, std::move(value), false,
                            name);
    const auto count = static_cast<int32_t>(args.size());
    ScriptStack::Block block(*stack_, count);
    for (int32_t i = 0; i < count; ++i) EvalInto(*args[i], caller, block.values[i]);
    target->Assign(id, std::span<vb::Variant>(block.values, static_cast<size_t>(count)), value);
}

// ---- termination ----

// Each terminator runs on a new instance over the fields of the one that went, so that Me works;
// its errors are not reported, as nobody called it.
void Engine::RunTerminations() {
    while (!terminations_.empty()) {
        PendingTermination next = std::move(terminations_.front());
        terminations_.pop_front();
        auto instance =
            std::make_shared<ClassInstance>(*this, *next.def, *next.unit, std::move(next.fields), true);
        const FaultPlace fault = fault_;
        try {
            ScriptStack::Block block(*stack_, next.def->terminate->slotCount);
            Enter(*next.def->terminate, *next.unit, instance.get(), block);
        } catch (const ScriptAbort&) {
            throw;
        } catch (...) {
        }
        fault_ = fault;
    }
}

}  // namespace vbs
