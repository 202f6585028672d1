// New sheets, saving, saving under another code, deleting and dropping the open sheet, and a host
// that edits a sheet from load to save and back.
#include "EditorTeste.h"
#include "runtime/Conversions.h"
#include "structure/cItem.h"

namespace {

// Creates, saves, copies, deletes and cancels sheets, comparing the editor with the rows in
// kro_FichaEstrutura. Load or Novo opens a sheet, edits change the grid, the node store and the
// line objects together, and Save writes the rows again. Closing by Save, SaveAs, Delete or
// Cancelar empties the editor and the product code. A failed save must leave both the table and
// the open editor as they were. The last test runs the whole cycle with a listener attached.
class FichaPersistencia : public EditorTeste {
  protected:
    void SetUp() override {
        EditorTeste::SetUp();
        if (!Pronto()) return;
        InsereFichaDemo("P1");
        InsereArtigo("ART1", "UN", 4, 100, 30);
    }
    // The product's rows as "order id parent group type description quantity formula", in stored order.
    QStringList Tabela(const QString& produto) {
        // Stored orders are padded with zeros, so sorting them as text gives tree order.
        auto rs = db().AbreRecordset(
            "SELECT ORDEM, ID, PARENT, GRUPO, TIPO, DESCRICAO, QUANTIDADE, FRMQTD FROM kro_FichaEstrutura "
            "WHERE PRODUTO = ? ORDER BY ORDEM",
            {produto});
        QStringList linhas;
        // A newly opened recordset already stands on its first row, so no MoveFirst is needed and
        // a product without rows gives an empty list.
        for (; !rs->Eof(); rs->MoveNext()) {
            QStringList campos;
            for (int i = 0; i < rs->Fields().Count(); ++i) {
                const vb::Variant v = rs->Field(i).Value();
                // Null is spelled out so that it differs from an empty text in the comparison.
                campos << (v.IsNull() ? QString("Null") : vb::CStr(v));
            }
            linhas << campos.join(u' ');
        }
        return linhas;
    }
};

TEST_P(FichaPersistencia, NovoOnACodeThatHasASheetChangesNothing) {
    ASSERT_TRUE(ficha.Load("P1"));
    // The change mark is set so that the refused Novo can be seen to keep it along with the rows,
    // the nodes and the product.
    ficha.Alterada(true);
    const vb::Error erro = ErroDe([&] { ficha.Novo("P1"); });
    EXPECT_EQ(erro.Number(), 20001);
    EXPECT_EQ(erro.Description(), QString("Já existe Ficha de Estrutura para o produto P1."));
    EXPECT_EQ(erro.Source(), QString("Ficha de Estrutura::Novo"));
    EXPECT_EQ(grelha.Linhas(), 9);
    EXPECT_EQ(nos.Count(), 9);
    EXPECT_EQ(ficha.Produto(), QString("P1"));
    EXPECT_TRUE(ficha.Alterada());
}

TEST_P(FichaPersistencia, NovoOpensTwoTopLinesAndWritesNothing) {
    ficha.Alterada(true);
    ASSERT_TRUE(ficha.Novo("N1"));
    EXPECT_EQ(ficha.Produto(), QString("N1"));
    EXPECT_FALSE(ficha.Alterada());
    EXPECT_EQ(Linhas(), QString("1.:Estrutura 2.:Kit de Montagem"));
    EXPECT_EQ(nos.Count(), 2);
    // Novo chooses the keys itself, so the test reads them from the grid rows.
    const auto estrutura = ficha.Item(Texto(1, "Id"));
    const auto kit = ficha.Item(Texto(2, "Id"));
    EXPECT_EQ(estrutura->Grupo() + estrutura->Tipo(), QString("ESSP"));
    EXPECT_EQ(kit->Grupo() + kit->Tipo(), QString("KESP"));
    EXPECT_EQ(Imagem(1, "Descr"), Indice("FOLDERESTRUTURA"));
    EXPECT_EQ(Imagem(2, "Descr"), Indice("FOLDERKITENTREGA"));
    EXPECT_EQ(grelha.CelulaEstilo(2, grelha.ColunaIndice("Descr")), 0x40020);
    // The two top lines exist in the editor alone until a save.
    EXPECT_EQ(ContaLinhas("N1"), 0);
}

TEST_P(FichaPersistencia, SaveWithNoSheetOpenWritesNothing) {
    EXPECT_TRUE(ficha.Save());
    EXPECT_EQ(ContaLinhas(""), 0);
}

TEST_P(FichaPersistencia, ASaveThatFailsRollsBackAndKeepsTheEditor) {
    ASSERT_TRUE(ficha.Load("P1"));
    const QStringList antes = Tabela("P1");
    // An unsaved tenth line, so that the check can tell the kept editor from a sheet loaded again.
    ASSERT_TRUE(ficha.EstruturaAddNew(0, 7, Linha("3_"), 1));
    // A line whose grid row has gone cannot be written: the save fails after deleting the rows.
    grelha.RemoveLinha(Linha("8_"));
    const vb::Error erro = ErroDe([&] { ficha.Save(); });
    EXPECT_EQ(erro.Source(), QString("Ficha de Estrutura::Save"));
    // Save removes the product's rows before writing the new ones; without a rollback the table
    // would have lost them.
    EXPECT_EQ(Tabela("P1"), antes);
    EXPECT_EQ(ficha.Produto(), QString("P1"));
    EXPECT_TRUE(ficha.Alterada());
    EXPECT_EQ(nos.Count(), 10);
    // Nine loaded rows, one added and one removed by the test, while the ten nodes are untouched.
    EXPECT_EQ(grelha.Linhas(), 9);
}

TEST_P(FichaPersistencia, SaveAsReplacesTheTargetAndKeepsTheOldCode) {
    InsereFichaDemo("P2");
    // This gives P2 a tenth line that P1 does not have.
    Insere({"P2", "00003.", "50_", "0_", "ES", "SP", "", "Outra"});
    ASSERT_TRUE(ficha.Load("P1"));
    ASSERT_TRUE(ficha.EstruturaAddNew(0, 7, Linha("3_"), 1));
    ASSERT_TRUE(ficha.SaveAs("P2"));
    // The nine lines of P1 and the added one replace the ten of P2; adding to them would give 20.
    // P1 keeps nine, as the new line is saved under P2 only.
    EXPECT_EQ(ContaLinhas("P2"), 10);
    EXPECT_EQ(ContaLinhas("P1"), 9);
    EXPECT_EQ(ficha.Produto(), QString());
    EXPECT_FALSE(ficha.Alterada());
    EXPECT_EQ(grelha.Linhas(), 0);
    EXPECT_EQ(nos.Count(), 0);
}

TEST_P(FichaPersistencia, ASaveAsThatFailsKeepsTheTargetsSheet) {
    InsereFichaDemo("P2");
    ASSERT_TRUE(ficha.Load("P1"));
    // The same missing grid row as in the failing Save, here met while P2 is being replaced.
    grelha.RemoveLinha(Linha("8_"));
    EXPECT_NE(ErroDe([&] { ficha.SaveAs("P2"); }).Number(), 0);
    EXPECT_EQ(ContaLinhas("P2"), 9);
    EXPECT_EQ(ficha.Produto(), QString("P1"));
}

TEST_P(FichaPersistencia, DeleteAndCancelarCloseTheSheet) {
    ASSERT_TRUE(ficha.Load("P1"));
    ficha.Alterada(true);
    // Cancelar closes the sheet and leaves its nine stored rows, whereas Delete further down
    // removes them as well.
    EXPECT_TRUE(ficha.Cancelar());
    EXPECT_EQ(ficha.Produto(), QString());
    EXPECT_FALSE(ficha.Alterada());
    EXPECT_EQ(grelha.Linhas(), 0);
    EXPECT_EQ(ContaLinhas("P1"), 9);
    ASSERT_TRUE(ficha.Load("P1"));
    EXPECT_TRUE(ficha.Delete());
    EXPECT_EQ(ContaLinhas("P1"), 0);
    EXPECT_EQ(ficha.Produto(), QString());
    EXPECT_EQ(nos.Count(), 0);
    EXPECT_EQ(grelha.Linhas(), 0);
}

// A host binds the grid, loads the demo sheet, edits it in every way, saves and loads it again.
TEST_P(FichaPersistencia, AHostEditsASheetFromLoadToSaveAndBack) {
    InsereFichaDemo("OUTRO");
    OuvinteFicha ouvinte;
    ficha.Listener(&ouvinte);
    ASSERT_TRUE(ficha.Load("P1"));
    ASSERT_EQ(grelha.Linhas(), 9);

    const auto filho = ficha.EstruturaAddNew(1, 1, Linha("3_"), 1);  // 1.1.1.
    ASSERT_TRUE(filho);
    grelha.Celula(Linha(filho->Id()), grelha.ColunaIndice("QTD"), 4.5);
    grelha.Celula(Linha(filho->Id()), grelha.ColunaIndice("FQTD"), QString("Ambiente.MD1 * 2"));
    ASSERT_TRUE(ficha.EstruturaAddNew(0, 6, Linha("7_"), 0));                 // 1.3., before Acessórios
    ASSERT_TRUE(ficha.KitEntregaAddNew(0, 7, Linha("9_"), 1));                // 2.3.
    ASSERT_TRUE(ficha.ItemCopiar("OUTRO", "1.2.", Linha("8_"), "KE", 0, 7));  // 2.2. to 2.2.1.1.
    ASSERT_TRUE(ficha.DeleteItem("4_"));                                      // 1.2. with its subtree
    // Cancelled through each event: nothing changes.
    ouvinte.cancelaInsercao = ouvinte.cancelaRemocao = true;
    InsereFormula("Q", FuncaoQuePede("Q", "1.1."));
    grelha.Celula(Linha("3_"), grelha.ColunaIndice("FQTD"), QString("Q"));
    // A cancelled insertion returns no line, but a cancelled removal still returns true, so a
    // caller cannot take true to mean that the line has gone.
    EXPECT_FALSE(ficha.EstruturaAddNew(0, 7, Linha("3_"), 1));
    EXPECT_TRUE(ficha.DeleteItem("3_"));
    // The listener has been attached since before the first edit, so a single entry in each list
    // means the earlier insertions and the removal of 4_ added none.
    EXPECT_EQ(ouvinte.insercoes.size(), 1);
    EXPECT_EQ(ouvinte.remocoes.size(), 1);
    ouvinte.cancelaInsercao = ouvinte.cancelaRemocao = false;
    ASSERT_TRUE(ficha.EstruturaAddNew(0, 7, Linha("3_"), 3));  // renumbers every row

    // Taken before Save, which empties the grid, to compare with the sheet loaded again.
    const QString antes = Linhas();
    const QString ordensAntes = Ordens();
    // Removing 1.2. moved the separator up to 1.2., and the last insertion pushed it back to 1.3.
    // In the kit, the copy placed at 2.2. moved Extra to 2.3. and the new article to 2.4.
    EXPECT_EQ(antes,
              QString("1.:Estrutura 1.1.:Painel 1.1.1.:Novo Artigo 1.2.:Nova Opção 1.3.:Novo Separador "
                      "1.4.:Acessórios 2.:Kit de Montagem 2.1.:Parafuso 2.2.:Cor 2.2.1.:Branco "
                      "2.2.1.1.:Tinta 2.3.:Extra 2.4.:Novo Artigo"));
    ASSERT_TRUE(ficha.Save());
    EXPECT_EQ(grelha.Linhas(), 0);
    EXPECT_FALSE(ficha.Alterada());
    ASSERT_TRUE(ficha.Load("P1"));
    EXPECT_EQ(Linhas(), antes);
    EXPECT_EQ(Ordens(), ordensAntes);
    // The key given to the new line on insertion must survive the save, as its row is looked up by
    // it.
    const int32_t r = Linha(filho->Id());
    EXPECT_DOUBLE_EQ(vb::CDbl(Celula(r, "QTD")), 4.5);
    EXPECT_EQ(Texto(r, "FQTD"), QString("Ambiente.MD1 * 2"));
    EXPECT_EQ(Texto(Linha("3_"), "FQTD"), QString("Q"));
    const QStringList tabela = Tabela("P1");
    // Nine lines, plus three added, plus three copied, less the three of the removed subtree, plus
    // the last insertion: 13.
    EXPECT_EQ(tabela.size(), 13);
    // The copied line carries the group KE passed to ItemCopiar, and its stored order is the
    // padded form of 2.2.1.1.
    EXPECT_TRUE(tabela.filter("00002.00002.00001.00001.").first().contains(" KE AT Tinta "));
}

// TEST_P bodies run only for the parameters that an instantiation supplies, so the suite needs
// this line to run.
VELMORA_INSTANTIATE_DATABASE_TESTS(FichaPersistencia);

}  // namespace
