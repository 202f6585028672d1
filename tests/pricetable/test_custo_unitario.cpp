#include <gtest/gtest.h>

#include "BaseTeste.h"
#include "pricetable/CustoUnitario.h"
#include "pricetable/Tools.h"
#include "runtime/Conversions.h"
#include "support/RaisedError.h"

namespace {

using vb::Currency;

class CustoUnitarioTest : public ::testing::Test {
  protected:
    CustoUnitario De(double stDisp, double vlrExist, double ultPrCom) {
        const QString codigo = QStringLiteral("A%1").arg(++mArtigos);
        base.Artigo(codigo, stDisp, vlrExist, ultPrCom);
        Tools::LerArtigo(base.bd(), rs, codigo);
        return CustoUnitario::DoArtigo(*rs);
    }
    BaseTeste base;
    ado::RecordsetRef rs;
    int mArtigos = 0;
};

TEST_F(CustoUnitarioTest, LastPurchasePriceWithoutStock) {
    const CustoUnitario zero = De(0, 99, 12.5);
    EXPECT_TRUE(zero.EhMoeda());
    EXPECT_EQ(zero.Valor(), 12.5);
    EXPECT_EQ(De(-3, 99, 12.5).Valor(), 12.5);
    EXPECT_EQ(De(0, 0, 1.23456).Moeda(), Currency::FromUnits(12346));  // four decimals, halves to even
}

TEST_F(CustoUnitarioTest, StockValueOverStockUnrounded) {
    const CustoUnitario custo = De(4, 10, 99);
    EXPECT_FALSE(custo.EhMoeda());
    EXPECT_EQ(custo.Valor(), 2.5);
    EXPECT_DOUBLE_EQ(De(3, 10, 0).Valor(), 10.0 / 3);
    EXPECT_EQ(De(3, 10, 0).Moeda(), Currency::FromUnits(33333));
}

TEST_F(CustoUnitarioTest, AStockThatRoundsToZeroIsADivisionByZero) {
    EXPECT_EQ(RaisedNumber([&] { De(0.00004, 10, 0); }), vb::ErrDivisionByZero);
}

TEST_F(CustoUnitarioTest, NullValuesWhereTheRuleUsesThem) {
    base.bd().Executa(
        QStringLiteral("INSERT INTO Artigos (Codigo, StDisp, VlrExist, UltPrCom) VALUES "
                       "('N1', NULL, 1, 1), ('N2', 0, 1, NULL), ('N3', 2, NULL, 1), ('N4', 0, NULL, 5)"));
    for (const char* codigo : {"N1", "N2", "N3"}) {
        Tools::LerArtigo(base.bd(), rs, QString::fromLatin1(codigo));
        EXPECT_EQ(RaisedNumber([&] { CustoUnitario::DoArtigo(*rs); }), vb::ErrInvalidUseOfNull) << codigo;
    }
    Tools::LerArtigo(base.bd(), rs, QStringLiteral("N4"));
    EXPECT_EQ(CustoUnitario::DoArtigo(*rs).Valor(), 5);
}

TEST_F(CustoUnitarioTest, AddingFixedPointAndDoubleProducts) {
    // Fixed point: 1 + 3 × 0.3333.
    const CustoUnitario fixo = CustoUnitario::EmMoeda(Currency::FromUnits(3333));
    EXPECT_EQ(fixo.SomaA(Currency::FromUnits(10000), Currency::FromUnits(30000)), Currency::FromUnits(19999));
    // Double: 10 / 3 × 3 = 10 exactly after rounding the sum to four decimals.
    const CustoUnitario real = CustoUnitario::EmReal(10.0 / 3);
    EXPECT_EQ(real.SomaA(Currency(), Currency::FromUnits(30000)), Currency::FromUnits(100000));
}

TEST(LerArtigo, FindsAnArticleByCodeAsAParameter) {
    BaseTeste base;
    base.Artigo(QStringLiteral("O'BRIEN"), 1, 2, 3);
    ado::RecordsetRef rs;
    Tools::LerArtigo(base.bd(), rs, QStringLiteral("O'BRIEN"));
    ASSERT_EQ(rs->RecordCount(), 1);
    EXPECT_EQ(vb::CStr(rs->Value(QStringLiteral("Codigo"))), "O'BRIEN");
    Tools::LerArtigo(base.bd(), rs, QStringLiteral("NINGUEM"));
    EXPECT_EQ(rs->RecordCount(), 0);
}

}  // namespace
