// The demo catalogue's quotes and manufacturing orders: their cover sheets and their explosion
// into the production programme, through the structure sheet as a quote program would call it.
#include <gtest/gtest.h>

#include <QDate>
#include <map>

#include "pricetable/BaseDemo.h"
#include "runtime/Conversions.h"
#include "runtime/UiServices.h"
#include "structure/Nodes.h"
#include "structure/cFichaEstrutura.h"
#include "support/DatabaseTest.h"

namespace {

class DemoProducao : public velmora::test::DatabaseTest {
  protected:
    void SetUp() override {
        DatabaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        BaseDemo::CarregaCatalogo(db());
        ficha.DataAccess(&db());
        ficha.Hierarquia(&nos);
    }
    // The trimmed article codes of the rows that the recordset presents.
    static QStringList Artigos(ado::Recordset& rs) {
        QStringList artigos;
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) artigos << vb::CStr(rs.Value("Artigo")).trimmed();
        return artigos;
    }

    vb::ScopedRecordingUi ui;
    ctl::Nodes nos;
    cFichaEstrutura ficha;
};

TEST_P(DemoProducao, AQuoteCoverSheetShowsTheChosenOptions) {
    ado::RecordsetRef rs;
    ASSERT_TRUE(ficha.SimulacaoParaFolhadeRosto("ORC", "", "", "1", "2026", 1, rs));
    const QStringList artigos = Artigos(*rs);
    for (const char* escolhida : {"LAC7016", "JANOVAL", "FECHAD", "PNL40L", "KITMONT"})
        EXPECT_TRUE(artigos.contains(escolhida)) << escolhida;
    for (const char* outra : {"LAC9016", "JANRET", "PUXADOR"}) EXPECT_FALSE(artigos.contains(outra)) << outra;
    EXPECT_TRUE(ui.boxes.empty());  // every formula of the demo runs
}

TEST_P(DemoProducao, AnOrderCoverSheetCarriesItsQuantity) {
    ado::RecordsetRef rs;
    ASSERT_TRUE(ficha.SimulacaoParaFolhadeRosto("OF", "101", "2026", "0", "0", 1, rs));
    std::map<QString, double> quantidades;
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
        if (!rs->Value("Quantidade").IsNull())
            quantidades[vb::CStr(rs->Value("Artigo")).trimmed()] = vb::CDbl(rs->Value("Quantidade"));
    EXPECT_EQ(quantidades["SUPTETO"], 8);  // four per industrial door, two doors
    EXPECT_EQ(quantidades["KITMONT"], 2);
    EXPECT_FALSE(quantidades.count("PNL60I"));  // no dimensions: no panel to print
}

TEST_P(DemoProducao, EveryQuoteAndOrderExplodesIntoOneBatch) {
    ficha.ExplosaoPreparar();
    const struct {
        const char *noOF, *noOrc, *anoOrc;
        int grupo;
    } portas[] = {{"501", "1", "2026", 1}, {"501", "1", "2026", 2}, {"502", "2", "2026", 1},
                  {"503", "3", "2026", 1}, {"101", "", "", 0},      {"102", "", "", 0}};
    for (const auto& p : portas) {
        const QString serie = QString(p.noOrc).isEmpty() ? "OF" : "ORC";
        ASSERT_TRUE(ficha.ExplodeParaProgProducao("PP01", serie, p.noOF, "MONT", "", "2026", p.noOrc,
                                                  p.anoOrc, p.grupo, 0));
    }
    ficha.ExplosaoTerminar();
    ado::RecordsetRef rs = db().AbreRecordset(
        "SELECT ArtigoPai, ArtigoFilho, Armazem, Etiqueta, AnoPP FROM kro_Programa ORDER BY Id");
    std::map<QString, int> porPorta;
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) {
        const QString filho = vb::CStr(rs->Value("ArtigoFilho"));
        ++porPorta[vb::CStr(rs->Value("ArtigoPai"))];
        EXPECT_EQ(vb::CDbl(rs->Value("Etiqueta")), filho.startsWith("PNL") ? 1 : 0) << filho.toStdString();
        if (filho.startsWith("PNL")) {
            EXPECT_EQ(vb::CStr(rs->Value("Armazem")), "A2");
        }
        EXPECT_EQ(vb::CStr(rs->Value("AnoPP")), QDate::currentDate().toString("yyyy"));
    }
    for (const char* porta : {"RL4001", "RL4003", "IS4002", "II8001", "II6001", "RC4001"})
        EXPECT_GT(porPorta[porta], 0) << porta;
}

VELMORA_INSTANTIATE_DATABASE_TESTS(DemoProducao);

}  // namespace
