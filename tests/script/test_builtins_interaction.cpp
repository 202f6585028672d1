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

TEST(BuiltinsInteraction, InputBoxAsksTheUiServicesAndCancelIsEmpty) {
    vb::ScopedRecordingUi ui;
    ui.typed.push_back(QStringLiteral("3,5"));
    ui.typed.push_back(std::nullopt);
    const Variant typed = Call("InputBox", {T("Largura?"), T("Porta"), T("2")});
    const Variant cancelled = Call("InputBox", {T("Altura?")});
    const Variant taken =
        Call("InputBox", {T("Q?"), Variant(vb::ErrorValue{static_cast<int32_t>(0x80020004)}), T("1")});
    EXPECT_EQ(typed, T("3,5"));
    EXPECT_TRUE(cancelled.IsEmpty());
    EXPECT_EQ(taken, T("1"));
    ASSERT_EQ(ui.inputs.size(), 3u);
    EXPECT_EQ(ui.inputs[0].prompt, QStringLiteral("Largura?"));
    EXPECT_EQ(ui.inputs[0].title, QStringLiteral("Porta"));
    EXPECT_EQ(ui.inputs[0].defaultText, QStringLiteral("2"));
    EXPECT_EQ(ui.inputs[1].title, QStringLiteral("VBScript"));
    EXPECT_EQ(ui.inputs[2].title, QStringLiteral("VBScript"));
}
