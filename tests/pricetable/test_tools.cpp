#include <gtest/gtest.h>

#include "../runtime/LocaleGuard.h"
#include "pricetable/Tools.h"
#include "runtime/UiServices.h"

namespace {

using vb::Currency;

TEST(ValorMoeda, NullTextEmptyTextAndOverflowGiveZero) {
    LocaleGuard locale(LocaleGuard::English());
    EXPECT_EQ(Tools::ValorMoeda(vb::Variant::Null()), Currency());
    EXPECT_EQ(Tools::ValorMoeda(vb::Variant("abc")), Currency());
    EXPECT_EQ(Tools::ValorMoeda(vb::Variant("")), Currency());
    EXPECT_EQ(Tools::ValorMoeda(vb::Variant(1e300)), Currency());
    EXPECT_EQ(Tools::ValorMoeda(vb::Variant("1E+20")), Currency());
}

TEST(ValorMoeda, NumbersAndNumericTextsByTheLocale) {
    {
        LocaleGuard locale(LocaleGuard::English());
        EXPECT_EQ(Tools::ValorMoeda(vb::Variant("12.5")), Currency::FromUnits(125000));
        EXPECT_EQ(Tools::ValorMoeda(vb::Variant(2.00005)), Currency::FromUnits(20000));  // halves to even
        EXPECT_EQ(Tools::ValorMoeda(vb::Variant(int32_t{-3})), Currency::FromUnits(-30000));
    }
    LocaleGuard locale(LocaleGuard::Portuguese());
    EXPECT_EQ(Tools::ValorMoeda(vb::Variant("12,5")), Currency::FromUnits(125000));
}

TEST(Mensagem, TheFourKindsWithTheirFlagsAndResults) {
    vb::ScopedRecordingUi ui;
    ui.buttons = {vb::vbCancel, vb::vbYes};
    EXPECT_EQ(Tools::Mensagem("Grupo", "ignored", 1), 0);
    EXPECT_EQ(Tools::Mensagem("", "Não existe informação!", 2), 0);
    EXPECT_EQ(Tools::Mensagem("", "Continuar?", 3), vb::vbCancel);
    EXPECT_EQ(Tools::Mensagem("", "Gravar?", 4), vb::vbYes);
    ASSERT_EQ(ui.boxes.size(), 4u);
    const struct {
        QString text;
        int flags;
    } esperadas[] = {{"Campo obrigatório [Grupo].", 48},
                     {"Não existe informação!", 64},
                     {"Continuar?", 321},
                     {"Gravar?", 68}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(ui.boxes[i].text, esperadas[i].text);
        EXPECT_EQ(ui.boxes[i].flags, esperadas[i].flags);
        EXPECT_EQ(ui.boxes[i].title, "Informação");
    }
}

TEST(Mensagem, UnscriptedBoxesAnswerTheirDefaultButton) {
    vb::ScopedRecordingUi ui;
    EXPECT_EQ(Tools::Mensagem("", "Continuar?", 3), vb::vbCancel);
    EXPECT_EQ(Tools::Mensagem("", "Gravar?", 4), vb::vbYes);
}

TEST(Mensagem, OtherKindsShowNothing) {
    vb::ScopedRecordingUi ui;
    for (int16_t tipo : {int16_t{0}, int16_t{5}, int16_t{-1}}) EXPECT_EQ(Tools::Mensagem("a", "b", tipo), 0);
    EXPECT_TRUE(ui.boxes.empty());
}

TEST(EnviaTeclas, GoesThroughTheUiServices) {
    vb::ScopedRecordingUi ui;
    Tools::EnviaTeclas("{TAB}");
    EXPECT_EQ(ui.keys, QStringList{"{TAB}"});
}

}  // namespace
