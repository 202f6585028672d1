// The built-ins that need the engine itself (Eval, Execute, ExecuteGlobal, GetLocale, SetLocale)
// and the running of the code they compile.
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

constexpr EngineFunctionDef kFunctions[] = {
    {"eval", 1, 1, EvalFunction},
    {"execute", 1, 1, ExecuteFunction},
    {"executeglobal", 1, 1, ExecuteGlobalFunction},
    {"getlocale", 0, 0, GetLocaleFunction},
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
    if (kind == UnitKind::Expression) return unit->expression->Eval(frame);
    ExecBlock(unit->globalCode, frame);
    return {};
}

}  // namespace vbs
