#pragma once
// The built-in functions and constants of VBScript, as one registration table each.
#include <span>

#include "runtime/Variant.h"
#include "script/PlainNumber.h"

namespace vbs {

// A built-in receives its arguments already evaluated (by value) and returns its result.
// It raises vb::Error for bad arguments (5 invalid procedure call, 13 type mismatch, 94 Null).
using BuiltinFunction = vb::Variant (*)(std::span<const vb::Variant> args);

struct BuiltinDef {
    const char* name;  // as VBScript spells it; looked up without regard to letter case
    int minArgs;
    int maxArgs;
    BuiltinFunction function;
    // The same function on one plain-number argument, without Variants: false when the general
    // function must decide. Null for built-ins that have no such path.
    bool (*number)(const PlainNumber& argument, PlainNumber& result) = nullptr;
    // A statement that gives no value (Randomize): using it as a value is a type mismatch.
    bool givesNoValue = false;
};

// The value that stands for an argument left out of a call, as OLE passes it.
inline vb::ErrorValue MissingArgument() { return vb::ErrorValue{static_cast<int32_t>(0x80020004)}; }

struct ConstantDef {
    const char* name;
    vb::Variant (*value)();
};

// Every built-in function except those that need the engine itself (Eval, Execute,
// ExecuteGlobal, GetRef, and the Err object), which the engine provides.
std::span<const BuiltinDef> BuiltinFunctions();
// vbCrLf, vbTab, vbEmpty ... vbArray, vbTextCompare, vbBinaryCompare, vbOKOnly ... and the rest.
std::span<const ConstantDef> BuiltinConstants();

}  // namespace vbs
