// The price table's layout: the positions of its amounts, the columns of the percentage edit, the
// grid's columns over the fields, and the margin's reading.
#include <gtest/gtest.h>

#include "pricetable/PriceTableLayout.h"
#include "runtime/LocaleGuard.h"
#include "support/RaisedError.h"

namespace {

using namespace PriceTableLayout;

TEST(PriceTableLayout, TheAmountsOfClassKLieAtThreeKMinusOneToThreeKPlusOne) {
    const ado::RecordsetRef rs = CriaRs(kClasses);
    ASSERT_EQ(rs->Fields().Count(), 2 + 3 * kClasses);
    for (int k = 1; k <= kClasses; ++k) {
        const struct {
            Valor valor;
            int coluna;
        } casos[] = {{Valor::MP, 3 * k - 1}, {Valor::PC, 3 * k}, {Valor::PVP, 3 * k + 1}};
        for (const auto& caso : casos) {
            EXPECT_EQ(Coluna(caso.valor, k), caso.coluna);
            EXPECT_EQ(rs->Fields().Item(caso.coluna).Name(), Campo(caso.valor, k));
        }
    }
    EXPECT_EQ(Campo(Valor::PVP, 5), QStringLiteral("PVP_5"));
}

TEST(PriceTableLayout, OnlyTheSalePricesOfClassesOneToThreeTakeAPercentage) {
    for (int coluna = 0; coluna < 2 + 3 * kClasses; ++coluna) {
        const int esperada = coluna == 4 ? 1 : coluna == 7 ? 2 : coluna == 10 ? 3 : 0;
        EXPECT_EQ(ClasseComPercentagem(coluna), esperada) << coluna;
    }
}

TEST(PriceTableLayout, TheGridHasAColumnForEveryFieldInTheFieldsOrder) {
    const ado::RecordsetRef rs = CriaRs(kClasses);
    const ColunasGrelha colunas = Colunas(kClasses);
    ASSERT_EQ(static_cast<int>(colunas.size()), rs->Fields().Count());
    for (int c = 0; c < rs->Fields().Count(); ++c) {
        EXPECT_EQ(colunas[static_cast<size_t>(c)].campo, rs->Fields().Item(c).Name());
        EXPECT_EQ(colunas[static_cast<size_t>(c)].formato.isEmpty(), c < 2) << c;
    }
    EXPECT_EQ(colunas[1].caption, QStringLiteral("Designação"));
}

TEST(PriceTableLayout, TheBuildsMarginIsTwentyFiveForAnEmptyField) {
    LocaleGuard idioma(LocaleGuard::English());
    EXPECT_EQ(MargemInicial(), QStringLiteral("25"));
    EXPECT_EQ(MargemConstrucao(QString()), vb::Currency::FromInteger(25));
    EXPECT_EQ(MargemConstrucao(MargemInicial()), vb::Currency::FromInteger(25));
    EXPECT_EQ(MargemConstrucao(QStringLiteral("12.5")), vb::Currency::FromDouble(12.5));
    EXPECT_EQ(RaisedNumber([] { Margem(QString()); }), vb::ErrTypeMismatch);
    EXPECT_EQ(RaisedNumber([] { Margem(QStringLiteral("abc")); }), vb::ErrTypeMismatch);
}

TEST(PriceTableLayout, TheSalePriceRoundsTheCostFirstAndAMarginOfOneHundredIsRefused) {
    const struct {
        double custo, margem, pvp;
    } casos[] = {{10, 25, 13.33}, {12.345, 0, 12.34}, {12.355, 0, 12.36}, {10, -10, 9.09}, {0, 25, 0}};
    for (const auto& caso : casos)
        EXPECT_EQ(PrecoVenda(vb::Currency::FromDouble(caso.custo), vb::Currency::FromDouble(caso.margem)),
                  vb::Currency::FromDouble(caso.pvp))
            << caso.custo << " " << caso.margem;
    EXPECT_EQ(RaisedNumber([] { PrecoVenda(vb::Currency(), vb::Currency::FromInteger(100)); }),
              vb::ErrDivisionByZero);
}

}  // namespace
