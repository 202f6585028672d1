#pragma once
// The classes that scripts make with New and that the engine provides: RegExp.
#include <QString>

#include "runtime/Object.h"

namespace vbs {

struct NativeClassDef {
    const char* name;  // lower case
    vb::ObjectRef (*factory)();
};

vb::ObjectRef MakeRegExp();

// The class of a lower-case name; null when the engine has none of that name.
const NativeClassDef* FindNativeClass(const QString& lowerName);

}  // namespace vbs
