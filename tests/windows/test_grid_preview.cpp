// The reusable grid preview: the print layout it gives the grid, the viewer's toolbar with its one
// "&Fechar" tool, the footer of each activation, the resize flag, and use without its controls.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>

#include "FicheirosSaida.h"
#include "TabelaPrecos.h"
#include "pricetable/windows/GrelhaDados.h"
#include "pricetable/windows/RecordsetModel.h"
#include "pricetable/windows/VisualizadorRelatorio.h"
#include "pricetable/windows/cGridPreview.h"

namespace {

using windows::cGridPreview;
using windows::GrelhaDados;
using windows::VisualizadorRelatorio;

// Each test gets its own window holding an 80-row grid and a viewer. Both are children of janela,
// which deletes them, so the fixture never frees them. The 80 rows matter: they push the printed
// document past one page and give the scroll bar room to move to 5.
class GridPreview : public ::testing::Test {
  protected:
    GridPreview() : grelha(new GrelhaDados(&janela)), visualizador(new VisualizadorRelatorio(&janela)) {
        janela.resize(900, 600);
        grelha->setGeometry(10, 40, 800, 400);
        ado::RecordsetRef rs = tabela::Nova();
        for (int i = 1; i <= 80; ++i)
            tabela::Linha(rs, QStringLiteral("A%1").arg(i), QStringLiteral("Artigo %1").arg(i), {});
        grelha->DataSource(rs);
        grelha->Coluna({QStringLiteral("Codigo"), QStringLiteral("Artigo"), vb::VarType::String, 1200, {}});
        janela.show();
    }

    // grid, viewer, then the icon: the order the class relies on.
    void Prepara(cGridPreview& p) {
        p.grid(grelha);
        p.Preview(visualizador);
    }

    // The text of the first page of a PDF printed from the viewer's document.
    QString PrimeiraPagina() {
        const QString ficheiro = pasta.filePath(QStringLiteral("grelha.pdf"));
        ImprimePdf(*visualizador, ficheiro);
        return TextoPdf(ficheiro, {QStringLiteral("-l"), QStringLiteral("1")});
    }

    QTemporaryDir pasta;
    // Must stay declared before the two pointers. Members are built in declaration order, and both
    // constructors in the initialiser list take &janela as parent.
    QWidget janela;
    GrelhaDados* grelha;
    VisualizadorRelatorio* visualizador;
};

TEST_F(GridPreview, TheGridReceivesTheLayoutOfTheClass) {
    cGridPreview p;
    p.grid(grelha);
    // Only grid() has run at this point, so the layout must be complete before a viewer is given
    // or Activate is called.
    const windows::ImpressaoGrelha& i = p.PrintInfo();
    EXPECT_EQ(i.margens, QMargins(300, 900, 900, 900));
    EXPECT_EQ(i.alturaCabecalho, 1000);
    EXPECT_EQ(i.fonteCabecalho.family(), QStringLiteral("Verdana"));
    EXPECT_EQ(i.fonteCabecalho.pointSize(), 10);
    EXPECT_TRUE(i.fonteCabecalho.bold());
    EXPECT_EQ(i.textoCabecalho, QStringLiteral("Customizar Titulo do Mapa"));
    EXPECT_TRUE(i.imagemCabecalho.isNull());
    EXPECT_EQ(i.alturaRodape, 750);
    EXPECT_EQ(i.tamanhoFonteRodape, 8);
}

TEST_F(GridPreview, TheViewerGetsItsToolbarAndOneFecharToolWhateverTheTimesGiven) {
    // Counted before Prepara, so the test checks an increase of one and doesn't depend on how many
    // tools the viewer starts with.
    const int antes = visualizador->Ferramentas();
    cGridPreview p;
    Prepara(p);
    EXPECT_EQ(visualizador->Ferramentas(), antes + 1);
    EXPECT_EQ(visualizador->ProcuraTool(2001), 1);
    EXPECT_EQ(visualizador->Tool(1).text(), QStringLiteral("&Fechar"));
    EXPECT_EQ(visualizador->Tool(1).toolTip(), QStringLiteral("Fechar"));
    EXPECT_TRUE(visualizador->Tool(1).isVisible());
    // the texts were set before the insertion moved the tools one place up
    EXPECT_EQ(visualizador->Tool(3).text(), QStringLiteral("&Imprimir"));
    EXPECT_EQ(visualizador->Tool(3).toolTip(), QStringLiteral("Imprimir"));
    // Each place here is one higher than in a viewer without the extra tool. In the analysis map's
    // preview Copiar is at 4, Página seguinte at 16 and Recuar at 20; here they are at 5, 17 and
    // 21.
    EXPECT_EQ(visualizador->Tool(5).toolTip(), QStringLiteral("Copiar"));
    EXPECT_EQ(visualizador->Tool(10).toolTip(), QStringLiteral("Páginas Múltiplas"));
    EXPECT_EQ(visualizador->Tool(17).toolTip(), QStringLiteral("Página seguinte"));
    EXPECT_EQ(visualizador->Tool(20).text(), QStringLiteral("Avançar"));
    EXPECT_EQ(visualizador->Tool(21).text(), QStringLiteral("Recuar"));
    EXPECT_EQ(visualizador->geometry(), grelha->geometry());
    // Neither a second call on the same object nor a call from another cGridPreview may insert a
    // second tool. The count stays at antes + 1 and the id 2001 is still found at place 1.
    p.Preview(visualizador);
    cGridPreview outra;
    outra.grid(grelha);
    outra.Preview(visualizador);
    EXPECT_EQ(visualizador->Ferramentas(), antes + 1);
    EXPECT_EQ(visualizador->ProcuraTool(2001), 1);
}

TEST_F(GridPreview, IconStopGoesToTheFecharTool) {
    cGridPreview p;
    Prepara(p);
    QPixmap icone(16, 16);
    icone.fill(Qt::red);
    p.IconStop(icone);
    EXPECT_FALSE(visualizador->Tool(1).icon().isNull());
    // Setting the icon changes the tool in place; it keeps its id and its position.
    EXPECT_EQ(visualizador->ProcuraTool(2001), 1);
}

TEST_F(GridPreview, EachActivationBuildsTheFooterWithTheOperatorAndTheMoment) {
    cGridPreview p;
    Prepara(p);
    p.Operador(QStringLiteral("Ana"));
    p.Activate();
    // The footer keeps {page} and {pagecount} as literal placeholders. They become numbers only in
    // the printed pages, which is why the PDF is searched below for "Página: 1 de" and the page
    // count.
    const QRegularExpression forma(
        QStringLiteral("^Página: \\{page\\} de \\{pagecount\\} Ana em \\d\\d-\\d\\d-\\d{4} \\d\\d:\\d\\d$"));
    EXPECT_TRUE(forma.match(p.PrintInfo().textoRodape).hasMatch()) << p.PrintInfo().textoRodape.toStdString();
    // Negative sections count from the end of the text split at spaces: -1 is the time and -2 the
    // date, so the operator's name can't shift the result.
    EXPECT_EQ(p.PrintInfo().textoRodape.section(u' ', -2, -2),
              QDateTime::currentDateTime().toString("dd-MM-yyyy"));
    ASSERT_NE(visualizador->Documento(), nullptr);
    const int paginas = visualizador->NumeroPaginas();
    EXPECT_GE(paginas, 2);
    const QString pagina = PrimeiraPagina();
    EXPECT_TRUE(pagina.contains(QStringLiteral("Customizar Titulo do Mapa")));
    EXPECT_TRUE(pagina.contains(QStringLiteral("Página: 1 de %1 Ana em ").arg(paginas)))
        << pagina.toStdString();
    p.Desactivate();
    // An empty operator leaves both of its surrounding spaces, hence the two spaces before "em" in
    // the expected text. The second Activate must build the footer afresh, without the earlier
    // "Ana".
    p.Operador(QString());
    p.Activate();
    EXPECT_TRUE(p.PrintInfo().textoRodape.startsWith(QStringLiteral("Página: {page} de {pagecount}  em ")));
}

TEST_F(GridPreview, DesactivateHidesTheViewerAndGivesTheGridBackItsRow) {
    cGridPreview p;
    Prepara(p);
    // Shown explicitly, so that finding it hidden at the end proves a change made by the calls
    // under test.
    visualizador->show();
    grelha->verticalScrollBar()->setValue(5);
    p.Activate();
    // Moved away from 5 while the preview is active. Finding 5 again at the end can then only come
    // from Desactivate restoring the row that was current at Activate.
    grelha->verticalScrollBar()->setValue(0);
    p.Desactivate();
    EXPECT_FALSE(visualizador->isVisible());
    EXPECT_EQ(visualizador->Documento(), nullptr);
    EXPECT_EQ(grelha->verticalScrollBar()->value(), 5);
    EXPECT_EQ(grelha->font().pointSize(), 8);
    EXPECT_TRUE(grelha->isVisible());  // the grid is the owner's
}

TEST_F(GridPreview, TheResizeFlagDecidesWhetherColumnsAreFitted) {
    // 0 leaves the columns alone and -1 has them fitted. The width of 500 is a marker: it survives
    // with 0 and must be different with -1.
    for (const int16_t flag : {int16_t{0}, int16_t{-1}}) {
        grelha->setColumnWidth(1, 500);
        cGridPreview p;
        p.ResizeRowCols(flag);
        Prepara(p);
        p.Activate();
        EXPECT_EQ(grelha->columnWidth(1) == 500, flag == 0) << flag;
        // The marker is set again between the two calls, so the fitting done by Desactivate is
        // checked apart from the one done by Activate.
        grelha->setColumnWidth(1, 500);
        p.Desactivate();
        EXPECT_EQ(grelha->columnWidth(1) == 500, flag == 0) << flag;
    }
}

TEST_F(GridPreview, UseWithoutTheGridOrTheViewerFailsOnTheMissingReference) {
    cGridPreview sem;
    EXPECT_THROW(sem.Activate(), vb::Error);
    EXPECT_THROW(sem.Preview(visualizador), vb::Error);  // the viewer before the grid
    cGridPreview soGrelha;
    soGrelha.grid(grelha);
    EXPECT_THROW(soGrelha.IconStop(QPixmap(4, 4)), vb::Error);
    // Written as try and catch because the error's number is checked too. ADD_FAILURE covers the
    // case where nothing is thrown, which would otherwise pass unnoticed.
    try {
        soGrelha.Desactivate();
        ADD_FAILURE() << "no error";
    } catch (const vb::Error& erro) {
        EXPECT_EQ(erro.Number(), 424);
    }
}

}  // namespace
