// The built-ins that need the engine itself (Eval, Execute, ExecuteGlobal, GetLocale, SetLocale,
// GetRef) and the running of the code they compile.
#include "runtime/Conversions.h"
#include "script/Engine.h"
#include "script/Parser.h"

namespace vbs {

namespace {

vb::Variant EvalFunction(Frame& caller, std::span<vb::Variant> args) {
    if (args[0].IsNull()) return args[0];
    return caller.engine.EvalInScope(caller, vb::CStr(args[0]), UnitKind::Expression);
}

vb::Variant ExecuteFunction(Frame& caller, std::span<vb::Variant> args) {
    return caller.engine.EvalInScope(caller, vb::CStr(args[0]), UnitKind::Statements);
}

vb::Variant ExecuteGlobalFunction(Frame& caller, std::span<vb::Variant> args) {
    caller.engine.ExecuteGlobal(vb::CStr(args[0]));
    return {};
}

vb::Variant GetLocaleFunction(Frame& caller, std::span<vb::Variant>) {
    return vb::Variant(caller.engine.locale.Lcid());
}

vb::Variant SetLocaleFunction(Frame& caller, std::span<vb::Variant> args) {
    return vb::Variant(caller.engine.locale.Set(args[0]));
}

// What GetRef gives: an object whose default member calls the procedure, whatever defines the
// name by the time of the call.
class ProcedureRef final : public vb::Object {
  public:
    ProcedureRef(Engine& engine, const GlobalEntry& entry, QString name)
        : engine_(engine), life_(engine.Life()), entry_(entry), name_(std::move(name)) {}
    QString TypeName() const override { return QStringLiteral("Object"); }
    int MemberId(QStringView) const override { return -1; }
    int DefaultMemberId() const override { return 0; }
    vb::Variant Invoke(int memberId, std::span<vb::Variant> args) override {
        if (memberId != 0) vb::Raise(vb::ErrObjectDoesntSupport);
        if (life_.expired()) vb::Raise(vb::ErrObjectRequired);
        return engine_.Invoke(entry_, args, name_);
    }
    void Assign(int, std::span<vb::Variant>, const vb::Variant&) override {
        vb::Raise(vb::ErrObjectDoesntSupport);
    }

  private:
    Engine& engine_;
    std::weak_ptr<void> life_;
    const GlobalEntry& entry_;
    QString name_;
};

vb::Variant GetRefFunction(Frame& caller, std::span<vb::Variant> args) {
    const QString name = vb::CStr(args[0]);
    const GlobalEntry* entry = caller.engine.ProcedureNamed(name);
    if (!entry) vb::Raise(vb::ErrInvalidProcedureCall);
    return vb::Variant(std::make_shared<ProcedureRef>(caller.engine, *entry, name));
}

constexpr EngineFunctionDef kFunctions[] = {
    {"eval", 1, 1, EvalFunction},
    {"execute", 1, 1, ExecuteFunction},
    {"executeglobal", 1, 1, ExecuteGlobalFunction},
    {"getlocale", 0, 0, GetLocaleFunction},
    {"getref", 1, 1, GetRefFunction},
    {"setlocale", 1, 1, SetLocaleFunction},
};

}  // namespace

std::span<const EngineFunctionDef> EngineFunctions() { return kFunctions; }

// ---- code compiled by scripts ----

// Each of these enters the engine again, as a call does: the stack and the clock are checked.
void Engine::ExecuteGlobal(const QString& text) {
    CheckNativeStack();
    Tick();
    const LoadedUnit& loaded = Load(CompileCached(text, UnitKind::Code));
    Define(loaded);
    RunGlobalCode(loaded);
}

vb::Variant Engine::EvalInScope(Frame& caller, const QString& text, UnitKind kind) {
    CheckNativeStack();
    Tick();
    std::shared_ptr<const Unit> unit =
        caller.proc ? Compile(text, kind, caller.proc) : CompileCached(text, kind);
    // A text that defines procedures stays loaded, since they outlive this call.
    LoadedUnit transient;
    const LoadedUnit* loaded = &transient;
    if (!caller.proc || !unit->procedures.empty())
        loaded = &Load(unit);
    else
        transient = Bind(unit);
    Define(*loaded);

    const int32_t shared = unit->parentSlotCount;
    ScriptStack::Block block(*stack_, unit->globalSlotCount - shared);
    std::vector<vb::Variant*> vars(static_cast<size_t>(unit->globalSlotCount));
    for (int32_t i = 0; i < shared; ++i) vars[i] = caller.vars[i];
    for (int32_t i = shared; i < unit->globalSlotCount; ++i) vars[i] = block.refs[i - shared];
    Frame frame{*this, vars.data(), loaded->ext.data(), unit.get(), caller.proc};
    frame.me = caller.me;
    const RunningFrame running(*this, frame);
    if (kind == UnitKind::Expression) return unit->expression->Eval(frame);
    ExecBlock(unit->globalCode, frame);
    return {};
}

}  // namespace vbs
