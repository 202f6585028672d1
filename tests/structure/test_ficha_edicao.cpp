// Editing the sheet in the editor grid: placements, the order-reference check and its events,
// deletion, reading and copying saved lines.
#include "EditorTeste.h"
#include "formula/colUsaGetOrdemItem.h"
#include "runtime/Conversions.h"
#include "runtime/UiServices.h"
#include "structure/cItem.h"

namespace {

// Checks insertion, deletion and copying on a sheet open in the grid. Load fills two views of the
// same lines, the tree `nos` and the grid, and an edit has to change both. Before a line goes in
// or out, the formulas in the grid are searched for references to orders from that place on; when
// the report names some, `ouvinte` receives it and may cancel. An insertion renumbers tree and
// rows, a deletion only the tree, so row orders can be out of date until the next insertion.
class FichaEdicao : public EditorTeste {
  protected:
    void SetUp() override {
        EditorTeste::SetUp();
        if (!Pronto()) return;
        // The demo sheet has nine lines: 1. Estrutura with 1.1. Painel (3_), 1.2. Cor (4_), 1.2.1.
        // Branco (5_), 1.2.1.1. Tinta (6_) and 1.3. Acessórios (7_), then 2. Kit de Montagem with
        // 2.1. Parafuso and 2.2. Extra (9_). The tests below count on these places.
        InsereFichaDemo("P1");
        InsereArtigo("ART1", "UN", 4, 100, 30);
        ficha.Listener(&ouvinte);
        ASSERT_TRUE(ficha.Load("P1"));
    }
    void Formula(const QString& id, const char* coluna, const QString& formula) {
        // Written straight into the cell and not saved, so the reference check can only find it by
        // reading the grid.
        grelha.Celula(Linha(id), grelha.ColunaIndice(coluna), formula);
    }
    OuvinteFicha ouvinte;
};

TEST_P(FichaEdicao, ASiblingAfterALineRenumbersTheLinesThatFollow) {
    // Sibling (0), right after (7), kind 2. The new line goes below the whole subtree of 1.2., not
    // between Cor and Branco, and pushes Acessórios from 1.3. to 1.4.
    const auto novo = ficha.EstruturaAddNew(0, 7, Linha("4_"), 2);
    ASSERT_TRUE(novo);
    EXPECT_EQ(novo->Ordem(), QString("1.3."));
    EXPECT_EQ(novo->Descricao(), QString("Nova Caracteristica"));
    EXPECT_EQ(novo->Tipo(), QString("CT"));
    EXPECT_EQ(novo->Grupo(), QString("ES"));
    const int32_t r = Linha(novo->Id());
    EXPECT_EQ(Imagem(r, "Descr"), Indice("FOLDERCARACTERISTICAS"));
    EXPECT_EQ(grelha.CelulaRecuo(r, grelha.ColunaIndice("Descr")), 20);
    EXPECT_EQ(OrdemDe("7_"), QString("1.4."));                // in the grid
    EXPECT_EQ(nos.Item(QString("7_")).Text(), QString("4"));  // and in the tree
    // Nv2 holds the second part of the order on its own, so it has to be rewritten along with
    // Ordem.
    EXPECT_EQ(Texto(Linha("7_"), "Nv2"), QString("4"));
    EXPECT_EQ(Ordens(), QString("1. 1.1. 1.2. 1.2.1. 1.2.1.1. 1.3. 1.4. 2. 2.1. 2.2."));
    // A new line: quantity and losses 0, empty formulas, every flag on.
    EXPECT_EQ(vb::CLng(Celula(r, "QTD")), 0);
    EXPECT_EQ(vb::CLng(Celula(r, "PERDAS")), 0);
    EXPECT_EQ(Texto(r, "FQTD"), QString());
    for (const char* flag : {"OBRIGATORIO", "COMERCIAL", "IMPRIME", "ETQIMPRIME", "OPDEFEITO"})
        EXPECT_EQ(Imagem(r, flag), Indice("MARKSELECTED")) << flag;
    EXPECT_TRUE(ficha.Alterada());
}

TEST_P(FichaEdicao, EachPlacementPutsTheLineWhereItsCodeSays) {
    const struct {
        int32_t relacao, onde;
        const char* linha;
        const char* ordem;
    } casos[] = {
        {1, 0, "4_", "1.2.1."},  // first child; Branco moves to 1.2.2.
        {1, 1, "4_", "1.2.2."},  // last child
        {0, 0, "7_", "1.1."},    // first sibling
        {0, 1, "3_", "1.4."},    // last sibling
        {0, 6, "4_", "1.2."},    // right before
        {0, 7, "9_", "2.3."},    // right after
    };
    for (const auto& caso : casos) {
        // Loading again throws away the line the previous case added, so each case starts from
        // nine lines and ends with ten.
        ASSERT_TRUE(ficha.Load("P1"));
        const auto novo = ficha.EstruturaAddNew(caso.relacao, caso.onde, Linha(caso.linha), 1);
        ASSERT_TRUE(novo) << caso.relacao << caso.onde;
        EXPECT_EQ(OrdemDe(novo->Id()), QString(caso.ordem)) << caso.relacao << caso.onde;
        EXPECT_EQ(grelha.Linhas(), 10);
    }
    ASSERT_TRUE(ficha.Load("P1"));
    const auto filho = ficha.EstruturaAddNew(1, 0, Linha("4_"), 3);
    ASSERT_TRUE(filho);
    EXPECT_EQ(OrdemDe("5_"), QString("1.2.2."));
    EXPECT_EQ(OrdemDe("6_"), QString("1.2.2.1."));
    EXPECT_EQ(Texto(Linha("6_"), "Nv3"), QString("2"));
    EXPECT_EQ(Texto(Linha(filho->Id()), "Descr"), QString("Nova Opção"));
}

TEST_P(FichaEdicao, TheAssemblyKitGetsItsOwnSeparatorForACharacteristic) {
    // The same kind 2 that gives a CT line in the structure gives a separator of type SP here.
    const auto novo = ficha.KitEntregaAddNew(0, 7, Linha("8_"), 2);
    ASSERT_TRUE(novo);
    const int32_t r = Linha(novo->Id());
    EXPECT_EQ(Texto(r, "Tipo"), QString("SP"));
    EXPECT_EQ(Texto(r, "Grupo"), QString("KE"));
    EXPECT_EQ(Texto(r, "Descr"), QString("Novo Separador"));
    EXPECT_EQ(Imagem(r, "Descr"), Indice("SUBFOLDERKITENTREGA"));
}

TEST_P(FichaEdicao, APlacementWithoutAPlaceAddsNothing) {
    ficha.Alterada(false);
    // Neither 2 as a sibling place nor 5 as a child place names a position, and row 0 is no line.
    // These calls give a null item and leave grid, tree and Alterada as they were.
    EXPECT_EQ(ficha.EstruturaAddNew(0, 2, Linha("3_"), 1), nullptr);
    EXPECT_EQ(ficha.EstruturaAddNew(1, 5, Linha("3_"), 1), nullptr);
    EXPECT_EQ(ficha.EstruturaAddNew(0, 7, 0, 1), nullptr);
    EXPECT_EQ(grelha.Linhas(), 9);
    EXPECT_EQ(nos.Count(), 9);
    EXPECT_FALSE(ficha.Alterada());
    // A top line has no parent, so it has no first or last sibling to place by.
    EXPECT_EQ(ErroDe([&] { ficha.EstruturaAddNew(0, 0, Linha("1_"), 1); }).Number(), 91);
}

TEST_P(FichaEdicao, TheReportNamesTheFormulasThatReferToTheLineOrAfterIt) {
    InsereFormula("Q13", FuncaoQuePede("Q13", "1.3."));
    InsereFormula("Q11", FuncaoQuePede("Q11", "1.1."));
    InsereFormula("Q121", FuncaoQuePede("Q121", "1.2.1."));
    Formula("7_", "FQTD", "Q13");
    Formula("6_", "FQTD", "Q11");
    Formula("6_", "FArea", "Q121");
    colUsaGetOrdemItem registos;
    QString relatorio = "antes";
    // The search runs from the row of 1.2. downwards. Q11 in 6_ stays out of the report because
    // 1.1. lies before 1.2.; Q121 and Q13 name 1.2.1. and 1.3., which lie after it. A report line
    // gives the order of the line holding the formula, the formula, and the order it names.
    EXPECT_TRUE(ficha.UsaGetOrdemItem(Linha("4_"), registos, relatorio));
    EXPECT_EQ(relatorio, QString("1.2.1.1.\t na formula Q121\t faz referência a 1.2.1.\r\n"
                                 "1.3.\t na formula Q13\t faz referência a 1.3.\r\n"));
    // From the row of 1.3.: the formula below names 1.3. itself; the one above is not looked at.
    registos = colUsaGetOrdemItem();
    EXPECT_TRUE(ficha.UsaGetOrdemItem(Linha("7_"), registos, relatorio));
    EXPECT_EQ(relatorio, QString("1.3.\t na formula Q13\t faz referência a 1.3.\r\n"));
}

TEST_P(FichaEdicao, AFormulaNamingALineBeforeGivesTrueAndAnEmptyReport) {
    InsereFormula("Q11", FuncaoQuePede("Q11", "1.1."));
    Formula("7_", "FQTD", "Q11");
    colUsaGetOrdemItem registos;
    QString relatorio = "antes";
    // True says that some formula names an order, even one that lies before the row; only the
    // report tells whether a reference is affected. With no reference at all the result is False
    // and the report argument keeps its old text.
    EXPECT_TRUE(ficha.UsaGetOrdemItem(Linha("4_"), registos, relatorio));
    EXPECT_EQ(relatorio, QString());
    Formula("7_", "FQTD", "");
    colUsaGetOrdemItem nenhum;
    relatorio = "antes";
    EXPECT_FALSE(ficha.UsaGetOrdemItem(Linha("4_"), nenhum, relatorio));
    EXPECT_EQ(relatorio, QString("antes"));
    EXPECT_TRUE(grelha.Redesenha());
}

TEST_P(FichaEdicao, DeletingLine1_2TakesItsDescendantsAndLeaves1_20) {
    Insere(Raiz("P20"));
    for (int i = 1; i <= 20; ++i)
        Insere({"P20", QString("00001.%1.").arg(i, 5, 10, QChar('0')), QString("%1_").arg(100 + i), "1_",
                "ES", "AT", "", QString("L%1").arg(i)});
    Insere({"P20", "00001.00002.00001.", "200_", "102_", "ES", "AT", "", "F"});
    Insere({"P20", "00001.00002.00001.00001.", "201_", "200_", "ES", "AT", "", "N"});
    ASSERT_TRUE(ficha.Load("P20"));
    ASSERT_EQ(grelha.Linhas(), 23);
    // Takes 1.2., 1.2.1. and 1.2.1.1., so 23 rows become 20. The closing dot keeps 1.20. out:
    // "1.20." does not begin with "1.2.", although it begins with "1.2".
    EXPECT_TRUE(ficha.DeleteItem("102_"));
    EXPECT_EQ(grelha.Linhas(), 20);
    EXPECT_EQ(Linha("200_"), 0);
    EXPECT_EQ(Linha("201_"), 0);
    EXPECT_EQ(OrdemDe("120_"), QString("1.20."));
    EXPECT_EQ(OrdemDe("103_"), QString("1.3."));  // its row still shows the former order text
}

TEST_P(FichaEdicao, AListenerThatCancelsStopsTheInsertion) {
    InsereFormula("Q13", FuncaoQuePede("Q13", "1.3."));
    Formula("7_", "FQTD", "Q13");
    ouvinte.cancelaInsercao = true;
    ficha.Alterada(false);
    // The new line would become 1.2. and push 1.3., which Q13 asks for, so the listener is asked
    // before anything is added.
    EXPECT_EQ(ficha.EstruturaAddNew(0, 7, Linha("3_"), 1), nullptr);
    ASSERT_EQ(ouvinte.insercoes.size(), 1);
    EXPECT_EQ(ouvinte.insercoes[0], QString("1.3.\t na formula Q13\t faz referência a 1.3.\r\n"));
    EXPECT_EQ(nos.Count(), 9);
    EXPECT_EQ(grelha.Linhas(), 9);
    EXPECT_FALSE(ficha.Alterada());
    ouvinte.cancelaInsercao = false;
    EXPECT_TRUE(ficha.EstruturaAddNew(0, 7, Linha("3_"), 1));
    EXPECT_EQ(ouvinte.insercoes.size(), 2);
}

TEST_P(FichaEdicao, ATopLineCannotBeDeleted) {
    const vb::Error erro = ErroDe([&] { ficha.DeleteItem("1_"); });
    EXPECT_EQ(erro.Number(), 20001);
    EXPECT_EQ(erro.Description(), QString("Item Estrutura não pode ser removido."));
    EXPECT_EQ(erro.Source(), QString("Ficha de Estrutura::DeleteItem"));
    EXPECT_EQ(nos.Count(), 9);
    EXPECT_EQ(grelha.Linhas(), 9);
}

TEST_P(FichaEdicao, DeletingALineTakesItsSubtreeWithTheHourglassShown) {
    vb::ScopedRecordingUi ui;
    ficha.Alterada(false);
    EXPECT_TRUE(ficha.DeleteItem("4_"));
    EXPECT_EQ(Linhas(), QString("1.:Estrutura 1.1.:Painel 1.3.:Acessórios 2.:Kit de Montagem 2.1.:Parafuso "
                                "2.2.:Extra"));
    EXPECT_FALSE(nos.Exists("5_"));
    EXPECT_EQ(nos.Item(QString("7_")).Text(), QString("2"));  // the tree is renumbered, the row not yet
    EXPECT_TRUE(ficha.Alterada());
    EXPECT_EQ(ui.pointers,
              (std::vector<vb::MousePointer>{vb::MousePointer::Hourglass, vb::MousePointer::Default}));
    // The next insertion renumbers every row.
    ASSERT_TRUE(ficha.EstruturaAddNew(0, 7, Linha("3_"), 1));
    // The deletion had moved this line to 1.2. in the tree. The new line takes that place, so it
    // goes back to 1.3., and row and tree agree again.
    EXPECT_EQ(OrdemDe("7_"), QString("1.3."));
}

TEST_P(FichaEdicao, ACancelledDeletionRemovesNothing) {
    vb::ScopedRecordingUi ui;
    InsereFormula("Q13", FuncaoQuePede("Q13", "1.3."));
    Formula("7_", "FQTD", "Q13");
    ouvinte.cancelaRemocao = true;
    // A cancelled deletion still returns True, so the result does not tell whether the line is
    // gone.
    EXPECT_TRUE(ficha.DeleteItem("4_"));
    ASSERT_EQ(ouvinte.remocoes.size(), 1);
    EXPECT_EQ(ouvinte.remocoes[0], QString("1.3.\t na formula Q13\t faz referência a 1.3.\r\n"));
    EXPECT_EQ(grelha.Linhas(), 9);
    EXPECT_EQ(nos.Count(), 9);
    // The pointer is set back to Default on this path too, although the hourglass was never shown.
    EXPECT_EQ(ui.pointers, (std::vector<vb::MousePointer>{vb::MousePointer::Default}));
}

TEST_P(FichaEdicao, ChildrenAndOneSavedLine) {
    EXPECT_TRUE(ficha.ItemTemFilhos("4_"));
    EXPECT_FALSE(ficha.ItemTemFilhos("3_"));
    // An empty product stands for the sheet that is loaded, here P1.
    const auto painel = ficha.LoadItemFromTable("", "3_");
    EXPECT_EQ(painel->Codigo(), QString("ART1"));
    EXPECT_EQ(painel->Descricao(), QString("Painel"));
    EXPECT_EQ(painel->Ordem(), QString("1.1."));
    EXPECT_EQ(painel->Nivel(), 2);
    EXPECT_EQ(painel->Unidades(), QString("UN"));
    EXPECT_DOUBLE_EQ(painel->Quantidade(), 2);
    EXPECT_TRUE(painel->Comercial());
    EXPECT_EQ(painel->Linha(), 0);
    const auto nenhum = ficha.LoadItemFromTable("P1", "99_");
    // An unknown line gives a blank item here, neither null nor an error.
    EXPECT_EQ(nenhum->Id(), QString());
    EXPECT_EQ(nenhum->Ordem(), QString());
    // A line that names no ERP article has a Null unit.
    EXPECT_EQ(ErroDe([&] { ficha.LoadItemFromTable("", "4_"); }).Number(), vb::ErrInvalidUseOfNull);
}

TEST_P(FichaEdicao, CopyingASavedSubtreeTakesExactlyThePrefixInTreeOrder) {
    InsereFichaDemo("P2");
    // The prefix "1.2." picks Cor, Branco and Tinta from the saved rows of P2: nine rows become
    // twelve, and Acessórios moves from 1.3. to 1.4.
    ASSERT_TRUE(ficha.ItemCopiar("P2", "1.2.", Linha("3_"), "ES", 0, 7));
    EXPECT_EQ(Linhas(), QString("1.:Estrutura 1.1.:Painel 1.2.:Cor 1.2.1.:Branco 1.2.1.1.:Tinta 1.3.:Cor "
                                "1.3.1.:Branco 1.3.1.1.:Tinta 1.4.:Acessórios 2.:Kit de Montagem "
                                "2.1.:Parafuso 2.2.:Extra"));
    const int32_t tinta = Linha("7_") - 1;  // the copied Tinta, 1.3.1.1., just above 1.4.
    EXPECT_EQ(Texto(tinta, "Codigo"), QString("ART2"));
    EXPECT_EQ(Texto(tinta, "FQTD"), QString("FQ"));
    EXPECT_EQ(Imagem(tinta, "Descr"), Indice("ARTIGO"));
    EXPECT_EQ(grelha.Linhas(), 12);
    EXPECT_TRUE(ficha.Alterada());
}

TEST_P(FichaEdicao, CopyingIntoTheKitSetsTheGroupAndASiblingFollowsItsDepth) {
    InsereFichaDemo("P2");
    // Six rows of P2 lie under the prefix 00001.; its kit is not copied. The first becomes the
    // last child of 2.2., as 2.2.1., and the others keep their depth below it: 1.2.1.1. of P2
    // becomes 2.2.1.2.1.1.
    ASSERT_TRUE(ficha.ItemCopiar("P2", "00001.", Linha("9_"), "KE", 1, 1));
    // The whole structure of P2 under 2.2.; 1.3. of P2 follows 1.2. as its sibling.
    EXPECT_EQ(Ordens(), QString("1. 1.1. 1.2. 1.2.1. 1.2.1.1. 1.3. 2. 2.1. 2.2. 2.2.1. 2.2.1.1. 2.2.1.2. "
                                "2.2.1.2.1. 2.2.1.2.1.1. 2.2.1.3."));
    // 9_ was the last row before the copy, so the rows below it are the copied ones.
    for (int32_t r = Linha("9_") + 1; r <= grelha.Linhas(); ++r) EXPECT_EQ(Texto(r, "Grupo"), QString("KE"));
}

TEST_P(FichaEdicao, CopyingAPrefixWithoutRowsAddsNothingAndACancelEndsTheCopy) {
    ficha.Alterada(false);
    // No saved row matches, and the copy still succeeds and marks the sheet as changed.
    EXPECT_TRUE(ficha.ItemCopiar("", "7.", Linha("3_"), "ES", 0, 7));
    EXPECT_EQ(grelha.Linhas(), 9);
    EXPECT_TRUE(ficha.Alterada());
    // A row that cannot be placed ends the copy with False; nothing repeats.
    EXPECT_FALSE(ficha.ItemCopiar("", "1.2.", Linha("3_"), "ES", 0, 2));
    EXPECT_EQ(grelha.Linhas(), 9);
    InsereFormula("Q13", FuncaoQuePede("Q13", "1.3."));
    Formula("7_", "FQTD", "Q13");
    ouvinte.cancelaInsercao = true;
    EXPECT_FALSE(ficha.ItemCopiar("", "1.2.", Linha("3_"), "ES", 0, 7));
    // One event for three rows to copy: the first refusal ends it.
    EXPECT_EQ(ouvinte.insercoes.size(), 1);
    EXPECT_EQ(grelha.Linhas(), 9);
}

VELMORA_INSTANTIATE_DATABASE_TESTS(FichaEdicao);

}  // namespace
