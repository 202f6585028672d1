// The built-ins that need the engine itself: Eval, Execute and ExecuteGlobal.
#include "script/Engine.h"
#include "runtime/Conversions.h"

namespace vbs {

namespace {

vb::Variant EvalFunction(Frame& caller, std::span<vb::Variant> args) {
    return caller.engine.EvalInScope(caller, vb::CStr(args[0]), UnitKind::Expression);
}

vb::Variant ExecuteFunction(Frame& caller, std::span<vb::Variant> args) {
    return caller.engine.EvalInScope(caller, vb::CStr(args[0]), UnitKind::Statements);
}

vb::Variant ExecuteGlobalFunction(Frame& caller, std::span<vb::Variant> args) {
    caller.engine.ExecuteGlobal(vb::CStr(args[0]));
    return {};
}

constexpr EngineFunctionDef kFunctions[] = {
    {"eval", 1, 1, EvalFunction},
    {"execute", 1, 1, ExecuteFunction},
    {"executeglobal", 1, 1, ExecuteGlobalFunction},
};

}  // namespace

std::span<const EngineFunctionDef> EngineFunctions() { return kFunctions; }

}  // namespace vbs
