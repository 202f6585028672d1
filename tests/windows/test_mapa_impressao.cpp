// The analysis map's print preview: the switch between the grid and the preview, the viewer's
// toolbar, the print dialog, and the pages read back from a PDF printed from the preview's document.
#include <QAction>
#include <QDate>
#include <QLabel>
#include <QPrintDialog>

#include "FicheirosSaida.h"
#include "MapaTeste.h"
#include "pricetable/mod_main.h"

namespace {

using windows::frmMapaAnalise;
using windows::VisualizadorRelatorio;

// The two Espera helpers describe the window's two states, which exclude each other: preview or
// grid. The tests press Imprimir and check which one they land in.
class MapaImpressao : public MapaTeste {
  protected:
    // The preview's pages printed to a PDF file; the text of each page.
    QStringList PaginasPdf(const VisualizadorRelatorio& v) {
        const QString ficheiro = saida.filePath(QStringLiteral("mapa.pdf"));
        ImprimePdf(v, ficheiro);
        const QString info = Corre(QStringLiteral("pdfinfo"), {ficheiro});
        // Takes the text after "Pages:", trims it and keeps its first line, so "Pages:   3"
        // followed by other lines gives 3. Without that label the result is 0 and the list comes
        // back empty, which is why callers assert its size before indexing.
        const int paginas = info.section(QStringLiteral("Pages:"), 1).trimmed().section(u'\n', 0, 0).toInt();
        QStringList textos;
        // PDF pages count from 1. Giving the same number as first and last page extracts one page
        // at a time, so the text at index 0 belongs to page 1.
        for (int p = 1; p <= paginas; ++p)
            textos << TextoPdf(ficheiro, {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(p),
                                          QStringLiteral("-l"), QString::number(p)});
        return textos;
    }

    static void EsperaPreview(frmMapaAnalise& m) {
        EXPECT_TRUE(m.Visualizador().isVisible());
        EXPECT_FALSE(m.Grelha().isVisible());
        EXPECT_EQ(m.btImp().text(), QStringLiteral("Grelha"));
        EXPECT_FALSE(m.btExcel().isEnabled());
    }

    static void EsperaGrelha(frmMapaAnalise& m) {
        EXPECT_FALSE(m.Visualizador().isVisible());
        EXPECT_TRUE(m.Grelha().isVisible());
        // The caption names the view the next press leads to. After a return from the preview it
        // has no "&", unlike the "&Imprimir" the window opens with.
        EXPECT_EQ(m.btImp().text(), QStringLiteral("Imprimir"));
        EXPECT_TRUE(m.btExcel().isEnabled());
        // Leaving the preview also takes the document away from the viewer, so a later press has
        // to supply one again.
        EXPECT_EQ(m.Visualizador().Documento(), nullptr);
    }
};

TEST_F(MapaImpressao, ImprimirSwitchesBetweenTheGridAndThePreviewInItsPlace) {
    frmMapaAnalise& m = Abre(Tabela(3));
    Clica(m.btImp());
    EsperaPreview(m);
    EXPECT_EQ(m.Visualizador().geometry(), m.Grelha().geometry());
    EXPECT_EQ(m.Visualizador().NumeroPaginas(), 1);
    Clica(m.btImp());
    EsperaGrelha(m);
    // The third press shows that the preview can be opened again after its document was dropped.
    Clica(m.btImp());
    EsperaPreview(m);
}

TEST_F(MapaImpressao, WithNoRowsTheFirstPressShowsTheGridAndTheSecondThePreview) {
    // With no rows the grid starts hidden, so the first press finds neither view on screen and
    // shows the grid. Only the second press reaches the preview.
    frmMapaAnalise& m = Abre(tabela::Nova());
    Clica(m.btImp());
    EsperaGrelha(m);
    Clica(m.btImp());
    EsperaPreview(m);
    EXPECT_EQ(m.Visualizador().NumeroPaginas(), 1);
}

TEST_F(MapaImpressao, TheViewersToolbarCarriesTheMapsTexts) {
    frmMapaAnalise& m = Abre(Tabela(1));
    Clica(m.btImp());
    VisualizadorRelatorio& v = m.Visualizador();
    // The first two tools are hidden, not removed, so the others keep their places and Imprimir is
    // still at 2.
    EXPECT_FALSE(v.Tool(0).isVisible());
    EXPECT_FALSE(v.Tool(1).isVisible());
    EXPECT_EQ(v.Tool(2).text(), QStringLiteral("&Imprimir..."));
    const std::pair<int, const char*> dicas[] = {
        {2, "Imprimir"},          {4, "Copiar"},    {6, "Procurar"},  {8, "Página Simples"},
        {9, "Páginas Múltiplas"}, {11, "Diminuir"}, {12, "Aumentar"}, {15, "Página anterior"},
        {16, "Página seguinte"},  {19, "Avançar"},  {20, "Recuar"}};
    for (const auto& [tool, dica] : dicas) EXPECT_EQ(v.Tool(tool).toolTip(), QString::fromUtf8(dica)) << tool;
    EXPECT_EQ(v.Tool(19).text(), QStringLiteral("Avançar"));
    EXPECT_EQ(v.Tool(20).text(), QStringLiteral("Recuar"));
}

TEST_F(MapaImpressao, ThePrintToolOpensTheSystemsPrintDialog) {
    frmMapaAnalise& m = Abre(Tabela(1));
    Clica(m.btImp());
    bool dialogo = false;
    // Set before the trigger, since the print dialog holds that call until it is closed. Whatever
    // dialog appears is closed, so a wrong one fails the check and doesn't block the test.
    NoDialogo([&](QWidget* w) {
        auto* d = qobject_cast<QPrintDialog*>(w);
        dialogo = d != nullptr;
        if (w != nullptr) w->close();
    });
    m.Visualizador().Tool(VisualizadorRelatorio::Imprimir).trigger();
    EXPECT_TRUE(dialogo);
}

TEST_F(MapaImpressao, EveryPageCarriesTheHeaderTheCaptionsAndItsPageNumber) {
    // 70 rows don't fit on one page, so the header, captions and numbering are checked on later
    // pages as well.
    frmMapaAnalise& m = Abre(Tabela(70));
    Clica(m.btImp());
    const QStringList paginas = PaginasPdf(m.Visualizador());
    ASSERT_GE(paginas.size(), 2);
    EXPECT_EQ(paginas.size(), m.Visualizador().NumeroPaginas());
    const QString data = QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy"));
    int linhas = 0;
    for (int p = 0; p < paginas.size(); ++p) {
        const QString& texto = paginas[p];
        for (const QString& esperado :
             {QStringLiteral("Análise Preços de Venda"), QStringLiteral("Grupo: Portas"),
              QStringLiteral("Família: Seccionais"), QStringLiteral("Sub Família: Residenciais"),
              QStringLiteral("Data: ") + data, QStringLiteral("Mrg.Valor"), QStringLiteral("Designação"),
              QStringLiteral("Dsv. %"), QStringLiteral("Página: %1 de %2").arg(p + 1).arg(paginas.size())})
            EXPECT_TRUE(texto.contains(esperado)) << "page " << p + 1 << ": " << esperado.toStdString();
        // The trailing space matters: it matches each row's description but not the title
        // "Portas". The sum over the pages would show a row lost or repeated at a page break.
        linhas += static_cast<int>(texto.count(QStringLiteral("Porta ")));
    }
    EXPECT_EQ(linhas, 70);  // every row once
    EXPECT_TRUE(paginas[0].contains(QStringLiteral("P0001")));
    EXPECT_TRUE(paginas.back().contains(QStringLiteral("P0070")));
    EXPECT_TRUE(paginas[0].contains(QStringLiteral("11.25")) || paginas[0].contains(QStringLiteral("10.00")));
}

TEST_F(MapaImpressao, AsManyPagesAsTheRowsNeed) {
    std::vector<int> contagens;
    for (int n : {0, 1, 20, 60, 140}) {
        frmMapaAnalise& m = Abre(Tabela(n));
        // An empty table needs one press more, because its first press only shows the grid.
        if (n == 0) Clica(m.btImp());
        Clica(m.btImp());
        contagens.push_back(m.Visualizador().NumeroPaginas());
    }
    EXPECT_EQ(contagens[0], 1);
    EXPECT_EQ(contagens[1], 1);
    // Only 20 against 140 rows must differ strictly. The neighbouring counts may be equal, so the
    // test doesn't fix how many rows fit on a page.
    EXPECT_LT(contagens[2], contagens[4]);
    EXPECT_LE(contagens[2], contagens[3]);
    EXPECT_LE(contagens[3], contagens[4]);
}

TEST_F(MapaImpressao, EmptyDescriptionsStillGiveTheirLabels) {
    frmMapaAnalise& m = Abre(Tabela(1), "", "", "");
    Clica(m.btImp());
    const QStringList paginas = PaginasPdf(m.Visualizador());
    ASSERT_EQ(paginas.size(), 1);
    for (const char* rotulo : {"Grupo:", "Família:", "Sub Família:", "Data:"})
        EXPECT_TRUE(paginas[0].contains(QString::fromUtf8(rotulo))) << rotulo;
}

TEST_F(MapaImpressao, ALogoInTheConfigurationFolderReplacesThePlaceholder) {
    QImage logo(40, 30, QImage::Format_RGB32);
    logo.fill(Qt::red);
    ASSERT_TRUE(logo.save(saida.filePath(QStringLiteral("logo.png"))));
    // The logo is looked up beside the configuration file, so pointing this global at the
    // temporary folder is enough. It must be set before Abre, which loads the picture, and is put
    // back straight after because it is shared by the whole program.
    const QString antes = mod_main::gFicheiroConfig;
    mod_main::gFicheiroConfig = saida.filePath(QStringLiteral("QOR_100c.kro"));
    frmMapaAnalise& m = Abre(Tabela(1));
    mod_main::gFicheiroConfig = antes;
    // 40 by 30 is the saved picture's own size; the placeholder would give 114 by 114.
    EXPECT_EQ(m.piclogo().pixmap().size(), QSize(40, 30));
}

}  // namespace
