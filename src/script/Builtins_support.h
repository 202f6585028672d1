#pragma once
// What the built-in groups share: their tables, for Builtins.cpp to join, and the reading of arguments.
#include <QString>
#include <span>
#include <vector>

#include "runtime/Variant.h"
#include "script/Builtins.h"
#include "script/Operators.h"

namespace vbs::builtins {

using Args = std::span<const vb::Variant>;

std::span<const BuiltinDef> MathFunctions();
std::span<const BuiltinDef> ConversionFunctions();
std::span<const BuiltinDef> StringFunctions();
std::span<const BuiltinDef> FormatFunctions();
std::span<const BuiltinDef> InspectionFunctions();
std::span<const BuiltinDef> ArrayFunctions();
std::span<const BuiltinDef> DateFunctions();
std::span<const BuiltinDef> InteractionFunctions();
std::span<const BuiltinDef> EscapeFunctions();
std::span<const BuiltinDef> ByteFunctions();
std::span<const ConstantDef> Constants();

// An argument not given, or given as the Error value that stands for an omitted optional argument.
bool IsMissing(Args args, size_t index);

[[noreturn]] void InvalidCall();  // error 5

// An argument as a Long (halves to even) or as a text; Null is error 94 in both.
int32_t LongArg(const vb::Variant& v);
QString TextArg(const vb::Variant& v);
// The optional compare argument: binary when missing, 0 or 1, else error 5.
CompareMode CompareArg(Args args, size_t index);
Qt::CaseSensitivity Sensitivity(CompareMode mode);

// The character of a code (0 to 255) of the Windows Western code page, as Chr gives it.
char16_t FromCodePage(int code);

// A one-dimensional array with lower bound 0.
vb::Variant MakeArray(std::vector<vb::Variant> elements);
// The array that a built-in expects as its argument: error 13 for anything else, 94 for Null.
const vb::Array& ArrayArg(const vb::Variant& v);

}  // namespace vbs::builtins
