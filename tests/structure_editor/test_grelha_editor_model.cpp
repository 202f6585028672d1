// The editor grid on screen: the model over a bound sheet's grid, in a table view.
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QTableView>
#include <memory>

#include "runtime/Conversions.h"
#include "structure/ImagensEditor.h"
#include "structure/ListaImagensUI.h"
#include "structure/Nodes.h"
#include "structure/cFichaEstrutura.h"
#include "structure/cItem.h"
#include "structure/editor/GrelhaEditorModel.h"
#include "structure/editor/IconesEditor.h"
#include "structure/editor/VistaGrelhaEditor.h"
#include "support/DatabaseTest.h"

namespace {

QImage Desenho(const QVariant& icone) { return icone.value<QIcon>().pixmap(16, 16).toImage(); }

QImage DesenhoDe(const char* chave) { return Desenho(editor::IconeDaFonte(QString("velmora:") + chave)); }

// A new sheet "N1" open in a bound grid, with a line below its top line, and the model over the grid.
class ModeloEditor : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string why;
        dados = velmora::test::OpenTestDatabase(ado::Backend::Sqlite, why);
        ASSERT_TRUE(dados) << why;
        editor::CarregaImagensEditor(imagens);
        ficha.DataAccess(dados.get());
        ficha.Hierarquia(&nos);
        ficha.ImageList(&imagens);
        ASSERT_TRUE(ficha.Inicializar(&grelha));
        ASSERT_TRUE(ficha.Novo("N1"));
        artigo = ficha.EstruturaAddNew(1, 1, 1, 1);
        ASSERT_TRUE(artigo);
        modelo = std::make_unique<editor::GrelhaEditorModel>(grelha);
    }
    int Coluna(const char* chave) const {
        for (int c = 0; c < modelo->columnCount(); ++c)
            if (modelo->ColunaDaGrelha(c) == grelha.ColunaIndice(chave)) return c;
        return -1;
    }
    QModelIndex Indice(int linha, const char* chave) const { return modelo->index(linha, Coluna(chave)); }

    std::unique_ptr<ado::SessaoDados> dados;
    ctl::Nodes nos;
    ctl::ListaImagensUI imagens;
    ctl::GrelhaUI grelha;
    cFichaEstrutura ficha;
    std::shared_ptr<cItem> artigo;
    std::unique_ptr<editor::GrelhaEditorModel> modelo;
};

}  // namespace

TEST(IconesEditor, EveryKeyOfTheImageListHasAPictureOfItsOwn) {
    ctl::ListaImagensUI lista;
    editor::CarregaImagensEditor(lista);
    ASSERT_EQ(lista.Conta(), ctl::ChavesImagensEditor().size());
    QList<QImage> desenhos;
    for (int32_t i = 1; i <= lista.Conta(); ++i) {
        EXPECT_EQ(lista.Chave(i), ctl::ChavesImagensEditor()[i - 1]);
        const QImage desenho = Desenho(editor::IconeDaFonte(lista.Imagem(i)));
        EXPECT_FALSE(desenho.isNull()) << lista.Chave(i).toStdString();
        EXPECT_FALSE(desenhos.contains(desenho)) << lista.Chave(i).toStdString();
        desenhos << desenho;
    }
    EXPECT_TRUE(editor::IconeDaFonte("velmora:NADA").isNull());
}

TEST_F(ModeloEditor, OnlyTheShownColumnsWithTheirCaptionsPicturesAndWidths) {
    QStringList titulos;
    for (int c = 0; c < modelo->columnCount(); ++c)
        titulos << modelo->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(titulos, QStringList({"Ordem", "Descrição", "Codigo", "Un.", "Quant.", "Formula Qtd.",
                                    "Formula Dimensão", "%Perdas ", "", "", "", "", ""}));
    EXPECT_EQ(Desenho(modelo->headerData(Coluna("IMPRIME"), Qt::Horizontal, Qt::DecorationRole)),
              DesenhoDe("PRINTER"));
    EXPECT_FALSE(modelo->headerData(Coluna("Descr"), Qt::Horizontal, Qt::DecorationRole).isValid());
    EXPECT_EQ(modelo->headerData(Coluna("Descr"), Qt::Horizontal, editor::GrelhaEditorModel::LarguraRole),
              200);
}

TEST_F(ModeloEditor, CellsShowTheirTextsPicturesAndIndent) {
    ASSERT_EQ(modelo->rowCount(), 3);
    EXPECT_EQ(Indice(0, "Descr").data().toString(), QString("Estrutura"));
    EXPECT_EQ(Desenho(Indice(0, "Descr").data(Qt::DecorationRole)), DesenhoDe("FOLDERESTRUTURA"));
    EXPECT_EQ(Indice(0, "Descr").data(editor::GrelhaEditorModel::RecuoRole), 0);
    EXPECT_EQ(Indice(1, "Ordem").data().toString(), QString("1.1."));
    EXPECT_EQ(Indice(1, "Descr").data().toString(), QString("Novo Artigo"));
    EXPECT_EQ(Desenho(Indice(1, "Descr").data(Qt::DecorationRole)), DesenhoDe("ARTIGO"));
    EXPECT_EQ(Indice(1, "Descr").data(editor::GrelhaEditorModel::RecuoRole), 20);
    EXPECT_EQ(Desenho(Indice(1, "OPDEFEITO").data(Qt::DecorationRole)), DesenhoDe("MARKSELECTED"));
    EXPECT_EQ(Indice(1, "OPDEFEITO").data().toString(), QString());
    EXPECT_EQ(Indice(1, "QTD").data().toString(), QString("0"));
    EXPECT_FALSE(Indice(1, "Codigo").data(Qt::DecorationRole).isValid());
}

TEST_F(ModeloEditor, LockedAndPictureCellsAreReadOnlyAndTypedValuesReachTheGrid) {
    EXPECT_FALSE(Indice(1, "Unidade").flags() & Qt::ItemIsEditable);
    EXPECT_FALSE(Indice(1, "IMPRIME").flags() & Qt::ItemIsEditable);
    EXPECT_TRUE(Indice(1, "Descr").flags() & Qt::ItemIsEditable);
    EXPECT_FALSE(modelo->setData(Indice(1, "Unidade"), "KG"));
    EXPECT_TRUE(modelo->setData(Indice(1, "QTD"), "3.5"));
    EXPECT_FALSE(modelo->setData(Indice(1, "QTD"), "três"));
    EXPECT_TRUE(modelo->setData(Indice(1, "Codigo"), "ART9"));
    const auto linha = ficha.Item(artigo->Id());
    EXPECT_DOUBLE_EQ(linha->Quantidade(), 3.5);
    EXPECT_EQ(linha->Codigo(), QString("ART9"));
}

TEST_F(ModeloEditor, NothingIsShownWhileTheGridDoesNotRepaintAndOneUpdateAfter) {
    int resets = 0, celulas = 0;
    QObject::connect(modelo.get(), &QAbstractItemModel::modelReset, [&] { ++resets; });
    QObject::connect(modelo.get(), &QAbstractItemModel::dataChanged, [&] { ++celulas; });
    // A whole insertion through the sheet is one run of changes: one update.
    ASSERT_TRUE(ficha.EstruturaAddNew(0, 7, 2, 1));
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(modelo->rowCount(), 4);
    celulas = 0;  // the line's group, type, text and picture, written as the grid repaints
    grelha.Redesenha(false);
    grelha.AdicionaLinha();
    grelha.Celula(1, grelha.ColunaIndice("Descr"), QString("Outra"));
    grelha.RemoveLinha(5);
    grelha.AdicionaLinha();
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(celulas, 0);
    EXPECT_EQ(modelo->rowCount(), 4);
    grelha.Redesenha(true);
    EXPECT_EQ(resets, 2);
    EXPECT_EQ(modelo->rowCount(), 5);
    EXPECT_EQ(Indice(0, "Descr").data().toString(), QString("Outra"));
    grelha.Celula(2, grelha.ColunaIndice("Codigo"), QString("X"));  // repainting: the cell alone
    EXPECT_EQ(celulas, 1);
    EXPECT_EQ(resets, 2);
}

TEST_F(ModeloEditor, AHostsTableViewShowsTheGridWithItsLook) {
    QTableView vista;
    editor::LigaVista(vista, *modelo);
    vista.resize(800, 300);
    vista.show();
    EXPECT_EQ(vista.model(), modelo.get());
    EXPECT_EQ(vista.columnWidth(Coluna("Descr")), 200);
    EXPECT_EQ(vista.columnWidth(Coluna("OBRIGATORIO")), 25);
    EXPECT_TRUE(vista.showGrid());
    EXPECT_EQ(vista.selectionBehavior(), QAbstractItemView::SelectRows);
    ASSERT_TRUE(ficha.Cancelar());
    ASSERT_TRUE(ficha.Novo("N2"));
    EXPECT_EQ(vista.model()->rowCount(), 2);
    EXPECT_EQ(vista.columnWidth(Coluna("Descr")), 200);  // widths come back after a reset
    EXPECT_FALSE(vista.grab().isNull());
}
