#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTemporaryDir>

#include "ConstrucaoTeste.h"
#include "PastaTemporaria.h"
#include "pricetable/BaseDemo.h"
#include "pricetable/PriceTableBuild.h"
#include "pricetable/mod_main.h"
#include "runtime/Conversions.h"
#include "runtime/UiServices.h"

namespace {

// The demo catalogue on every backend.
class DemoTest : public ConstrucaoTeste {
  protected:
    void SetUp() override {
        ConstrucaoTeste::SetUp();
        if (IsSkipped()) return;
        BaseDemo::CarregaCatalogo(db());
    }
};

TEST_P(DemoTest, EverySelectionBuildsPlausiblePrices) {
    const struct {
        const char* familia;
        const char* sub;
        QStringList artigos;
    } selecoes[] = {{"RES", "LIS", {"RL4001", "RL4002", "RL4003"}},
                    {"RES", "CAN", {"RC4001", "RC4002", "RC4003"}},
                    {"IND", "STD", {"IS4001", "IS4002", "IS4003"}},
                    {"IND", "ISO", {"II6001", "II6002", "II8001"}}};
    for (const auto& selecao : selecoes) {
        PriceTableBuild construcao(&db());  // a new build for every selection
        ASSERT_TRUE(construcao.Atualizar("PSEC", selecao.familia, selecao.sub, "30")) << selecao.sub;
        ado::Recordset& rs = *construcao.rsValores;
        ASSERT_EQ(rs.RecordCount(), selecao.artigos.size());
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
            const QString codigo = vb::CStr(rs.Value("Codigo"));
            EXPECT_TRUE(selecao.artigos.contains(codigo)) << codigo.toStdString();
            double anterior = 1e9;
            for (int k = 1; k <= 5; ++k) {
                const double mp = vb::CDbl(rs.Value(QStringLiteral("MP_%1").arg(k)));
                const double pc = vb::CDbl(rs.Value(QStringLiteral("PC_%1").arg(k)));
                const double pvp = vb::CDbl(rs.Value(QStringLiteral("PVP_%1").arg(k)));
                // Per square metre: materials between 30 and 400, overheads on top, margin 30 %.
                EXPECT_GT(mp, 30) << codigo.toStdString() << " class " << k;
                EXPECT_LT(mp, 400) << codigo.toStdString() << " class " << k;
                EXPECT_GT(pc, mp);
                EXPECT_NEAR(pvp, pc / 0.7, 0.006);
                // Larger doors cost less per square metre.
                EXPECT_LT(pc, anterior * 1.05) << codigo.toStdString() << " class " << k;
                anterior = pc;
            }
        }
    }
    EXPECT_TRUE(ui.boxes.empty()) << ui.boxes.front().text.toStdString();
}

TEST_P(DemoTest, TheLogHoldsEveryPricedSizeRow) {
    ASSERT_TRUE(build.Atualizar("PSEC", "RES", "LIS", ""));
    ASSERT_EQ(Registos().size(), 1);
    const QStringList linhas = LinhasRegisto();
    // 21 main rows per article, each with its row line, and one closing line per article.
    EXPECT_EQ(linhas.filter(QRegularExpression("^RL400[123] ")).size(), 3 * 21);
    EXPECT_EQ(linhas.count(" "), 3);
}

VELMORA_INSTANTIATE_DATABASE_TESTS(DemoTest);

TEST(DemoSemConfiguracao, AFreshMachineStartsOnTheEmbeddedDemoDatabase) {
    PastaTemporaria programa;
    BaseDemo::Cria(programa.Caminho());
    EXPECT_TRUE(QFile::exists(programa.Caminho("Catalogos/bd.sql")));
    QTemporaryDir semTervon;
    mod_main::gFicheiroConfig = mod_main::FicheiroConfiguracao(semTervon.path());
    mod_main::AbreLigacao();
    ASSERT_NE(mod_main::gAcessoDados, nullptr);
    vb::ScopedRecordingUi ui;
    PriceTableBuild build(mod_main::gAcessoDados.get());
    EXPECT_TRUE(build.Atualizar("PSEC", "IND", "STD", ""));
    EXPECT_EQ(build.rsValores->RecordCount(), 3);
    mod_main::gAcessoDados.reset();
}

}  // namespace
