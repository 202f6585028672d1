// The one table of built-in functions and the one of constants, joined from the groups.
#include "script/Builtins.h"

#include <vector>

#include "script/Builtins_support.h"

namespace vbs {

std::span<const BuiltinDef> BuiltinFunctions() {
    static const std::vector<BuiltinDef> all = [] {
        std::vector<BuiltinDef> joined;
        for (auto group :
             {builtins::MathFunctions(), builtins::ConversionFunctions(), builtins::StringFunctions(),
              builtins::FormatFunctions(), builtins::InspectionFunctions(), builtins::ArrayFunctions(),
              builtins::DateFunctions(), builtins::InteractionFunctions(), builtins::EscapeFunctions(),
              builtins::ByteFunctions()})
            joined.insert(joined.end(), group.begin(), group.end());
        return joined;
    }();
    return all;
}

std::span<const ConstantDef> BuiltinConstants() { return builtins::Constants(); }

}  // namespace vbs
