#include "script/Builtins_support.h"

#include "runtime/Conversions.h"
#include "runtime/VbError.h"

namespace vbs::builtins {

bool IsMissing(Args args, size_t index) {
    if (index >= args.size()) return true;
    const vb::Variant& v = args[index];
    return v.Type() == vb::VarType::Error && v.AsError() == MissingArgument();
}

void InvalidCall() { vb::Raise(vb::ErrInvalidProcedureCall); }

int32_t LongArg(const vb::Variant& v) {
    if (v.IsNull()) vb::Raise(vb::ErrInvalidUseOfNull);
    return vb::CLng(v);
}

QString TextArg(const vb::Variant& v) {
    if (v.IsString()) return v.AsString();
    return vb::CStr(v);
}

CompareMode CompareArg(Args args, size_t index) {
    if (IsMissing(args, index)) return CompareMode::Binary;
    const int32_t mode = LongArg(args[index]);
    if (mode != 0 && mode != 1) InvalidCall();
    return static_cast<CompareMode>(mode);
}

Qt::CaseSensitivity Sensitivity(CompareMode mode) {
    return mode == CompareMode::Text ? Qt::CaseInsensitive : Qt::CaseSensitive;
}

vb::Variant MakeArray(std::vector<vb::Variant> elements) {
    const auto count = static_cast<int32_t>(elements.size());
    auto array = std::make_shared<vb::Array>(std::vector<vb::Array::Bound>{{0, count - 1}});
    array->Elements() = std::move(elements);
    return vb::Variant(std::move(array));
}

const vb::Array& ArrayArg(const vb::Variant& v) {
    if (v.IsNull()) vb::Raise(vb::ErrInvalidUseOfNull);
    if (v.IsNothing()) vb::Raise(vb::ErrObjectVariableNotSet);
    if (!v.IsArray()) vb::Raise(vb::ErrTypeMismatch);
    static const vb::Array kUndimensioned;  // an array declared without bounds: no dimension yet
    return v.AsArray() ? *v.AsArray() : kUndimensioned;
}

}  // namespace vbs::builtins
