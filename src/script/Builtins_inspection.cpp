// Inspection: IsArray, IsDate, IsEmpty, IsNull, IsNumeric, IsObject, TypeName, VarType and ScriptEngine.
#include "runtime/Conversions.h"
#include "runtime/Object.h"
#include "script/Builtins_support.h"

namespace vbs::builtins {

using vb::Variant;
using vb::VarType;

namespace {

constexpr int16_t kVariantArray = 8204;  // vbArray + vbVariant: an array of Variants

// Names the kinds that hold a plain value. Object has no case because TypeName answers objects
// first, and a kind not listed gives "Unknown" rather than an error.
QString KindName(VarType type) {
    switch (type) {
        case VarType::Empty:
            return QStringLiteral("Empty");
        case VarType::Null:
            return QStringLiteral("Null");
        case VarType::Integer:
            return QStringLiteral("Integer");
        case VarType::Long:
            return QStringLiteral("Long");
        case VarType::Single:
            return QStringLiteral("Single");
        case VarType::Double:
            return QStringLiteral("Double");
        case VarType::Currency:
            return QStringLiteral("Currency");
        case VarType::Date:
            return QStringLiteral("Date");
        case VarType::String:
            return QStringLiteral("String");
        case VarType::Error:
            return QStringLiteral("Error");
        case VarType::Boolean:
            return QStringLiteral("Boolean");
        case VarType::Byte:
            return QStringLiteral("Byte");
        case VarType::Array:
            return QStringLiteral("Variant()");
        default:
            return QStringLiteral("Unknown");
    }
}

Variant TypeName(Args args) {
    const Variant& v = args[0];
    // An object Variant can hold a null pointer, so the pointer is tested before the object is
    // asked for its own name.
    if (v.IsObject()) return Variant(v.AsObject() ? v.AsObject()->TypeName() : QStringLiteral("Nothing"));
    return Variant(KindName(v.Type()));
}

// Arrays are answered first with the constant. For other kinds the enumerator's number goes
// straight to the script, so renumbering vb::VarType would change what scripts see.
Variant VarTypeOf(Args args) {
    const Variant& v = args[0];
    if (v.IsArray()) return Variant(kVariantArray);
    return Variant(static_cast<int16_t>(v.Type()));
}

Variant IsArray(Args args) { return Variant(args[0].IsArray()); }
Variant IsDate(Args args) { return Variant(vb::IsDate(args[0])); }
Variant IsEmpty(Args args) { return Variant(args[0].IsEmpty()); }
// Null is answered with a Boolean here, not passed through as Abs or Len do.
Variant IsNull(Args args) { return Variant(args[0].IsNull()); }
Variant IsNumeric(Args args) { return Variant(vb::IsNumeric(args[0])); }
// Looks only at the kind, so an object Variant with a null pointer, which TypeName calls
// "Nothing", also gives True.
Variant IsObject(Args args) { return Variant(args[0].IsObject()); }

Variant ScriptEngine(Args) { return Variant("VBScript"); }
// The int32_t matters: the C++ type picks the Variant's kind, here a Long, where an int16_t would
// make an Integer.
Variant ScriptEngineMajorVersion(Args) { return Variant(int32_t{5}); }
Variant ScriptEngineMinorVersion(Args) { return Variant(int32_t{8}); }
Variant ScriptEngineBuildVersion(Args) { return Variant(int32_t{16384}); }

// The numbers are the fewest and most arguments. The functions that read args[0] do so without
// checking the size, so their minimum must stay 1.
const BuiltinDef kInspection[] = {
    {"IsArray", 1, 1, IsArray},
    {"IsDate", 1, 1, IsDate},
    {"IsEmpty", 1, 1, IsEmpty},
    {"IsNull", 1, 1, IsNull},
    {"IsNumeric", 1, 1, IsNumeric},
    {"IsObject", 1, 1, IsObject},
    {"ScriptEngine", 0, 0, ScriptEngine},
    {"ScriptEngineBuildVersion", 0, 0, ScriptEngineBuildVersion},
    {"ScriptEngineMajorVersion", 0, 0, ScriptEngineMajorVersion},
    {"ScriptEngineMinorVersion", 0, 0, ScriptEngineMinorVersion},
    {"TypeName", 1, 1, TypeName},
    {"VarType", 1, 1, VarTypeOf},
};

}  // namespace

// The span points into a constant array of static lifetime, so callers may keep it.
std::span<const BuiltinDef> InspectionFunctions() { return kInspection; }

}  // namespace vbs::builtins
