// The analysis map on the program's own demo catalogue, as a user reaches it: a table built in the
// main window, the map opened from Análise, previewed, printed to PDF, and written to a workbook.
#include <QFile>

#include "FicheirosSaida.h"
#include "MapaTeste.h"
#include "runtime/Conversions.h"

namespace {

using windows::frmMapaAnalise;

using MapaDemo = MapaDemoTeste;

// The handler given to NoDialogo does all the work inside the modal map and copies results to
// locals. They are checked only after the click on Análise returns, when the map has closed.
TEST_F(MapaDemo, ATableOfTheDemoIsAnalysedPrintedAndWrittenToAWorkbook) {
    EscreveESai(0, "PSEC");
    EscreveESai(1, "RES");
    EscreveESai(3, "LIS");
    Clica(J().btAtual());
    ASSERT_TRUE(J().btMapa().isEnabled());
    const int artigos = J().Grelha().Rows();
    // Guards the later comparison: with no rows in the main window, an equal count in the map
    // would prove nothing.
    ASSERT_GT(artigos, 0);
    const QString pdf = saida.filePath("mapa.pdf");
    const QString livro = saida.filePath("mapa.xlsx");
    int linhas = -1, comPrecoTabela = 0;
    bool previsao = false, grelhaDeVolta = false;
    NoDialogo([&](QWidget* dialogo) {
        auto* m = qobject_cast<frmMapaAnalise*>(dialogo);
        // Leaves the handler if another dialog appears; linhas then stays at -1 and the comparison
        // with artigos fails.
        if (m == nullptr) return;
        linhas = m->Grelha().Rows();
        for (int row = 0; row < linhas; ++row)
            if (vb::CCur(m->Grelha().Cell(row, 6)) > vb::Currency()) ++comPrecoTabela;
        QTest::mouseClick(&m->btImp(), Qt::LeftButton);
        previsao = m->Visualizador().isVisible() && m->Visualizador().NumeroPaginas() >= 1;
        ImprimePdf(m->Visualizador(), pdf);
        // The second press goes back from the preview to the grid. It must come before the Excel
        // click, because that button is disabled while the preview is shown.
        QTest::mouseClick(&m->btImp(), Qt::LeftButton);
        grelhaDeVolta = m->Grelha().isVisible();
        ui.fileNames = {livro};
        QTest::mouseClick(&m->btExcel(), Qt::LeftButton);
        QTest::mouseClick(&m->btSair(), Qt::LeftButton);
    });
    Clica(J().btMapa());
    EXPECT_EQ(linhas, artigos);
    EXPECT_GT(comPrecoTabela, 0);
    EXPECT_TRUE(previsao);
    EXPECT_TRUE(grelhaDeVolta);
    const QString texto = TextoPdf(pdf);
    EXPECT_TRUE(texto.contains(QStringLiteral("Sub Família: Painel liso"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Página: 1 de ")));
    EXPECT_TRUE(QFile::exists(livro));
    EXPECT_EQ(ui.openedDocuments, QStringList{livro});
    EXPECT_TRUE(ui.boxes.empty());
}

}  // namespace
