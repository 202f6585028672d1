// The structure sheet's table operations: existence, whole-sheet read, line and subtree read,
// deletion and save, and the simulation recordset's layout.
#include "FichaTeste.h"
#include "ado/DataType.h"
#include "runtime/Conversions.h"

namespace {

using T = cFichaEstruturaTestAccess;

// Each test inserts its rows straight into the database and then calls the sheet's table
// operations through the access class, so reads are checked without relying on the save. The tests
// tell rows apart by their ID, the key that also links a child line to its PARENT.
class FichaTabela : public FichaTeste {
  protected:
    // Two branches: 1. with 1.1. and 1.2., then 2.; one line of another product.
    void InsereDuasRaizes() {
        // IDs run against the sheet order on purpose: sorted by ORDEM the lines of P1 are 1_, 3_,
        // 4_, 2_, so a read that sorted by ID would be noticed.
        Insere(Raiz("P1"));
        Insere({"P1", "00001.00001.", "3_", "1_", "ES", "AT", "ART1", "Painel"});
        Insere({"P1", "00001.00002.", "4_", "1_", "ES", "AT", "SEMART", "Calha"});
        Insere(KitDeMontagem("P1"));
        Insere(Raiz("P2"));
        // Only ART1 gets an article row. SEMART stays without one, which the test of the article
        // columns needs.
        InsereArtigo("ART1", "UN", 4, 100, 30);
    }
    static QStringList Ids(ado::Recordset& rs) {
        QStringList ids;
        // In ADO, MoveFirst on an empty recordset raises an error, so the empty case returns
        // before it. Otherwise the loop leaves the cursor at the end, and a caller must move it
        // back before reading a field.
        if (rs.RecordCount() == 0) return ids;
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) ids << vb::CStr(rs.Value(QStringLiteral("ID")));
        return ids;
    }
};

TEST_P(FichaTabela, ExistenceFollowsTheProductsRows) {
    EXPECT_FALSE(T::pExiste(ficha, "P1"));
    Insere(Raiz("P1"));
    EXPECT_TRUE(T::pExiste(ficha, "P1"));
    // The product code has to match as a whole; a mere prefix of P1 does not count.
    EXPECT_FALSE(T::pExiste(ficha, "P"));
}

TEST_P(FichaTabela, WholeSheetReadInStoredOrderWithArticleColumns) {
    InsereDuasRaizes();
    ado::RecordsetRef rs;
    ASSERT_TRUE(T::pLoad(ficha, "P1", rs));
    EXPECT_EQ(Ids(*rs), QStringList({"1_", "3_", "4_", "2_"}));
    rs->MoveFirst();
    rs->MoveNext();
    EXPECT_EQ(vb::CStr(rs->Value("UNBASE")), "UN");
    EXPECT_DOUBLE_EQ(vb::CDbl(rs->Value("VLREXIST")), 100);
    rs->MoveNext();  // an article code that the ERP does not have
    EXPECT_EQ(vb::CStr(rs->Value("CODIGO")), "SEMART");
    // A line whose article is unknown must stay in the result with nulls in the article columns.
    // Dropping it would lose part of the tree.
    for (const char* coluna : {"UNBASE", "STDISP", "VLREXIST", "ULTPRCOM"})
        EXPECT_TRUE(rs->Value(coluna).IsNull()) << coluna;
}

TEST_P(FichaTabela, NullFlagsReadAsZeroInTheWholeSheetAndStayNullInTheLineRead) {
    LinhaFicha antiga = Raiz("P1");
    // The two reads differ here: pLoad turns a null flag into 0, while pLoadItem hands back the
    // null, so code that reads a single line has to cope with it.
    antiga.etqImprime = vb::Variant::Null();
    antiga.opDefeito = vb::Variant::Null();
    Insere(antiga);
    ado::RecordsetRef rs;
    T::pLoad(ficha, "P1", rs);
    EXPECT_EQ(vb::CDbl(rs->Value("ETQIMPRIME")), 0);
    EXPECT_EQ(vb::CDbl(rs->Value("OPDEFEITO")), 0);
    T::pLoadItem(ficha, "P1", "1_", "ID", rs);
    ASSERT_EQ(rs->RecordCount(), 1);
    EXPECT_TRUE(rs->Value("ETQIMPRIME").IsNull());
    EXPECT_TRUE(rs->Value("OPDEFEITO").IsNull());
}

TEST_P(FichaTabela, LineReadByIdAndSubtreeReadByOrder) {
    InsereDuasRaizes();
    ado::RecordsetRef rs;
    EXPECT_TRUE(T::pLoadItem(ficha, "P1", "4_", "ID", rs));
    EXPECT_EQ(Ids(*rs), QStringList({"4_"}));
    // Finding nothing is no failure: the call still returns true with an open, empty recordset.
    // Callers must look at RecordCount, not at the return value.
    EXPECT_TRUE(T::pLoadItem(ficha, "P1", "9_", "ID", rs));
    EXPECT_EQ(rs->State(), ado::adStateOpen);
    EXPECT_EQ(rs->RecordCount(), 0);
    struct {
        const char* valor;
        QStringList ids;
    } casos[] = {{"1.", {"1_", "3_", "4_"}},
                 {"00001.", {"1_", "3_", "4_"}},
                 {"1.2.", {"4_"}},
                 {"2.", {"2_"}},
                 {"3.", {}}};
    for (const auto& caso : casos) {
        T::pLoadItem(ficha, "P1", caso.valor, "ORDEM", rs);
        EXPECT_EQ(Ids(*rs), caso.ids) << caso.valor;
    }
}

TEST_P(FichaTabela, SubtreeReadTakesWildcardsInTheOrderLiterally) {
    // In a LIKE pattern "_" stands for one character and "%" for any run of them. Padded to
    // "0001_.", the first search would also find "00011." and "0001%." if the signs were not taken
    // literally; each search must find just its own line.
    Insere({"P1", "0001_.", "1_", "0_", "ES", "SP", "", "Sublinhado"});
    Insere({"P1", "00011.", "2_", "0_", "ES", "SP", "", "Onze"});
    Insere({"P1", "0001%.", "3_", "0_", "ES", "SP", "", "Percentagem"});
    ado::RecordsetRef rs;
    T::pLoadItem(ficha, "P1", "1_.", "ORDEM", rs);
    EXPECT_EQ(Ids(*rs), QStringList({"1_"}));
    T::pLoadItem(ficha, "P1", "1%.", "ORDEM", rs);
    EXPECT_EQ(Ids(*rs), QStringList({"3_"}));
}

TEST_P(FichaTabela, ProductCodeAndValueAreBoundNotSpliced) {
    InsereDuasRaizes();
    ado::RecordsetRef rs;
    // Pasted into the SQL text, this value would make the condition true for every row, and the
    // product would seem to exist. As a parameter it is just a code that no row has.
    EXPECT_FALSE(T::pExiste(ficha, "P1' OR '1'='1"));
    T::pLoadItem(ficha, "P1", "x' OR ID <> '", "ID", rs);
    EXPECT_EQ(rs->RecordCount(), 0);
    // The same text in a deletion would empty the table if it were pasted in, so the four lines of
    // P1 are counted afterwards.
    T::pDelete(ficha, "P1' OR '1'='1");
    EXPECT_EQ(ContaLinhas("P1"), 4);
}

TEST_P(FichaTabela, DeletionLeavesOtherProductsUntouched) {
    InsereDuasRaizes();
    EXPECT_TRUE(T::pDelete(ficha, "P1"));
    EXPECT_EQ(ContaLinhas("P1"), 0);
    EXPECT_EQ(ContaLinhas("P2"), 1);
    // Deleting a product that has no rows also returns true.
    EXPECT_TRUE(T::pDelete(ficha, "P9"));
}

TEST_P(FichaTabela, SaveWritesTheTreeUnderTheGivenCode) {
    InsereDuasRaizes();
    ficha.ModoGrelha(false);
    // pSave is given only the target code. The lines it writes are those that Load has put into
    // the sheet, so Load must come first.
    ASSERT_TRUE(ficha.Load("P1"));
    EXPECT_TRUE(T::pSave(ficha, "P3"));
    // The saved rows are read with plain SQL, since pLoad replaces null flags by 0 and would hide
    // what was really stored.
    auto rs =
        db().AbreRecordset(QStringLiteral("SELECT ORDEM, ID, PARENT, DESCRICAO, NOME, IMPRIME, OBRIGATORIO "
                                          "FROM kro_FichaEstrutura WHERE PRODUTO = ? ORDER BY ORDEM"),
                           {QString("P3")});
    EXPECT_EQ(Ids(*rs), QStringList({"1_", "3_", "4_", "2_"}));
    QStringList parents;
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) {
        parents << vb::CStr(rs->Value("PARENT"));
        EXPECT_EQ(vb::CStr(rs->Value("NOME")), vb::CStr(rs->Value("DESCRICAO")));
        // Flags are stored as VB booleans, with -1 for true and 0 for false.
        EXPECT_EQ(vb::CDbl(rs->Value("IMPRIME")), -1);
        EXPECT_EQ(vb::CDbl(rs->Value("OBRIGATORIO")), 0);
    }
    EXPECT_EQ(parents, QStringList({"0_", "1_", "1_", "0_"}));
    // Saving under another code copies the sheet; the rows of P1 stay.
    EXPECT_EQ(ContaLinhas("P1"), 4);
}

TEST_P(FichaTabela, SavedSheetLoadsBackWithTheSameTreeAndEmptyDescriptions) {
    Insere({"P1", "00001.", "1_", "0_", "ES", "SP", "", ""});
    Insere({"P1", "00001.00001.", "5_", "1_", "ES", "AT", "ART1", ""});
    ficha.ModoGrelha(false);
    ASSERT_TRUE(ficha.Load("P1"));
    T::pSave(ficha, "P4");
    auto rs = db().AbreRecordset(
        QStringLiteral("SELECT DESCRICAO, NOME FROM kro_FichaEstrutura WHERE PRODUTO = ?"), {QString("P4")});
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) {
        // The stored value has to be an empty string, which is a different value from Null.
        EXPECT_EQ(rs->Value("DESCRICAO"), vb::Variant(QString("")));
        EXPECT_EQ(rs->Value("NOME"), vb::Variant(QString("")));
    }
    ASSERT_TRUE(ficha.Load("P4"));
    EXPECT_EQ(ficha.Produto(), QString("P4"));
    // The sheet of P1 also had two nodes, so a count of two shows that the second Load replaced
    // them instead of adding to them.
    EXPECT_EQ(nos.Count(), 2);
    EXPECT_EQ(nos.Item(QString("5_")).Parent().Key(), QString("1_"));
}

TEST_P(FichaTabela, ErrorsLeaveUnderTheOperationsSource) {
    // Without its table, every operation below fails in the database. The error must carry the
    // name of the operation that was called: Existe and Load report their own names, not those of
    // pExiste and pLoad.
    db().Executa(QStringLiteral("DROP TABLE kro_FichaEstrutura"));
    ado::RecordsetRef rs;
    const struct {
        std::function<void()> operacao;
        const char* origem;
    } casos[] = {
        {[&] { T::pExiste(ficha, "P1"); }, "Ficha de Estrutura::pExiste"},
        {[&] { T::pLoad(ficha, "P1", rs); }, "Ficha de Estrutura::pLoad"},
        {[&] { T::pLoadItem(ficha, "P1", "1_", "ID", rs); }, "Ficha de Estrutura::pLoadItem"},
        {[&] { T::pDelete(ficha, "P1"); }, "Ficha de Estrutura::pDelete"},
        {[&] { ficha.existe("P1", false); }, "Ficha de Estrutura::Existe"},
        {[&] { ficha.Load("P1"); }, "Ficha de Estrutura::Load"},
    };
    for (const auto& caso : casos) EXPECT_EQ(ErroDe(caso.operacao).Source(), QString(caso.origem));
}

TEST_P(FichaTabela, SimulationRecordsetLayout) {
    ado::RecordsetRef rs;
    T::CriaRsSimulacao(rs);
    // The types are ADO's numbers: 200 is adVarChar, 5 is adDouble and 11 is adBoolean. A size of
    // -1 means that the size is not compared.
    const struct {
        const char* nome;
        int tipo;
        int tamanho;
    } campos[] = {{"Id", 200, 15},         {"Ordem", 200, 100},     {"Artigo", 200, 200},
                  {"Nome", 200, 200},      {"Quantidade", 5, -1},   {"Unidades", 200, 3},
                  {"PrCustMed", 5, -1},    {"Dimensao", 5, -1},     {"Grupo", 200, 15},
                  {"Imprime", 11, -1},     {"SoQuantidade", 5, -1}, {"PrCstMedUn", 5, -1},
                  {"PrCstUltUn", 5, -1},   {"PrCstMedLn", 5, -1},   {"PrCstUltLn", 5, -1},
                  {"Obrigatorio", 11, -1}, {"ETQImprime", 11, -1},  {"OpDefeito", 11, -1}};
    // A wrong count stops the test here, because the loop indexes the expected fields and the
    // recordset's fields with the same number.
    ASSERT_EQ(rs->Fields().Count(), 18);
    for (int i = 0; i < 18; ++i) {
        const ado::Field f = rs->Fields().Item(i);
        EXPECT_EQ(f.Name(), QString(campos[i].nome));
        EXPECT_EQ(int(f.Type()), campos[i].tipo) << campos[i].nome;
        if (campos[i].tamanho > 0) {
            EXPECT_EQ(f.DefinedSize(), campos[i].tamanho) << campos[i].nome;
        }
    }
    // The recordset is handed over already open, with its fields defined and no records.
    EXPECT_EQ(rs->State(), ado::adStateOpen);
    EXPECT_EQ(rs->RecordCount(), 0);
}

// GoogleTest runs TEST_P bodies only for a suite that is instantiated, so the tests above depend
// on this line.
VELMORA_INSTANTIATE_DATABASE_TESTS(FichaTabela);

}  // namespace
