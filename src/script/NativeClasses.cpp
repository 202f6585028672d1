#include "script/NativeClasses.h"

namespace vbs {

namespace {

constexpr NativeClassDef kClasses[] = {
    {"regexp", MakeRegExp},
};

}  // namespace

const NativeClassDef* FindNativeClass(const QString& lowerName) {
    for (const NativeClassDef& def : kClasses)
        if (lowerName == QLatin1String(def.name)) return &def;
    return nullptr;
}

}  // namespace vbs
