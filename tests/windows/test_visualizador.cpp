// The report viewer's own tools over a grid's pages: page moves, back and forward through the
// pages seen, zoom and view modes, and a printed page range.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPrintPreviewWidget>
#include <QTemporaryDir>
#include <QTest>

#include "FicheirosSaida.h"
#include "TabelaPrecos.h"
#include "pricetable/windows/GrelhaDados.h"
#include "pricetable/windows/PaginasGrelha.h"
#include "pricetable/windows/VisualizadorRelatorio.h"

namespace {

using windows::VisualizadorRelatorio;
using V = windows::VisualizadorRelatorio;

class Visualizador : public ::testing::Test {
  protected:
    Visualizador() : grelha(new windows::GrelhaDados(&janela)), v(new VisualizadorRelatorio(&janela)) {
        ado::RecordsetRef rs = tabela::Nova();
        for (int i = 1; i <= 150; ++i)
            tabela::Linha(rs, QStringLiteral("A%1").arg(i), QStringLiteral("Artigo %1").arg(i), {});
        grelha->DataSource(rs);
        impressao.textoRodape = QStringLiteral("Página: {page} de {pagecount}");
        v->Documento(windows::PaginasGrelha::DaGrelha(*grelha, impressao));
        v->resize(1140, 500);
        janela.show();
        v->Mostra();
    }

    void Carrega(int tool) {
        v->Tool(tool).trigger();
        QCoreApplication::processEvents();
    }

    QWidget janela;
    windows::GrelhaDados* grelha;
    VisualizadorRelatorio* v;
    windows::ImpressaoGrelha impressao;
};

TEST_F(Visualizador, PagesMoveAndBackAndForwardRetraceThem) {
    ASSERT_GE(v->NumeroPaginas(), 3);
    EXPECT_EQ(v->PaginaActual(), 1);
    Carrega(V::PaginaAnterior);
    EXPECT_EQ(v->PaginaActual(), 1);  // no page before the first
    Carrega(V::PaginaSeguinte);
    Carrega(V::PaginaSeguinte);
    EXPECT_EQ(v->PaginaActual(), 3);
    Carrega(V::PaginaAnterior);
    EXPECT_EQ(v->PaginaActual(), 2);
    auto* numero = qobject_cast<QLabel*>(v->findChild<QLabel*>());
    ASSERT_NE(numero, nullptr);
    EXPECT_EQ(numero->text().trimmed(), QStringLiteral("2 / %1").arg(v->NumeroPaginas()));
    Carrega(V::Recuar);
    EXPECT_EQ(v->PaginaActual(), 3);
    Carrega(V::Recuar);
    Carrega(V::Recuar);
    EXPECT_EQ(v->PaginaActual(), 1);
    Carrega(V::Recuar);
    EXPECT_EQ(v->PaginaActual(), 1);
    Carrega(V::Avancar);
    EXPECT_EQ(v->PaginaActual(), 2);
    Carrega(V::PaginaSeguinte);  // a new move drops the pages ahead
    Carrega(V::Avancar);
    EXPECT_EQ(v->PaginaActual(), 3);
}

TEST_F(Visualizador, ZoomAndViewModes) {
    const qreal antes = v->Previsao().zoomFactor();
    Carrega(V::Aumentar);
    EXPECT_GT(v->Previsao().zoomFactor(), antes);
    Carrega(V::Diminuir);
    Carrega(V::Diminuir);
    EXPECT_LT(v->Previsao().zoomFactor(), antes);
    Carrega(V::PaginasMultiplas);
    EXPECT_EQ(v->Previsao().viewMode(), QPrintPreviewWidget::AllPagesView);
    Carrega(V::PaginaSimples);
    EXPECT_EQ(v->Previsao().viewMode(), QPrintPreviewWidget::SinglePageView);
}

TEST_F(Visualizador, FindBringsTheNextRowShowingTheTextIntoView) {
    EXPECT_FALSE(v->TextoProcura().isVisible());
    Carrega(V::Procurar);
    EXPECT_TRUE(v->TextoProcura().isVisible());
    QTest::keyClicks(&v->TextoProcura(), "a150");
    QTest::keyClick(&v->TextoProcura(), Qt::Key_Return);
    EXPECT_EQ(v->PaginaActual(), v->NumeroPaginas());
    EXPECT_FALSE(v->Procura("nada disto"));
    EXPECT_EQ(v->PaginaActual(), v->NumeroPaginas());
    EXPECT_TRUE(v->Procura("Artigo 1"));  // round to the top: row "A1"
    EXPECT_EQ(v->PaginaActual(), 1);
    Carrega(V::Procurar);
    EXPECT_FALSE(v->TextoProcura().isVisible());
}

TEST_F(Visualizador, CopyPutsThePageInViewOnTheClipboard) {
    QApplication::clipboard()->clear();
    Carrega(V::Copiar);
    EXPECT_FALSE(QApplication::clipboard()->pixmap().isNull());
}

TEST_F(Visualizador, APageRangeIsPrintedAlone) {
    QTemporaryDir pasta;
    const QString ficheiro = pasta.filePath(QStringLiteral("p2.pdf"));
    ImprimePdf(*v, ficheiro, 2, 2);
    const QString texto = TextoPdf(ficheiro);
    EXPECT_TRUE(texto.contains(QStringLiteral("Página: 2 de %1").arg(v->NumeroPaginas())))
        << texto.toStdString();
    EXPECT_FALSE(texto.contains(QStringLiteral("Página: 1 de")));
    EXPECT_EQ(texto.count(u'\f'), 1);  // one page
}

TEST_F(Visualizador, WithoutADocumentNothingIsPrinted) {
    v->Documento(nullptr);
    QTemporaryDir pasta;
    ImprimePdf(*v, pasta.filePath(QStringLiteral("nada.pdf")));
    EXPECT_FALSE(QFile::exists(pasta.filePath(QStringLiteral("nada.pdf"))));
}

}  // namespace
