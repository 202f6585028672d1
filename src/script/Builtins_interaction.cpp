// MsgBox and InputBox, through the UI-services seam so that tests and headless runs answer them,
// and CreateObject and GetObject, which fail: COM objects do not exist here.
#include "runtime/UiServices.h"
#include "runtime/VbError.h"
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

// InputBox(prompt[, title[, default[, xpos, ypos[, helpfile, context]]]]): the text typed, Empty
// when the user cancels. Position and help are accepted and unused.
Variant InputBox(Args args) {
    const QString prompt = TextArg(args[0]);
    const QString title = IsMissing(args, 1) ? QStringLiteral("VBScript") : TextArg(args[1]);
    const QString initial = IsMissing(args, 2) ? QString() : TextArg(args[2]);
    const std::optional<QString> typed = vb::Ui().InputBox(prompt, title, initial);
    return typed ? Variant(*typed) : Variant();
}

// CreateObject(class[, server]) and GetObject([path][, class]).
Variant NoComponent(Args args) {
    const QString name = args.empty() || args[0].IsNull() ? QString() : TextArg(args[0]);
    const QString description = vb::StandardDescription(vb::ErrCannotCreateObject);
    vb::Raise(vb::ErrCannotCreateObject,
              name.isEmpty() ? description : description + QStringLiteral(": '") + name + u'\'');
}

const BuiltinDef kInteraction[] = {
    {"CreateObject", 1, 2, NoComponent},
    {"GetObject", 0, 2, NoComponent},
    {"InputBox", 1, 7, InputBox},
    {"MsgBox", 1, 5, MsgBox},
};

}  // namespace

std::span<const BuiltinDef> InteractionFunctions() { return kInteraction; }

}  // namespace vbs::builtins
