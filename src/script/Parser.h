#pragma once
// Compiles VBScript text into a Unit. Raises CompileError with the position of the first fault.
#include <memory>

#include "script/Unit.h"

namespace vbs {

// `inside` is the procedure whose locals the text sees (Eval and Execute inside a running
// procedure); null for code of the global scope.
std::shared_ptr<Unit> Compile(const QString& source, UnitKind kind, const Procedure* inside = nullptr);

}  // namespace vbs
