// MsgBox: through the UI-services seam, so that tests and headless runs answer it.
#include "runtime/UiServices.h"
#include "script/Builtins_support.h"

namespace vbs::builtins {

using vb::Variant;

namespace {

// MsgBox(prompt[, buttons[, title[, helpfile, context]]]): the help arguments are accepted and unused.
Variant MsgBox(Args args) {
    const QString prompt = TextArg(args[0]);
    const int32_t buttons = IsMissing(args, 1) ? 0 : LongArg(args[1]);
    const QString title = IsMissing(args, 2) ? QStringLiteral("VBScript") : TextArg(args[2]);
    return Variant(static_cast<int16_t>(vb::Ui().MsgBox(prompt, buttons, title)));
}

const BuiltinDef kInteraction[] = {
    {"MsgBox", 1, 5, MsgBox},
};

}  // namespace

std::span<const BuiltinDef> InteractionFunctions() { return kInteraction; }

}  // namespace vbs::builtins
