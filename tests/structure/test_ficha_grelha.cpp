// The sheet in the editor grid: binding, the rows of a loaded sheet with their pictures, the
// order and level cells.
#include "EditorTeste.h"
#include "runtime/Conversions.h"
#include "structure/cItem.h"

namespace {

// Loads sheets into the editor grid and checks what each cell, picture and level column holds.
// Inicializar binds the grid and creates its columns and sort keys, and Load then fills one row
// per line in tree order. Rows are looked up by line key through Linha and columns by name through
// ColunaIndice, so most checks do not depend on positions. The fixture stores a demo sheet of nine
// lines as P1 and two articles that give its lines their units and costs.
class FichaGrelha : public EditorTeste {
  protected:
    void SetUp() override {
        EditorTeste::SetUp();
        // Returning from the base SetUp does not end this one, so it stops here itself when the
        // base is not ready.
        if (!Pronto()) return;
        InsereFichaDemo("P1");
        // A stock of 4 worth 100 gives an average cost of 25, and 30 is the last cost. ART2 below
        // has a stock of 0, for which the average cost must be 0 and not a division by zero.
        InsereArtigo("ART1", "UN", 4, 100, 30);
        InsereArtigo("ART2", "KG", 0, 100, 7);
    }
};

TEST_P(FichaGrelha, BindingGivesThirtyColumnsAndEightSortKeys) {
    const QStringList esperadas = {"Nv1",       "Nv2",         "Nv3",        "Nv4",        "Nv5",
                                   "Nv6",       "Nv7",         "Nv8",        "Ordem",      "Id",
                                   "Grupo",     "Tipo",        "Descr",      "Codigo",     "Unidade",
                                   "PrCustMed", "Nome",        "QTD",        "FQTD",       "FArea",
                                   "PERDAS",    "OBRIGATORIO", "COMERCIAL",  "IMPRIME",    "ETQIMPRIME",
                                   "OPDEFEITO", "PrCstMedUn",  "PrCstMedLn", "PrCstUltUn", "PrCstUltLn"};
    // An ASSERT, since the loop below indexes columns 1 to 30 and would be pointless on a grid of
    // another size.
    ASSERT_EQ(grelha.Colunas(), 30);
    // Grid columns count from 1 and the list from 0, hence c - 1.
    for (int32_t c = 1; c <= 30; ++c) EXPECT_EQ(grelha.Coluna(c).chave, esperadas[c - 1]) << c;
    // The first eight columns are hidden and hold one ordinal per level. Sort key c must stand on
    // column c, so that rows sort by first level, then second and so on, as numbers: 2 before 10.
    for (int32_t c = 1; c <= 8; ++c) {
        const ctl::ColunaGrelha& nivel = grelha.Coluna(c);
        EXPECT_EQ(nivel.titulo, nivel.chave);
        EXPECT_EQ(nivel.tipo, ctl::tcNumero);
        EXPECT_FALSE(nivel.visivel);
        EXPECT_TRUE(nivel.bloqueada);
        EXPECT_EQ(nivel.formato, 100);
        const ctl::ChavesOrdenacaoUI::Chave& chave = grelha.ChavesOrdenacao().Item(c);
        EXPECT_EQ(chave.coluna, c);
        EXPECT_EQ(chave.modo, 1);
        EXPECT_EQ(chave.tipo, ctl::tcNumero);
    }
    EXPECT_EQ(grelha.ChavesOrdenacao().Conta(), 8);
    const ctl::ColunaGrelha& descr = grelha.Coluna(grelha.ColunaIndice("Descr"));
    EXPECT_EQ(descr.titulo, QString("Descrição"));
    EXPECT_EQ(descr.largura, 200);
    EXPECT_EQ(grelha.Coluna(grelha.ColunaIndice("PERDAS")).titulo, QString("%Perdas "));
    EXPECT_EQ(grelha.Coluna(grelha.ColunaIndice("FArea")).titulo, QString("Formula Dimensão"));
    EXPECT_TRUE(grelha.Coluna(grelha.ColunaIndice("Unidade")).bloqueada);
    EXPECT_FALSE(grelha.Coluna(grelha.ColunaIndice("Id")).visivel);
    // Each pair is a flag column and the picture in its heading; the picture's name often differs
    // from the column's.
    const char* const cabecalhos[][2] = {{"OBRIGATORIO", "OBRIGATORIO"},
                                         {"COMERCIAL", "COMERCIAL"},
                                         {"IMPRIME", "PRINTER"},
                                         {"ETQIMPRIME", "ETQPRINTER"},
                                         {"OPDEFEITO", "FOLDERCARACTERISTICAS"}};
    for (const auto& [coluna, imagem] : cabecalhos) {
        const ctl::ColunaGrelha& flag = grelha.Coluna(grelha.ColunaIndice(coluna));
        EXPECT_EQ(flag.imagemCabecalho, Indice(imagem)) << coluna;
        EXPECT_EQ(flag.tipo, ctl::tcImagem);
        EXPECT_EQ(flag.largura, 25);
        EXPECT_EQ(flag.formato, 103);
    }
    EXPECT_EQ(grelha.ListaImagens(), imagens.Handle());
    EXPECT_EQ(grelha.Aspeto().EstiloBorda, 2);
    EXPECT_EQ(grelha.Aspeto().CorLinhas, 0x80000010);
    EXPECT_TRUE(grelha.Redesenha());
}

TEST_P(FichaGrelha, BindingWithoutAnImageListFailsUnderItsOwnName) {
    cFichaEstrutura outra;
    ctl::GrelhaUI g;
    // The grid is given but the image list is not. Error 91 is Visual Basic's "Object variable not
    // set", reported under the method's own name.
    const vb::Error erro = ErroDe([&] { outra.Inicializar(&g); });
    EXPECT_EQ(erro.Number(), 91);
    EXPECT_EQ(erro.Source(), QString("Ficha de Estrutura::Inicializar"));
}

TEST_P(FichaGrelha, LoadingGivesOneRowPerLineInTreeOrderFilledFromTheTable) {
    // Marked as changed first, so the check after Load shows that loading clears the mark.
    ficha.Alterada(true);
    ASSERT_TRUE(ficha.Load("P1"));
    EXPECT_FALSE(ficha.Alterada());
    EXPECT_EQ(Linhas(),
              QString("1.:Estrutura 1.1.:Painel 1.2.:Cor 1.2.1.:Branco 1.2.1.1.:Tinta 1.3.:Acessórios "
                      "2.:Kit de Montagem 2.1.:Parafuso 2.2.:Extra"));
    const int32_t painel = Linha("3_");
    EXPECT_EQ(Texto(painel, "Codigo"), QString("ART1"));
    EXPECT_EQ(Texto(painel, "Nome"), QString("Painel"));
    EXPECT_EQ(Texto(painel, "Grupo"), QString("ES"));
    EXPECT_EQ(Texto(painel, "Tipo"), QString("AT"));
    EXPECT_EQ(Texto(painel, "Unidade"), QString("UN"));
    EXPECT_EQ(Texto(painel, "FArea"), QString("Ambiente.MD1"));
    EXPECT_DOUBLE_EQ(vb::CDbl(Celula(painel, "QTD")), 2);
    EXPECT_DOUBLE_EQ(vb::CDbl(Celula(painel, "PrCustMed")), 25);  // 100 / 4
    EXPECT_DOUBLE_EQ(vb::CDbl(Celula(painel, "PrCstMedUn")), 25);
    EXPECT_DOUBLE_EQ(vb::CDbl(Celula(painel, "PrCstUltUn")), 30);
    EXPECT_DOUBLE_EQ(vb::CDbl(Celula(Linha("6_"), "PrCustMed")), 0);  // no stock
    EXPECT_DOUBLE_EQ(vb::CDbl(Celula(Linha("6_"), "PERDAS")), 5);
    // Flags as pictures.
    EXPECT_EQ(Imagem(painel, "IMPRIME"), Indice("MARKSELECTED"));
    EXPECT_EQ(Imagem(painel, "COMERCIAL"), Indice("MARKSELECTED"));
    EXPECT_EQ(Imagem(painel, "OBRIGATORIO"), Indice("MARKUNSELECTED"));
    EXPECT_EQ(Imagem(painel, "OPDEFEITO"), Indice("MARKUNSELECTED"));
    EXPECT_EQ(Imagem(Linha("5_"), "OPDEFEITO"), Indice("MARKSELECTED"));
    // The line object must agree with the cells drawn from it, including its row number, through
    // which the sheet finds its cells.
    const auto item = ficha.Item("3_");
    ASSERT_TRUE(item);
    EXPECT_TRUE(item->Comercial());
    EXPECT_FALSE(item->Obrigatorio());
    EXPECT_EQ(item->Linha(), painel);
    EXPECT_DOUBLE_EQ(item->PrCustoMedio(), 25);
}

TEST_P(FichaGrelha, EachLineKindShowsItsPictureAndItsIndent) {
    ASSERT_TRUE(ficha.Load("P1"));
    // The indent grows by 20 for each level below the top: Tinta, 6_, at 1.2.1.1. is three levels
    // down and gets 60.
    const struct {
        const char* id;
        const char* imagem;  // nullptr: index 0
        int recuo;
    } casos[] = {
        {"1_", "FOLDERESTRUTURA", 0},  {"3_", "ARTIGO", 20}, {"4_", "FOLDERCARACTERISTICAS", 20},
        {"5_", "OPCAO", 40},           {"6_", "ARTIGO", 60}, {"7_", "SUBFOLDERESTRUTURA", 20},
        {"2_", "FOLDERKITENTREGA", 0}, {"8_", "ARTIGO", 20}, {"9_", nullptr, 20},
    };
    for (const auto& caso : casos) {
        const int32_t r = Linha(caso.id);
        // Index 0 is also a real picture, the first in the list, so 9_ is checked for the number
        // itself.
        EXPECT_EQ(Imagem(r, "Descr"), caso.imagem ? Indice(caso.imagem) : 0) << caso.id;
        EXPECT_EQ(grelha.CelulaRecuo(r, grelha.ColunaIndice("Descr")), caso.recuo) << caso.id;
    }
    EXPECT_EQ(Texto(Linha("2_"), "Unidade"), QString());  // a top line shows no unit
}

TEST_P(FichaGrelha, LevelCellsHoldTheOrdinalsAndZeroBelowTheLevel) {
    ASSERT_TRUE(ficha.Load("P1"));
    const int32_t tinta = Linha("6_");
    // The ordinals of 1.2.1.1., one for each level cell. Cells 5 to 8 must hold 0 and not be
    // empty, which lets a parent sort ahead of its children.
    const QStringList niveis = {"1", "2", "1", "1"};
    for (int32_t i = 1; i <= 8; ++i) {
        const vb::Variant& v = grelha.Celula(tinta, i);
        if (i <= 4)
            EXPECT_EQ(v.AsString(), niveis[i - 1]) << i;
        else
            EXPECT_EQ(vb::CLng(v), 0) << i;
    }
}

TEST_P(FichaGrelha, ALineDeeperThanEightLevelsKeepsItsFirstEightOrdinals) {
    QString ordem, pai = "0_";
    for (int nivel = 1; nivel <= 10; ++nivel) {
        // The stored order pads each ordinal to five digits, while the grid shows it without
        // zeros. Only the tenth ordinal is 2, so a cell that took it in place of one of the first
        // eight would show.
        ordem += nivel == 10 ? QString("00002.") : QString("00001.");
        const QString id = QString::number(nivel) + "_";
        Insere({"P10", ordem, id, pai, "ES", nivel == 1 ? "SP" : "AT", "", "N" + QString::number(nivel)});
        pai = id;
    }
    ASSERT_TRUE(ficha.Load("P10"));
    const int32_t fundo = Linha("10_");
    // Each line is the only child of the one before, so the tenth level is the tenth row.
    ASSERT_EQ(fundo, 10);
    EXPECT_EQ(Texto(fundo, "Ordem"), QString("1.1.1.1.1.1.1.1.1.2."));
    for (int32_t i = 1; i <= 8; ++i)
        EXPECT_EQ(Texto(fundo, QString("Nv%1").arg(i).toLatin1().constData()), "1");
}

TEST_P(FichaGrelha, LoadingWithGridModeOffAddsNoRowAndALoadReplacesTheRows) {
    // Load still succeeds with grid mode off; it just leaves the grid alone.
    ficha.ModoGrelha(false);
    ASSERT_TRUE(ficha.Load("P1"));
    EXPECT_EQ(grelha.Linhas(), 0);
    ficha.ModoGrelha(true);
    ASSERT_TRUE(ficha.Load("P1"));
    // Loading a second time must give nine rows again, not eighteen.
    ASSERT_TRUE(ficha.Load("P1"));
    EXPECT_EQ(grelha.Linhas(), 9);
}

TEST_P(FichaGrelha, PictureIndexRowOfAKeyAndDotCount) {
    using Acesso = cFichaEstruturaTestAccess;
    EXPECT_EQ(Acesso::IndiceImagem(ficha, "PRINTER"), 4);  // the fifth picture
    // An unknown name gives 0, the same as the first picture, so the result cannot tell the two
    // apart.
    EXPECT_EQ(Acesso::IndiceImagem(ficha, "NENHUMA"), 0);
    EXPECT_EQ(Acesso::IndiceImagem(cFichaEstrutura(), "PRINTER"), 0);  // no image list
    ASSERT_TRUE(ficha.Load("P1"));
    // An arbitrary start value: a failed search must leave the caller's variable untouched, and
    // the found row replaces it.
    int32_t linha = 77;
    EXPECT_FALSE(Acesso::ProcuraLinha(ficha, "99_", linha));
    EXPECT_EQ(linha, 77);
    EXPECT_FALSE(Acesso::ProcuraLinha(ficha, "3_ ", linha));  // exact text
    EXPECT_TRUE(Acesso::ProcuraLinha(ficha, "5_", linha));
    // The rows before it are 1_, 3_ and 4_, so 5_ stands on row 4.
    EXPECT_EQ(linha, 4);
    EXPECT_EQ(Acesso::ContaPontos("1.16.2."), 3);
    EXPECT_EQ(Acesso::ContaPontos(""), 0);
}

TEST_P(FichaGrelha, DeleteWithNoSheetOpenClearsTheEditor) {
    ASSERT_TRUE(ficha.Load("P1"));
    // Cancelling closes the sheet, so Delete has no product to remove: it succeeds, and the nine
    // stored rows stay.
    ASSERT_TRUE(ficha.Cancelar());
    EXPECT_TRUE(ficha.Delete());
    EXPECT_EQ(ContaLinhas("P1"), 9);
    EXPECT_EQ(grelha.Linhas(), 0);
}

VELMORA_INSTANTIATE_DATABASE_TESTS(FichaGrelha);

}  // namespace
