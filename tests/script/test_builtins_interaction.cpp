#include "ScriptTestSupport.h"
#include "runtime/UiServices.h"

using vb::Variant;

TEST(BuiltinsInteraction, MsgBoxAsksTheUiServices) {
    vb::RecordingUi ui;
    ui.buttons.push_back(vb::vbNo);
    vb::SetUi(&ui);
    const Variant answer = Call("MsgBox", {T("Continuar?"), L(vb::vbYesNo + vb::vbQuestion), T("Porta")});
    const Variant plain = Call("MsgBox", {D(1)});
    vb::SetUi(nullptr);
    EXPECT_EQ(answer, I(vb::vbNo));
    EXPECT_EQ(plain, I(vb::vbOK));
    ASSERT_EQ(ui.boxes.size(), 2u);
    EXPECT_EQ(ui.boxes[0].text, QStringLiteral("Continuar?"));
    EXPECT_EQ(ui.boxes[0].flags, vb::vbYesNo + vb::vbQuestion);
    EXPECT_EQ(ui.boxes[0].title, QStringLiteral("Porta"));
    EXPECT_EQ(ui.boxes[1].text, QStringLiteral("1"));
    EXPECT_EQ(ui.boxes[1].title, QStringLiteral("VBScript"));
}
