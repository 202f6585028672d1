// Finding and loading a sheet, and reading its lines from the loaded table and from the editor grid.
#include "FichaTeste.h"
#include "ItensTeste.h"
#include "ado/AdoError.h"
#include "runtime/UiServices.h"
#include "structure/GrelhaUI.h"
#include "structure/LeiturasSimulacao.h"
#include "structure/ListaImagensUI.h"
#include "structure/cItem.h"

namespace {

// Checks how a sheet is found and loaded, and how one of its lines is read back as an item. SetUp
// stores sheet P1 with three rows and the article its panel names. A test then calls Load, which
// fills the tree `nos`, and Item, which reads from the loaded table; ModoGrelha(false) comes
// before Load so that no editor grid is needed. The last test loads nothing: it fills a grid by
// hand, attaches it to `ficha` and has Item read from there.
class FichaCarga : public FichaTeste {
  protected:
    void SetUp() override {
        FichaTeste::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that function, so the
        // override has to ask whether the database is ready before it inserts.
        if (!Pronto()) return;
        Insere(Raiz("P1"));
        LinhaFicha painel{"P1", "00001.00002.", "7_", "1_", "ES", "AT", "ART1", "Painel"};
        painel.quantidade = 2.5;
        painel.frmQtd = QString("FQ");
        painel.frmArea = QString("Ambiente.MD1");
        painel.perdas = 5;
        // Flags are stored as 0 for false and -1 for true. One is off and two are on, so a mix-up
        // between their columns can show when the item is read back.
        painel.imprime = 0;
        painel.comercial = -1;
        painel.etqImprime = int16_t(-1);
        Insere(painel);
        Insere(KitDeMontagem("P1"));
        InsereArtigo("ART1", "UN", 4, 100, 30);
    }
};

TEST_P(FichaCarga, ExisteWithoutLoadingLoadsNothing) {
    EXPECT_TRUE(ficha.existe("P1", false));
    EXPECT_EQ(ficha.Produto(), QString());
    EXPECT_EQ(nos.Count(), 0);
    EXPECT_FALSE(ficha.existe("P9", true));
    EXPECT_EQ(ficha.Produto(), QString());
}

TEST_P(FichaCarga, ExisteWithLoadingLoadsTheSheetAndYieldsOncePerLine) {
    vb::ScopedRecordingUi ui;
    ficha.ModoGrelha(false);
    // Set to true first, so that the False below has to come from the load.
    ficha.Alterada(true);
    EXPECT_TRUE(ficha.existe("P1", true));
    EXPECT_EQ(ficha.Produto(), QString("P1"));
    EXPECT_FALSE(ficha.Alterada());
    EXPECT_EQ(nos.Count(), 3);
    EXPECT_EQ(ui.doEventsCalls, 3);
    // The node shows the last part of the line's order without its leading zeros: "00001.00002."
    // gives 2.
    EXPECT_EQ(nos.Item(QString("7_")).Text(), QString("2"));
}

TEST_P(FichaCarga, LoadOfAProductWithoutRowsChangesNothing) {
    ficha.ModoGrelha(false);
    ASSERT_TRUE(ficha.Load("P1"));
    EXPECT_FALSE(ficha.Load("P9"));
    EXPECT_EQ(ficha.Produto(), QString("P1"));
    EXPECT_EQ(nos.Count(), 3);
}

TEST_P(FichaCarga, ItemFromTheLoadedSheet) {
    ficha.ModoGrelha(false);
    ASSERT_TRUE(ficha.Load("P1"));
    const auto item = ficha.Item("7_");
    ASSERT_TRUE(item);
    EXPECT_EQ(item->Id(), QString("7_"));
    EXPECT_EQ(item->Codigo(), QString("ART1"));
    EXPECT_EQ(item->Descricao(), QString("Painel"));
    EXPECT_EQ(item->Grupo(), QString("ES"));
    EXPECT_EQ(item->Tipo(), QString("AT"));
    EXPECT_EQ(item->FormulaQuantidade(), QString("FQ"));
    EXPECT_EQ(item->FormulaArea(), QString("Ambiente.MD1"));
    // The stored order has five-digit parts. The item drops the zeros, so "00001.00002." reads
    // "1.2.", and its two parts make level 2.
    EXPECT_EQ(item->Ordem(), QString("1.2."));
    EXPECT_EQ(item->Nivel(), 2);
    EXPECT_DOUBLE_EQ(item->Quantidade(), 2.5);
    EXPECT_DOUBLE_EQ(item->Perdas(), 5);
    EXPECT_FALSE(item->Imprime());
    EXPECT_TRUE(item->Comercial());
    EXPECT_FALSE(item->Obrigatorio());
    EXPECT_TRUE(item->ImprimeEtq());
    EXPECT_FALSE(item->OpDefeito());
    // A sheet that is not open in the editor carries no units and no costs.
    EXPECT_EQ(item->Linha(), 0);
    EXPECT_EQ(item->Unidades(), QString());
    EXPECT_EQ(item->PrCustoMedio(), 0);
    EXPECT_EQ(item->PrCustoMedioUn(), 0);
    EXPECT_EQ(item->PrCustoUltUn(), 0);
}

// A window that reads a line while the load yields to it.
class UiQueLeUmaLinha : public vb::ScopedRecordingUi {
  public:
    explicit UiQueLeUmaLinha(cFichaEstrutura& ficha) : ficha_(ficha) {}
    void DoEvents() override {
        ScopedRecordingUi::DoEvents();
        lidas += ficha_.Item("1_") != nullptr;
    }
    int lidas = 0;

  private:
    cFichaEstrutura& ficha_;
};

TEST_P(FichaCarga, ALineReadWhileTheSheetLoadsLeavesTheLoadInPlace) {
    ficha.ModoGrelha(false);
    UiQueLeUmaLinha ui(ficha);
    ASSERT_TRUE(ficha.Load("P1"));
    EXPECT_EQ(ui.lidas, 3);
    // Item filters the rows the load is walking. Were its filter or position left behind, a line
    // could be missing or repeated here; 7_ still hangs under 1_, and 2_ is the second root.
    EXPECT_EQ(Shape(nos.FirstRoot()), QString("1_(1)[7_(2)] 2_(2)"));
}

TEST_P(FichaCarga, ItemOfAnUnknownKeyRaisesTheRecordsetsError) {
    ficha.ModoGrelha(false);
    ASSERT_TRUE(ficha.Load("P1"));
    EXPECT_EQ(ErroDe([&] { ficha.Item("99_"); }).Number(), ado::adErrNoCurrentRecord);
    EXPECT_TRUE(ficha.Item("1_"));  // the filter was removed
}

// A line is the first row whose ID matches as a filter matches it, without regard to letter case,
// whether the sheet's reads are its own or shared by a run.
TEST_P(FichaCarga, ItemFindsTheFirstRowWhoseIdMatchesWithoutRegardToCase) {
    Insere({"P3", "00001.", "1_", "0_", "ES", "SP", "", "Estrutura"});
    Insere({"P3", "00001.00001.", "7A_", "1_", "ES", "AT", "ART1", "Maiusculas"});
    Insere({"P3", "00001.00002.", "7a_", "1_", "ES", "AT", "ART2", "Minusculas"});
    Insere({"P3", "00001.00003.", "12", "1_", "ES", "AT", "ART3", "Numero"});
    // Both "7A_" and "7a_" give Maiusculas, the earlier row in sheet order. "12.0" does not find
    // "12", since IDs compare as texts and not as numbers, and "7_" does not find "7A_", since the
    // whole ID has to match.
    const struct {
        const char* id;
        const char* descricao;  // nullptr: no row
    } casos[] = {
        {"7A_", "Maiusculas"}, {"7a_", "Maiusculas"}, {"12", "Numero"}, {"12.0", nullptr}, {"7_", nullptr}};
    for (const bool partilhadas : {false, true}) {
        // The second pass hands the same sheet a shared store of reads and loads again. The store
        // is not taken away afterwards, so the pass with the sheet's own reads has to run first.
        if (partilhadas) ficha.Leituras(std::make_shared<LeiturasSimulacao>());
        ficha.ModoGrelha(false);
        ASSERT_TRUE(ficha.Load("P3"));
        for (const auto& caso : casos) {
            if (!caso.descricao) {
                EXPECT_EQ(ErroDe([&] { ficha.Item(caso.id); }).Number(), ado::adErrNoCurrentRecord)
                    << caso.id;
                continue;
            }
            const auto item = ficha.Item(caso.id);
            ASSERT_TRUE(item) << caso.id;
            EXPECT_EQ(item->Descricao(), QString(caso.descricao)) << caso.id << partilhadas;
        }
    }
}

TEST_P(FichaCarga, ItemWithANullTextRaisesTheConversionError) {
    LinhaFicha nula{"P2", "00001.", "1_", "0_", "ES", "AT", "ART1", "Sem formula"};
    nula.frmQtd = vb::Variant::Null();
    Insere(nula);
    ficha.ModoGrelha(false);
    // A Null formula does not stop the load. The error comes when Item has to turn it into text.
    ASSERT_TRUE(ficha.Load("P2"));
    EXPECT_EQ(ErroDe([&] { ficha.Item("1_"); }).Number(), vb::ErrInvalidUseOfNull);
}

TEST_P(FichaCarga, ItemFromTheEditorGrid) {
    ctl::GrelhaUI grelha;
    for (const char* chave :
         {"Ordem",     "Id",         "Grupo",     "Tipo",       "Descr",      "Codigo",      "Unidade",
          "PrCustMed", "QTD",        "FQTD",      "FArea",      "PERDAS",     "OBRIGATORIO", "COMERCIAL",
          "IMPRIME",   "ETQIMPRIME", "OPDEFEITO", "PrCstMedUn", "PrCstMedLn", "PrCstUltUn",  "PrCstUltLn"})
        grelha.AdicionaColuna(chave);
    auto escreve = [&](int32_t linha, const char* chave, vb::Variant valor) {
        grelha.Celula(linha, grelha.ColunaIndice(chave), std::move(valor));
    };
    grelha.AdicionaLinha();
    grelha.AdicionaLinha();
    escreve(1, "Id", QString("1_"));
    escreve(2, "Id", QString("5_"));
    escreve(2, "Ordem", QString("1.3."));
    escreve(2, "Codigo", QString("ART1"));
    escreve(2, "Tipo", QString("AT"));
    escreve(2, "QTD", 3.0);
    escreve(2, "Unidade", QString("UN"));
    escreve(2, "PrCustMed", 25.0);
    escreve(2, "PrCstUltUn", 30.0);
    escreve(2, "Descr", QString("Painel"));
    escreve(2, "Grupo", QString("ES"));
    grelha.AdicionaLinha();  // a row just added: its Id cell is still empty
    // Pictures are indices into the image list, counted from 0: "MARKSELECTED" is 1, "MARKUNSELECTED" 0.
    ctl::ListaImagensUI imagens;
    imagens.Adiciona("MARKUNSELECTED", QString());
    imagens.Adiciona("MARKSELECTED", QString());
    ficha.ImageList(&imagens);
    // IMPRIME and OPDEFEITO get the selected mark and COMERCIAL the unselected one. OBRIGATORIO
    // and ETQIMPRIME get no picture, which must read as false too.
    grelha.CelulaImagem(2, grelha.ColunaIndice("IMPRIME"), 1);
    grelha.CelulaImagem(2, grelha.ColunaIndice("OPDEFEITO"), 1);
    grelha.CelulaImagem(2, grelha.ColunaIndice("COMERCIAL"), 0);
    cFichaEstruturaTestAccess::Grelha(ficha, &grelha);

    // In the grid an unknown key gives a null item, where the loaded table raises an error. The
    // search also has to get past row 3, whose Id is empty.
    EXPECT_EQ(ficha.Item("9_"), nullptr);
    const auto item = ficha.Item("5_");
    ASSERT_TRUE(item);
    EXPECT_EQ(item->Linha(), 2);
    EXPECT_EQ(item->Ordem(), QString("1.3."));
    EXPECT_EQ(item->Nivel(), 2);
    EXPECT_EQ(item->Codigo(), QString("ART1"));
    EXPECT_DOUBLE_EQ(item->Quantidade(), 3);
    EXPECT_DOUBLE_EQ(item->Perdas(), 0);  // an empty cell
    EXPECT_EQ(item->Unidades(), QString("UN"));
    EXPECT_DOUBLE_EQ(item->PrCustoMedio(), 25);
    EXPECT_DOUBLE_EQ(item->PrCustoUltUn(), 30);
    EXPECT_EQ(item->PrCustoMedioLn(), 0);
    // Flags are read from the cells' pictures.
    EXPECT_TRUE(item->Imprime());
    EXPECT_TRUE(item->OpDefeito());
    EXPECT_FALSE(item->Comercial());
    EXPECT_FALSE(item->Obrigatorio());
    EXPECT_FALSE(item->ImprimeEtq());
    // Reading a line writes nothing into the grid; writing its group afterwards reaches its own row.
    EXPECT_TRUE(grelha.Celula(3, grelha.ColunaIndice("Descr")).IsEmpty());
    EXPECT_TRUE(grelha.Celula(3, grelha.ColunaIndice("Grupo")).IsEmpty());
    // The item stays tied to row 2 of the grid, so its setter writes straight into that row and
    // not into row 3, the last one added.
    item->Grupo("KE");
    EXPECT_EQ(grelha.Celula(2, grelha.ColunaIndice("Grupo")).AsString(), QString("KE"));
    EXPECT_TRUE(grelha.Celula(3, grelha.ColunaIndice("Grupo")).IsEmpty());
}

VELMORA_INSTANTIATE_DATABASE_TESTS(FichaCarga);

}  // namespace
