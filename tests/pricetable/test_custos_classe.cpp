#include <gtest/gtest.h>

#include "pricetable/CustosClasse.h"
#include "support/RaisedError.h"

namespace {

using vb::Currency;

Currency C(double valor) { return Currency::FromDouble(valor); }

// MP, PC, PVP of class k (1-based) from CustosClasse::Valores.
struct Classe {
    Currency mp, pc, pvp;
};
Classe DaClasse(const std::vector<Currency>& valores, int k) {
    return {valores.at(3 * (k - 1)), valores.at(3 * (k - 1) + 1), valores.at(3 * (k - 1) + 2)};
}

TEST(CustosClasse, AveragesOfTheSizeRowsOfAClass) {
    CustosClasse custos;
    custos.Define(1, 1, C(20), C(18));
    custos.Define(1, 2, C(30), C(27));
    const Classe c1 = DaClasse(custos.Valores(5, C(0)), 1);
    EXPECT_EQ(c1.pc, C(25.00));
    EXPECT_EQ(c1.mp, C(22.50));
    EXPECT_EQ(c1.pvp, C(25.00));
}

TEST(CustosClasse, ACostOfZeroOrBelowIsLeftOutOfBothAverages) {
    CustosClasse custos;
    custos.Define(2, 1, C(20), C(18));
    custos.Define(2, 2, C(0), C(50));
    custos.Define(2, 3, C(-4), C(-6));
    const Classe c2 = DaClasse(custos.Valores(5, C(0)), 2);
    EXPECT_EQ(c2.pc, C(20));
    EXPECT_EQ(c2.mp, C(18));
}

TEST(CustosClasse, RoundsHalvesToEven) {
    const struct {
        double media;
        double esperado;
    } casos[] = {{12.345, 12.34}, {12.355, 12.36}, {0.005, 0}};
    for (const auto& caso : casos) {
        CustosClasse custos;
        custos.Define(1, 1, C(caso.media), C(caso.media));
        const Classe c1 = DaClasse(custos.Valores(1, C(0)), 1);
        EXPECT_EQ(c1.pc, C(caso.esperado)) << caso.media;
        EXPECT_EQ(c1.mp, C(caso.esperado)) << caso.media;
    }
}

TEST(CustosClasse, AverageOfThreeRowsInFourDecimals) {
    CustosClasse custos;
    for (int k = 1; k <= 3; ++k) custos.Define(3, k, C(k == 3 ? 10.01 : 10), C(1));
    EXPECT_EQ(DaClasse(custos.Valores(5, C(0)), 3).pc, C(10.00));  // 10.0033 to two decimals
}

TEST(CustosClasse, SalePricesByTheMargin) {
    const struct {
        double margem;
        double pvp;
    } casos[] = {{25, 13.33}, {0, 10.00}, {50, 20.00}, {-10, 9.09}};
    for (const auto& caso : casos) {
        CustosClasse custos;
        custos.Define(1, 1, C(10), C(8));
        EXPECT_EQ(DaClasse(custos.Valores(5, C(caso.margem)), 1).pvp, C(caso.pvp)) << caso.margem;
    }
}

TEST(CustosClasse, ClassZeroAndClassesSixToTenReachNoValue) {
    CustosClasse custos;
    custos.Define(0, 1, C(99), C(99));
    for (int c = 6; c <= 10; ++c) custos.Define(c, c, C(50), C(40));
    const std::vector<Currency> valores = custos.Valores(5, C(25));
    ASSERT_EQ(valores.size(), 15u);
    for (const Currency& valor : valores) EXPECT_EQ(valor, Currency());
    // Classes 6 to 10 are averaged all the same: asked for, they are there.
    EXPECT_EQ(DaClasse(custos.Valores(10, C(0)), 8).pc, C(50));
}

TEST(CustosClasse, AClassWithoutPricedRowsGivesZerosAndNoDivision) {
    CustosClasse custos;
    const std::vector<Currency> valores = custos.Valores(5, C(100));  // margin 100 is never divided by
    for (const Currency& valor : valores) EXPECT_EQ(valor, Currency());
}

TEST(CustosClasse, AMarginOfOneHundredIsADivisionByZero) {
    CustosClasse custos;
    custos.Define(4, 1, C(10), C(8));
    EXPECT_EQ(RaisedNumber([&] { custos.Valores(5, C(100)); }), vb::ErrDivisionByZero);
}

TEST(CustosClasse, CellsOutsideTheTables) {
    CustosClasse custos;
    EXPECT_EQ(RaisedNumber([&] { custos.Define(11, 1, C(1), C(1)); }), vb::ErrSubscriptOutOfRange);
    EXPECT_EQ(RaisedNumber([&] { custos.Define(1, 51, C(1), C(1)); }), vb::ErrSubscriptOutOfRange);
    EXPECT_EQ(RaisedNumber([&] { custos.Define(-1, 1, C(1), C(1)); }), vb::ErrSubscriptOutOfRange);
    EXPECT_EQ(RaisedNumber([&] { custos.Valores(11, C(0)); }), vb::ErrSubscriptOutOfRange);
    custos.Define(10, 50, C(1), C(1));
    custos.Limpa();
    EXPECT_EQ(custos.CustoPC(10, 50), Currency());
}

TEST(CustosClasse, TablesClearedForMoreSizeRowsTakeThemAll) {
    CustosClasse custos;
    custos.Limpa(60);
    custos.Define(1, 1, C(20), C(18));
    custos.Define(1, 60, C(30), C(27));
    EXPECT_EQ(DaClasse(custos.Valores(5, C(0)), 1).pc, C(25.00));
    EXPECT_EQ(RaisedNumber([&] { custos.Define(1, 61, C(1), C(1)); }), vb::ErrSubscriptOutOfRange);
    custos.Limpa(10);  // never fewer than 50
    custos.Define(1, 50, C(1), C(1));
    EXPECT_EQ(custos.CustoPC(1, 50), C(1));
}

}  // namespace
