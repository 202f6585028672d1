// The headless editor grid, its sort keys and the image list.
#include <gtest/gtest.h>

#include "runtime/VbError.h"
#include "structure/GrelhaUI.h"
#include "structure/ListaImagensUI.h"
#include "support/RaisedError.h"

namespace {

// Counts what a window would hear.
struct Ouvinte : ctl::GrelhaUIEvents {
    // The two counters are kept apart because a cell write and a change of the whole grid arrive
    // as different notices.
    int celulas = 0, grelha = 0;
    void CelulaAlterada(int32_t, int32_t) override { ++celulas; }
    void GrelhaAlterada() override { ++grelha; }
};

// A grid with two level columns sorted as numbers and a text column; rows given by their levels.
struct GrelhaOrdenada : ::testing::Test {
    ctl::GrelhaUI g;
    void SetUp() override {
        g.AdicionaColuna("Nv1", "Nv1", ctl::tcNumero);
        g.AdicionaColuna("Nv2", "Nv2", ctl::tcNumero);
        g.AdicionaColuna("Nome");
        for (int32_t c = 1; c <= 2; ++c) {
            // Key c sorts by column c, so the first level decides and the second only breaks ties.
            g.ChavesOrdenacao().Adiciona(c, c);
            // The key takes over the column's number type. Compared as text, "10" would come
            // before "2".
            g.ChavesOrdenacao().ChaveTipo(c, g.ColunaTipo(c));
        }
    }
    void Linha(vb::Variant n1, vb::Variant n2, const char* nome) {
        // A new row goes to the end, so Linhas() is its index for the three writes that follow.
        // Each write is a cell change of its own, which the notice test counts.
        g.AdicionaLinha();
        g.Celula(g.Linhas(), 1, std::move(n1));
        g.Celula(g.Linhas(), 2, std::move(n2));
        g.Celula(g.Linhas(), 3, QString(nome));
    }
    QString Nomes() const {
        QStringList nomes;
        // The name column is no sort key, so the joined names show purely where the rows ended up.
        for (int32_t r = 1; r <= g.Linhas(); ++r) nomes << g.Celula(r, 3).AsString();
        return nomes.join(u' ');
    }
};

}  // namespace

TEST(GrelhaUI, ColumnsKeepEveryArgument) {
    ctl::GrelhaUI g;
    // After key, title and type come header picture, width, visible, locked and format. The flags
    // differ between the first two columns so that swapped arguments would show.
    g.AdicionaColuna("Nv1", "Nv1", ctl::tcNumero, -1, -1, false, true, 100);
    g.AdicionaColuna("OBRIGATORIO", "", ctl::tcImagem, 2, 25, true, false, 103);
    g.AdicionaColuna("Descr", "Descrição");
    EXPECT_EQ(g.Colunas(), 3);
    EXPECT_EQ(g.ColunaIndice("OBRIGATORIO"), 2);
    const ctl::ColunaGrelha& flag = g.Coluna(2);
    EXPECT_EQ(flag.tipo, ctl::tcImagem);
    EXPECT_EQ(flag.imagemCabecalho, 2);
    EXPECT_EQ(flag.largura, 25);
    EXPECT_TRUE(flag.visivel);
    EXPECT_FALSE(flag.bloqueada);
    EXPECT_EQ(flag.formato, 103);
    EXPECT_FALSE(g.Coluna(1).visivel);
    EXPECT_TRUE(g.Coluna(1).bloqueada);
    EXPECT_EQ(g.Coluna(3).titulo, QString("Descrição"));
    // An omitted format stays without a value, so it can be told from a format of 0.
    EXPECT_FALSE(g.Coluna(3).formato.has_value());
    EXPECT_EQ(g.ColunaTipo(1), ctl::tcNumero);
    // Column keys are unique, because ColunaIndice finds a column by its key alone.
    EXPECT_EQ(RaisedError([&] { g.AdicionaColuna("Descr"); }).Number(), vb::ErrKeyAlreadyAssociated);
    EXPECT_EQ(RaisedError([&] { g.ColunaTipo(4); }).Number(), vb::ErrSubscriptOutOfRange);
}

TEST(GrelhaUI, CellsHoldValuePictureStyleAndIndent) {
    ctl::GrelhaUI g;
    g.AdicionaColuna("Descr");
    g.AdicionaColuna("Id");
    g.AdicionaLinha();
    EXPECT_TRUE(g.Celula(1, 1).IsEmpty());
    // Picture 0 is not the mark for "none"; -1 is.
    EXPECT_EQ(g.CelulaImagem(1, 1), -1);  // no picture
    // Here 7 is the picture and 40 the indent.
    g.FormataCelula(1, 1, "Novo Item", 0x40020, 7, -1, -1, {}, 40, -1, 0);
    EXPECT_EQ(g.Celula(1, 1).AsString(), QString("Novo Item"));
    EXPECT_EQ(g.CelulaEstilo(1, 1), 0x40020);
    EXPECT_EQ(g.CelulaImagem(1, 1), 7);
    EXPECT_EQ(g.CelulaRecuo(1, 1), 40);
    g.Celula(1, 1, QString("Painel"));  // a new value keeps the look
    EXPECT_EQ(g.CelulaImagem(1, 1), 7);
    EXPECT_EQ(g.CelulaRecuo(1, 1), 40);
    EXPECT_EQ(RaisedError([&] { g.Celula(2, 1); }).Number(), vb::ErrSubscriptOutOfRange);
}

TEST(GrelhaUI, RowsAreRemovedOneOrAllAndTheColumnsStay) {
    ctl::GrelhaUI g;
    g.AdicionaColuna("Id");
    for (const char* id : {"1_", "2_", "3_"}) {
        g.AdicionaLinha();
        g.Celula(g.Linhas(), 1, QString(id));
    }
    // The rows below move up, so "3_" becomes row 2 and row 3 no longer exists. Code that deletes
    // several rows by index has to allow for this.
    g.RemoveLinha(2);
    ASSERT_EQ(g.Linhas(), 2);
    EXPECT_EQ(g.Celula(2, 1).AsString(), QString("3_"));
    EXPECT_EQ(RaisedError([&] { g.RemoveLinha(3); }).Number(), vb::ErrSubscriptOutOfRange);
    g.Limpa(false);
    EXPECT_EQ(g.Linhas(), 0);
    EXPECT_EQ(g.Colunas(), 1);
}

TEST(ChavesOrdenacaoUI, KeysAreFoundCountedAndSet) {
    ctl::ChavesOrdenacaoUI chaves;
    chaves.Adiciona(1, 4);
    chaves.Adiciona(2, 2);
    EXPECT_EQ(chaves.Conta(), 2);
    EXPECT_EQ(chaves.Procura(2), 2);
    // Keys count from 1, which leaves 0 free to mean that nothing was found.
    EXPECT_EQ(chaves.Procura(3), 0);
    chaves.ChaveModo(2, 1);
    chaves.ChaveTipo(2, ctl::tcNumero);
    EXPECT_EQ(chaves.Item(2).coluna, 2);
    EXPECT_EQ(chaves.Item(2).tipo, ctl::tcNumero);
    // With two keys present, position 4 would leave a gap. The setters are stricter still: they
    // need a key that exists, so position 3 fails below.
    EXPECT_EQ(RaisedError([&] { chaves.Adiciona(4, 1); }).Number(), vb::ErrSubscriptOutOfRange);
    EXPECT_EQ(RaisedError([&] { chaves.ChaveModo(3, 1); }).Number(), vb::ErrSubscriptOutOfRange);
    chaves.ChavesInicia();
    EXPECT_EQ(chaves.Conta(), 0);
}

TEST_F(GrelhaOrdenada, LevelColumnsSortAsNumbersIntoTreeOrder) {
    // The level pairs are (1,10), (2,0), (1,2) and (1,0). The 0 of a missing level puts a parent
    // ahead of its children, and text and integer cells are compared together as numbers.
    Linha(QString("1"), QString("10"), "1.10.");
    Linha(QString("2"), int32_t{0}, "2.");
    Linha(QString("1"), QString("2"), "1.2.");
    Linha(QString("1"), int32_t{0}, "1.");
    g.Ordena();
    EXPECT_EQ(Nomes(), QString("1. 1.2. 1.10. 2."));
}

TEST_F(GrelhaOrdenada, RowsWithEqualKeysKeepTheirOrderAndAWrittenCellSortsAnew) {
    Linha(QString("1"), QString("1"), "a");
    Linha(QString("1"), QString("1"), "b");
    Linha(QString("1"), int32_t{0}, "c");
    // "c" has the pair (1,0) and goes first; "a" and "b" both have (1,1) and must keep the order
    // in which they were added.
    g.Ordena();
    EXPECT_EQ(Nomes(), QString("c a b"));
    // After the first sort "a" is in row 2. Its pair becomes (1,3), behind the (1,1) of "b", once
    // Ordena runs again.
    g.Celula(2, 2, QString("3"));  // "a" becomes 1.3.
    g.Ordena();
    EXPECT_EQ(Nomes(), QString("c b a"));
}

TEST_F(GrelhaOrdenada, NoNoticeWhileRepaintingIsOffAndOneWhenItTurnsOn) {
    Ouvinte ouvinte;
    g.Observador(&ouvinte);
    Linha(QString("1"), int32_t{0}, "a");
    // The new row gives one grid notice and its three cell writes give three cell notices. The
    // columns were added before the observer was set, so they do not count.
    EXPECT_EQ(ouvinte.grelha, 1);
    EXPECT_EQ(ouvinte.celulas, 3);
    g.Redesenha(false);
    Linha(QString("2"), int32_t{0}, "b");
    g.FormataCelula(1, 3, "x", 0, 1);
    EXPECT_EQ(ouvinte.grelha, 1);
    EXPECT_EQ(ouvinte.celulas, 3);
    // All changes made meanwhile are gathered into one grid notice. The skipped cell notices are
    // not sent later, so a listener has to refresh everything on it.
    g.Redesenha(true);
    EXPECT_EQ(ouvinte.grelha, 2);
    g.Redesenha(false);
    g.Redesenha(true);  // nothing changed meanwhile
    EXPECT_EQ(ouvinte.grelha, 2);
    EXPECT_EQ(ouvinte.celulas, 3);
    // The observer is a local of this test and is destroyed before the fixture's grid, so it is
    // detached to leave no dangling pointer behind.
    g.Observador(nullptr);
}

TEST(ListaImagensUI, PicturesByKeyCountedFromOne) {
    ctl::ListaImagensUI lista;
    lista.Adiciona("MARKSELECTED", ":/a.svg");
    lista.Adiciona("ARTIGO", ":/b.svg");
    EXPECT_EQ(lista.Indice("MARKSELECTED"), 1);
    EXPECT_EQ(lista.Indice("ARTIGO"), 2);
    EXPECT_EQ(lista.Imagem(2), QString(":/b.svg"));
    EXPECT_EQ(lista.Chave(1), QString("MARKSELECTED"));
    // Keys are case-sensitive. An unknown key, a repeated key and an index past the end each raise
    // a different number.
    EXPECT_EQ(RaisedError([&] { lista.Indice("artigo"); }).Number(), 35601);
    EXPECT_EQ(RaisedError([&] { lista.Adiciona("ARTIGO", ""); }).Number(), 35602);
    EXPECT_EQ(RaisedError([&] { lista.Imagem(3); }).Number(), 35600);
}

TEST(ListaImagensUI, TheHandleNamesTheListWhileItLives) {
    int32_t handle = 0;
    {
        ctl::ListaImagensUI a, b;
        // No live list has the handle 0, so 0 can stand for no list.
        EXPECT_NE(a.Handle(), 0);
        EXPECT_NE(a.Handle(), b.Handle());
        EXPECT_EQ(ctl::ListaImagensUI::DoHandle(b.Handle()), &b);
        handle = a.Handle();
    }
    EXPECT_EQ(ctl::ListaImagensUI::DoHandle(handle), nullptr);
}
