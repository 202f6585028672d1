// The explosion of quote door groups and manufacturing orders into kro_Programa: the rows and
// their columns, the batch shared by prepared explosions, the labels and a store that fails.
#include <QDate>

#include "PortaTeste.h"
#include "runtime/Conversions.h"

namespace {

// Explodes door groups and orders through the fixture's sheet object and reads back what reaches
// kro_Programa. ExplodeParaProgProducao gathers rows in a batch held by that object and
// ExplosaoTerminar writes them, so a read made before terminating expects an empty table.
// ExplosaoPreparar, called first, lets several explosions share one batch. The ORDER BY Id makes
// the sequence of the stored rows part of what the tests compare.
const QString kSqlPrograma = QStringLiteral(
    "SELECT PP, Serie, NoOF, ArtigoPai, ArtigoFilho, QtdTeorica, QtdReal, AnoPP, AnoOF, Armazem, PrCusto, "
    "QtdTemp, Sector, Dimensao, TipoOrdem, TipoPP, Etiqueta FROM kro_Programa ORDER BY Id");

class Explosao : public PortaTeste {
  protected:
    // The quote door group 15 as order 31, or (noOrc "") the order 7.
    void Explode(const QString& noOrc, int16_t premontagem = 0, const QString& pp = "PP1") {
        // With a quote number the door lines come from the quote but are stored under order 31, so
        // NoOF is expected as 31 and not 15. With "" the order 7 itself is exploded.
        const QString noOF = noOrc.isEmpty() ? "7" : "31";
        const QString anoOrc = noOrc.isEmpty() ? "" : "2026";
        EXPECT_TRUE(ficha.ExplodeParaProgProducao(pp, "A", noOF, "S1", "IGNORADO", "2026", noOrc, anoOrc, 1,
                                                  premontagem));
    }
    // Null becomes "" so that a row with unset columns can still be listed, as in "PARAFUSO=/" of
    // the failing store.
    static QString Texto(const vb::Variant& v) { return v.IsNull() ? QString() : vb::CStr(v); }
    ado::RecordsetRef Programa() { return db().AbreRecordset(kSqlPrograma); }
    // ArtigoFilho=QtdTeorica/Etiqueta of every stored row.
    QStringList Linhas() {
        ado::RecordsetRef rs = Programa();
        QStringList linhas;
        // Returns before MoveFirst, which ADO refuses on a recordset without rows; tests that
        // expect nothing stored depend on this.
        if (rs->RecordCount() == 0) return linhas;
        for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
            linhas << QString("%1=%2/%3")
                          .arg(Texto(rs->Value("ArtigoFilho")), Texto(rs->Value("QtdTeorica")),
                               Texto(rs->Value("Etiqueta")));
        return linhas;
    }
};

TEST_P(Explosao, AQuoteDoorGivesOneRowPerExplodedERPArticle) {
    Explode("15");
    EXPECT_TRUE(Linhas().isEmpty());  // nothing stored before the batch is
    // The quantities are for the two doors of the group: BRANCO is the option's 3 x 2 = 6, and
    // PAINEL is width x height for both, 15.
    ficha.ExplosaoTerminar();
    // CALHA is a descriptor and MEDIDAS no ERP article; PRETO was not chosen.
    EXPECT_EQ(Linhas(), QStringList({"PAINEL=15/1", "BRANCO=6/1", "PARAFUSO=8/0"}));
    ado::RecordsetRef rs = Programa();
    rs->MoveFirst();
    const struct {
        const char* coluna;
        vb::Variant valor;
    } colunas[] = {
        {"PP", "PP1"},     {"Serie", "A"},
        {"NoOF", 31.0},    {"ArtigoPai", "PORTA"},
        {"AnoOF", "2026"}, {"Armazem", "A1"},
        {"QtdReal", 0.0},  {"PrCusto", 0.0},
        {"QtdTemp", 0.0},  {"Sector", "S1"},
        {"Dimensao", 0.0}, {"TipoOrdem", 1.0},
        {"TipoPP", "ES"},  {"AnoPP", QDate::currentDate().toString("yyyy")},
    };
    for (const auto& c : colunas) {
        const vb::Variant valor = rs->Value(c.coluna);
        // The type of the expected value picks the comparison: "2026" is compared as text, 31.0 as
        // a double, so the column's own numeric type does not matter.
        if (c.valor.IsString())
            EXPECT_EQ(vb::CStr(valor), c.valor.AsString()) << c.coluna;
        else
            EXPECT_EQ(vb::CDbl(valor), c.valor.AsDouble()) << c.coluna;
    }
    // The rows are read in stored order: PAINEL above, BRANCO here, PARAFUSO next. An article
    // without a U_kro_Art row gets an empty warehouse, whereas a row whose ARMDEF is Null stops
    // the explosion.
    rs->MoveNext();
    EXPECT_EQ(vb::CStr(rs->Value("Armazem")), "");  // no U_kro_Art row
    rs->MoveNext();
    EXPECT_EQ(vb::CStr(rs->Value("Armazem")), "A2");
    EXPECT_EQ(vb::CStr(rs->Value("TipoPP")), "KE");
    EXPECT_EQ(ficha.Produto(), "PORTA");
}

TEST_P(Explosao, AnOrderExplodesWithItsQuantityAndNoDimensions) {
    Explode("");
    ficha.ExplosaoTerminar();
    EXPECT_EQ(Linhas(), QStringList({"PARAFUSO=20/0"}));  // every other line has a total of 0
    ado::RecordsetRef rs = Programa();
    EXPECT_EQ(vb::CDbl(rs->Value("NoOF")), 7);
}

TEST_P(Explosao, PreparedExplosionsShareOneBatch) {
    ficha.ExplosaoPreparar();
    Explode("15");
    Explode("");
    EXPECT_TRUE(Linhas().isEmpty());
    ficha.ExplosaoTerminar();
    EXPECT_EQ(Linhas(), QStringList({"PAINEL=15/1", "BRANCO=6/1", "PARAFUSO=8/0", "PARAFUSO=20/0"}));
    ficha.ExplosaoTerminar();  // the stored rows are not stored again
    EXPECT_EQ(Linhas().size(), 4);
}

TEST_P(Explosao, UnpreparedExplosionsKeepOnlyTheLastBatch) {
    // Without ExplosaoPreparar the second explosion starts a new batch, so the rows of the quote
    // are dropped unsaved.
    Explode("15");
    Explode("");
    ficha.ExplosaoTerminar();
    EXPECT_EQ(Linhas(), QStringList({"PARAFUSO=20/0"}));
}

TEST_P(Explosao, APreAssemblyOrderPrintsNoLabels) {
    Explode("15", 1);
    ficha.ExplosaoTerminar();
    EXPECT_EQ(Linhas(), QStringList({"PAINEL=15/0", "BRANCO=6/0", "PARAFUSO=8/0"}));
}

TEST_P(Explosao, AnOrderExplodedTwiceInOneBatchKeepsTheFirstLabels) {
    ficha.ExplosaoPreparar();
    Explode("15");
    // The second pass is a pre-assembly one and gives labels of 0. The first three rows must keep
    // 1, 1 and 0, so settling the labels of one explosion may not touch rows already in the batch.
    Explode("15", 1);
    ficha.ExplosaoTerminar();
    EXPECT_EQ(Linhas(), QStringList({"PAINEL=15/1", "BRANCO=6/1", "PARAFUSO=8/0", "PAINEL=15/0", "BRANCO=6/0",
                                     "PARAFUSO=8/0"}));
}

TEST_P(Explosao, TheQuoteOrOrderChoiceAndTheMissingSheet) {
    const struct {
        const char *noOrc, *anoOrc, *noOF;
        const char* descricao;
    } casos[] = {
        {"0", "", "7", "O Orçamento 0 não existe, ou problemas no acesso."},  // "0" selects the quote
        {"", "", "8", "A Ordem de Fabrico 8 não existe, ou problemas no acesso."},
        {"", "", "9", "O Artigo SEMFICHA não tem ficha de estrutura."},
    };
    // Order 9 has to exist so that the third case gets past the order read and fails on the
    // missing sheet.
    InsereOrdem(9, "SEMFICHA", 1);
    for (const auto& c : casos) {
        // Set to true again for each case because a failure leaves it false; otherwise the check
        // after the second and third errors would pass whatever the call did.
        ficha.ModoGrelha(true);
        const vb::Error erro = ErroDe([&] {
            ficha.ExplodeParaProgProducao("PP1", "A", c.noOF, "S1", "", "2026", c.noOrc, c.anoOrc, 1, 0);
        });
        EXPECT_EQ(erro.Number(), -2146221505) << c.descricao;
        EXPECT_EQ(erro.Description(), QString(c.descricao));
        EXPECT_EQ(erro.Source(), "Ficha de Estrutura::ExplodeParaProgProducao");
        EXPECT_FALSE(ficha.ModoGrelha()) << c.descricao;
    }
    ficha.ExplosaoTerminar();
    EXPECT_TRUE(Linhas().isEmpty());
}

TEST_P(Explosao, ANullWarehouseStopsTheExplosionThroughTheWalk) {
    db().Executa("UPDATE U_kro_Art SET ARMDEF = NULL WHERE CODIGO = 'PARAFUSO'");
    const vb::Error erro = ErroDe(
        [&] { ficha.ExplodeParaProgProducao("PP1", "A", "31", "S1", "", "2026", "15", "2026", 1, 0); });
    EXPECT_EQ(erro.Number(), vb::ErrInvalidUseOfNull);
    // The source is the inner walk, not ExplodeParaProgProducao as for a missing quote, order or
    // sheet.
    EXPECT_EQ(erro.Source(), "Ficha de Estrutura::pSimula");
    EXPECT_FALSE(ficha.ModoGrelha());
    ficha.ExplosaoTerminar();  // the rows appended before the error stay in the batch
    // PARAFUSO is the third article, so two rows were already in the batch. Their label is still
    // -1 where a finished explosion gives 1, which shows that labels are settled after the rows
    // are appended.
    EXPECT_EQ(Linhas(), QStringList({"PAINEL=15/-1", "BRANCO=6/-1"}));
}

TEST_P(Explosao, GridModeIsRestoredAfterAnExplosion) {
    Explode("15");
    EXPECT_TRUE(ficha.ModoGrelha());
}

TEST_P(Explosao, TerminatingWithoutABatchStoresNothing) {
    ficha.ExplosaoTerminar();
    EXPECT_TRUE(Linhas().isEmpty());
}

TEST_P(Explosao, AStoreThatFailsPartWayLeavesTheProgrammeAsItWas) {
    db().Executa("INSERT INTO kro_Programa (PP, ArtigoFilho) VALUES ('PP1', 'PARAFUSO')");
    // The index makes the batch's PARAFUSO row collide with the one inserted above, while PAINEL
    // and BRANCO are free to go in first.
    db().Executa("CREATE UNIQUE INDEX ux_kro_Programa_teste ON kro_Programa (PP, ArtigoFilho)");
    Explode("15");  // PAINEL and BRANCO would be stored before PARAFUSO fails
    const vb::Error erro = ErroDe([&] { ficha.ExplosaoTerminar(); });
    EXPECT_EQ(erro.Source(), "Ficha de Estrutura::ExplosaoTerminar");
    // Only the row inserted by the test remains, with Null quantity and label, so the two rows
    // stored before the failure were undone.
    EXPECT_EQ(Linhas(), QStringList({"PARAFUSO=/"}));
}

VELMORA_INSTANTIATE_DATABASE_TESTS(Explosao);

}  // namespace
