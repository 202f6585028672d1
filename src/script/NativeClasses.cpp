#include "script/NativeClasses.h"

namespace vbs {

namespace {

constexpr NativeClassDef kClasses[] = {
    {"regexp", nullptr},
};

}  // namespace

const NativeClassDef* FindNativeClass(const QString& lowerName) {
    for (const NativeClassDef& def : kClasses)
        if (def.factory && lowerName == QLatin1String(def.name)) return &def;
    return nullptr;
}

}  // namespace vbs
