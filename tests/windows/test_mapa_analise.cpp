// The analysis map's window: its load with an empty and a full price table, the grid's columns,
// the title labels, Sair, and its opening from the main window's Análise button.
#include <QHeaderView>
#include <QLabel>

#include "MapaTeste.h"
#include "pricetable/Twips.h"
#include "runtime/Conversions.h"

namespace {

using windows::frmMapaAnalise;

// Adds nothing to MapaTeste; it only gives these tests a suite name of their own. The helpers that
// open the window, click and record message boxes come from the base fixture.
class MapaAnalise : public MapaTeste {};

TEST_F(MapaAnalise, TheWindowAsDesigned) {
    frmMapaAnalise& m = Abre(Tabela(1));
    EXPECT_EQ(m.windowTitle(), QStringLiteral("Mapa Análise"));
    // The design measures are in twips, so the expected size goes through a conversion to pixels
    // and isn't written as a fixed pixel count.
    EXPECT_EQ(m.size(), QSize(Pixels(17340), Pixels(9015)));
    EXPECT_EQ(m.palette().color(QPalette::Window), QColor(196, 218, 250));
    EXPECT_FALSE(m.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(m.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(m.Grelha().geometry(), TwipRect(120, 1680, 17100, 6660));
    EXPECT_EQ(m.btSair().text(), QStringLiteral("&Sair"));
    EXPECT_EQ(m.btSair().toolTip(), QStringLiteral("Abandonar a opção."));
    EXPECT_EQ(m.btExcel().text(), QStringLiteral("&Excel"));
    EXPECT_EQ(m.btExcel().toolTip(), QStringLiteral("Excel."));
    EXPECT_EQ(m.btImp().text(), QStringLiteral("&Imprimir"));
    EXPECT_EQ(m.btImp().toolTip(), QStringLiteral("Imprimir"));
    EXPECT_EQ(m.btImp().geometry(), TwipRect(120, 8520, 1095, 360));
    // The viewer exists from the start but stays hidden until Imprimir is pressed.
    EXPECT_FALSE(m.Visualizador().isVisible());
    EXPECT_EQ(m.piclogo().pixmap().size(), QSize(114, 114));
    EXPECT_TRUE(m.Titulo(0).font().bold());
}

TEST_F(MapaAnalise, AFullTableShowsTheAnalysisRowsWithTheirColumns) {
    ado::RecordsetRef rs = tabela::Nova();
    // Zero prices are left out of the averages: the cost is (10 + 12.5) / 2 = 11.25 and the
    // calculated price (12 + 15) / 2 = 13.50, a difference of 2.25.
    tabela::Linha(rs, "PS100", "Porta seccional", {0, 10, 12, 0, 0, 0, 0, 12.5, 15, 0, 0, 0, 0, 0, 0});
    tabela::Linha(rs, "PS200", "Porta basculante", {0, 20, 26, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    // Both codes start with PS100 and count for that row: (10 + 20) / 2 = 15.00 as table price.
    // The deviation is 13.50 - 15.00 = -1.50, which is -10% of 15.00.
    ArtigoErp("PS100-2000", 10);
    ArtigoErp("PS100-3000", 20);
    frmMapaAnalise& m = Abre(rs);
    EXPECT_TRUE(ui.boxes.empty());
    EXPECT_TRUE(rs->Eof());  // the main window's own table, left after its last row
    windows::GrelhaDados& g = m.Grelha();
    ASSERT_TRUE(g.isVisible());
    // The grid is bound to the analysis recordset, not to the price table passed to Abre.
    EXPECT_EQ(g.DataSource(), m.rsAnalise());
    ASSERT_EQ(g.Rows(), 2);
    const QStringList captions{"Artigo",     "Designação", "Custo Ind.", "Mrg. %", "Mrg.Valor",
                               "Venda Calc", "Venda Tab.", "Dsv. Valor", "Dsv. %"};
    ASSERT_EQ(g.Modelo().columnCount(), 9);
    for (int col = 0; col < 9; ++col) {
        EXPECT_EQ(g.Modelo().Caption(col), captions[col]);
        EXPECT_EQ(g.Modelo().Largura(col), col == 0 ? 1200 : col == 1 ? 5000 : 1500) << col;
        EXPECT_EQ(g.Modelo().Formato(col), col < 2 ? QString() : QStringLiteral("### ###.00")) << col;
    }
    // The margin of 25.00 isn't worked out from the row, where 2.25 over 11.25 would give 20%. The
    // blank inside the format stays even without thousands, giving " 11.25", and a minus sign goes
    // before it, giving "- 1.50".
    const QStringList primeira{"PS100",  "Porta seccional", " 11.25", " 25.00", " 2.25",
                               " 13.50", " 15.00",          "- 1.50", "- 10.00"};
    for (int col = 0; col < 9; ++col)
        EXPECT_EQ(g.Modelo().Texto(0, col).toStdString(), primeira[col].toStdString()) << col;
    // PS200 has no matching article, so its table price is zero. The percentage deviation is then
    // zero too, with no division by that price, and the format's # signs print no digit before the
    // point.
    EXPECT_EQ(g.Modelo().Texto(1, 6), QStringLiteral(" .00"));
    EXPECT_EQ(g.Modelo().Texto(1, 8), QStringLiteral(" .00"));
    EXPECT_EQ(m.Titulo(0).text(), QStringLiteral("Portas"));
    EXPECT_EQ(m.Titulo(1).text(), QStringLiteral("Seccionais"));
    EXPECT_EQ(m.Titulo(2).text(), QStringLiteral("Residenciais"));
}

TEST_F(MapaAnalise, TheGridHasThePriceGridsLook) {
    Mostra(Tabela(1));
    frmMapaAnalise& m = Abre(Tabela(1));
    const windows::GrelhaDados& precos = J().Grelha();
    const windows::GrelhaDados& analise = m.Grelha();
    for (const windows::GrelhaDados* g : {&precos, &analise}) {
        EXPECT_EQ(g->font().family(), QStringLiteral("Verdana"));
        EXPECT_EQ(g->font().pointSizeF(), 8.0);
        EXPECT_EQ(g->horizontalHeader()->font().family(), QStringLiteral("Verdana"));
        EXPECT_EQ(g->horizontalHeader()->font().pointSizeF(), 8.0);
        EXPECT_TRUE(g->alternatingRowColors());
        EXPECT_EQ(g->palette().color(QPalette::Base), QColor(245, 245, 245));
        EXPECT_EQ(g->palette().color(QPalette::AlternateBase), QColor(248, 248, 255));
    }
}

TEST_F(MapaAnalise, AnEmptyTableSaysSoAndLeavesTheGridHidden) {
    frmMapaAnalise& m = Abre(tabela::Nova(), "", "Fam", "");
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, QStringLiteral("Não existe informação!"));
    EXPECT_EQ(ui.boxes[0].title, QStringLiteral("Informação"));
    EXPECT_FALSE(m.Grelha().isVisible());
    // The recordset is still created for an empty table, with no rows in it.
    EXPECT_EQ(m.rsAnalise()->RecordCount(), 0);
    EXPECT_EQ(m.Titulo(0).text(), QString());
    EXPECT_EQ(m.Titulo(1).text(), QStringLiteral("Fam"));
    EXPECT_EQ(m.Titulo(2).text(), QString());
    // Both buttons stay enabled with no rows; the print and workbook tests rely on pressing them
    // in this state.
    EXPECT_TRUE(m.btImp().isEnabled());
    EXPECT_TRUE(m.btExcel().isEnabled());
}

TEST_F(MapaAnalise, SairClosesTheWindow) {
    frmMapaAnalise& m = Abre(Tabela(1));
    Clica(m.btSair());
    EXPECT_FALSE(m.isVisible());
}

TEST_F(MapaAnalise, AnaliseOpensTheMapModallyOnTheMainWindowsTable) {
    ado::RecordsetRef rs = Tabela(3);
    Mostra(rs);
    J().Tit(0).setText("Grupo A");
    J().campo(2).Valor("30");
    // Starts at -1, a count no grid can give, so the test fails if the dialog handler never
    // reaches the map.
    int linhas = -1;
    QString grupo, margem;
    bool modal = false;
    // The handler is set before the click because the map is modal and holds the click until it
    // closes. The values are copied out while the map is open and checked afterwards.
    NoDialogo([&](QWidget* dialogo) {
        auto* m = qobject_cast<frmMapaAnalise*>(dialogo);
        ASSERT_NE(m, nullptr);
        modal = m->isModal();
        linhas = m->Grelha().Rows();
        grupo = m->Titulo(0).text();
        margem = m->Grelha().Modelo().Texto(0, 3);
        // Closes the map from inside the handler; without it the modal window would stay open and
        // the test couldn't go on.
        QTest::mouseClick(&m->btSair(), Qt::LeftButton);
    });
    Clica(J().btMapa());
    EXPECT_TRUE(modal);
    EXPECT_EQ(linhas, 3);
    EXPECT_EQ(grupo, QStringLiteral("Grupo A"));
    EXPECT_EQ(margem, QStringLiteral(" 30.00"));
    EXPECT_TRUE(rs->Eof());
    EXPECT_EQ(J().Grelha().Rows(), 3);
}

TEST_F(MapaAnalise, AFailingQueryDuringTheLoadIsReportedAndNoMapOpens) {
    Mostra(Tabela(2));
    // Removing the table makes a query of the map's load fail, while the main window already has
    // its rows.
    Executa("DROP TABLE Artigos");
    bool aberto = false;
    NoDialogo([&](QWidget* dialogo) {
        aberto = qobject_cast<frmMapaAnalise*>(dialogo) != nullptr;
        // Only reached if a map opens against expectation; closing it lets the test fail at the
        // check below and not hang.
        if (aberto) dialogo->close();
    });
    Clica(J().btMapa());
    Processa();
    EXPECT_FALSE(aberto);
    ASSERT_EQ(ui.boxes.size(), 1u);
    // Only the critical bits are compared, so other flags in the same value don't affect the
    // check.
    EXPECT_EQ(ui.boxes[0].flags & vb::vbCritical, vb::vbCritical);
}

}  // namespace
