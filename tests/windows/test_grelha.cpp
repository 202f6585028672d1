// The price grid: its columns and amounts, Calcular, and the percentage edit of the sale prices.
#include <QHeaderView>
#include <QPushButton>
#include <QTest>

#include "GrelhaTeste.h"

namespace {

using tabela::MP;
using tabela::PC;
using tabela::PVP;

class Grelha : public GrelhaTeste {
  protected:
    void SetUp() override {
        GrelhaTeste::SetUp();
        ado::RecordsetRef rs = tabela::Nova();
        // PC_1..PC_4 10.00, 0, 12.34, 8.00; MP_2 20.00; PVP_5 99.99
        tabela::Linha(rs, "P100", "Porta seccional",
                      {9, 10, 1, 20, 0, 2, 11, 12.34, 3, 7, 8, 4, 5, 6, 99.99});
        tabela::Linha(rs, "P200", "Porta basculante",
                      {1234567.5, 12.3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
        Mostra(rs);
    }
    QString Texto(int row, int col) { return J().Grelha().Modelo().Texto(row, col); }
};

TEST_F(Grelha, ShowsTheTableWithItsCaptionsWidthsAndMask) {
    windows::GrelhaDados& g = J().Grelha();
    EXPECT_TRUE(g.isVisible());
    EXPECT_TRUE(J().btExcel().isEnabled());
    EXPECT_TRUE(J().btCalcular().isEnabled());
    EXPECT_TRUE(J().btMapa().isEnabled());
    ASSERT_EQ(g.model()->columnCount(), 17);
    EXPECT_EQ(g.model()->headerData(0, Qt::Horizontal).toString(), "Artigo");
    EXPECT_EQ(g.model()->headerData(1, Qt::Horizontal).toString(), "Designação");
    EXPECT_EQ(g.model()->headerData(MP(1), Qt::Horizontal).toString(), "MP_1");
    EXPECT_EQ(g.model()->headerData(PVP(5), Qt::Horizontal).toString(), "PVP_5");
    EXPECT_EQ(g.columnWidth(0), 80);
    EXPECT_EQ(g.columnWidth(1), 250);
    EXPECT_EQ(g.columnWidth(PC(3)), 73);
    EXPECT_EQ(Texto(0, 0), "P100");
    EXPECT_EQ(Texto(0, PC(3)), " 12.34");
    EXPECT_EQ(Texto(1, MP(1)), "1234 567.50");
    EXPECT_EQ(Texto(1, PVP(1)), " .00");
    EXPECT_TRUE(g.alternatingRowColors());
    EXPECT_EQ(g.palette().color(QPalette::Base), QColor(245, 245, 245));
    EXPECT_EQ(g.palette().color(QPalette::AlternateBase), QColor(248, 248, 255));
}

TEST_F(Grelha, CalcularRecomputesClassesOneToFourWithTheMargin) {
    Escreve(2, "25");
    Clica(J().btCalcular());
    EXPECT_EQ(Celula(0, PVP(1)), Moeda(13.33));
    EXPECT_EQ(Celula(0, PVP(2)), Moeda(0));
    EXPECT_EQ(Celula(0, PVP(3)), Moeda(16.45));
    EXPECT_EQ(Celula(0, PVP(4)), Moeda(10.67));
    EXPECT_EQ(Celula(0, PVP(5)), Moeda(99.99));
    EXPECT_EQ(Texto(0, PVP(3)), " 16.45");
    EXPECT_EQ(Foco(), &J().campo(2));
    EXPECT_EQ(J().rsValores, J().Grelha().DataSource());
}

TEST_F(Grelha, CalcularWithMarginZeroCopiesTheCosts) {
    Escreve(2, "0");
    Clica(J().btCalcular());
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(Celula(0, PVP(k)), Celula(0, PC(k))) << k;
    EXPECT_EQ(Celula(1, PVP(1)), Moeda(12.3));
}

TEST_F(Grelha, CalcularWithAnEmptyMarginReportsTheErrorAndChangesNothing) {
    Escreve(2, "");
    Clica(J().btCalcular());
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].flags, vb::vbCritical);
    EXPECT_EQ(Celula(0, PVP(1)), Moeda(1));
}

TEST_F(Grelha, CalcularWithAMarginOf100IsADivisionByZero) {
    Escreve(2, "100");
    Clica(J().btCalcular());
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].flags, vb::vbCritical);
    EXPECT_TRUE(ui.boxes[0].text.contains("Erro: 11")) << ui.boxes[0].text.toStdString();
    EXPECT_TRUE(J().btCalcular().isEnabled());
}

TEST_F(Grelha, APercentageInASalePriceCellRaisesTheMaterialsCost) {
    EscreveNaCelula(0, PVP(2), "30");
    EXPECT_TRUE(ui.boxes.empty());
    EXPECT_EQ(Celula(0, PVP(2)), Moeda(26));
    EXPECT_EQ(Texto(0, PVP(2)), " 26.00");
    EscreveNaCelula(0, PVP(1), "10");
    EXPECT_EQ(Celula(0, PVP(1)), Moeda(9.9));
    EscreveNaCelula(0, PVP(3), "12.5");
    EXPECT_EQ(Celula(0, PVP(3)), Moeda(12.38));  // 11 × 1.125 = 12.375, halves to even
}

TEST_F(Grelha, APercentageOfZeroOrLessOrNotANumberIsRefused) {
    for (const char* texto : {"0", "-5", "abc"}) {
        EscreveNaCelula(0, PVP(2), texto);
        ASSERT_EQ(ui.boxes.size(), 1u) << texto;
        EXPECT_EQ(ui.boxes[0].text, "Valor inválido!");
        EXPECT_EQ(ui.boxes[0].title, "Informação");
        EXPECT_EQ(Celula(0, PVP(2)), Moeda(2)) << texto;
        ui.boxes.clear();
    }
}

TEST_F(Grelha, APriceBeyondTheMoneyRangeIsReportedAndRefused) {
    EscreveNaCelula(1, PVP(1), "1E+12");  // 1234567.50 raised by 10^12 %
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].flags, vb::vbCritical);
    EXPECT_EQ(Celula(1, PVP(1)), Moeda(0));
    EscreveNaCelula(0, PVP(2), "30");  // the grid takes edits again
    EXPECT_EQ(Celula(0, PVP(2)), Moeda(26));
}

TEST_F(Grelha, AnEmptiedSalePriceCellIsRefused) {
    EscreveNaCelula(0, PVP(3), "");
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, "Campo obrigatório!");
    EXPECT_EQ(Celula(0, PVP(3)), Moeda(3));
}

TEST_F(Grelha, OtherCellsTakeTheirEditsUnchecked) {
    EscreveNaCelula(0, PVP(4), "7");
    EscreveNaCelula(0, PVP(5), "0");
    EscreveNaCelula(0, PC(1), "15");
    EscreveNaCelula(0, 1, "Outro nome");
    EXPECT_TRUE(ui.boxes.empty());
    EXPECT_EQ(Celula(0, PVP(4)), Moeda(7));
    EXPECT_EQ(Celula(0, PVP(5)), Moeda(0));
    EXPECT_EQ(Celula(0, PC(1)), Moeda(15));
    EXPECT_EQ(Celula(0, 1), vb::Variant("Outro nome"));
    J().rsValores->MoveFirst();
    EXPECT_EQ(J().rsValores->Value("PC_1"), Moeda(15));  // the grid passes its cells on to the recordset
}

}  // namespace
