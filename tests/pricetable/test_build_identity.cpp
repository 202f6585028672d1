// What a build computes and logs stays the same: the demo catalogue and a benchmark-shaped
// catalogue are built and compared with golden files.
#include <gtest/gtest.h>

#include <algorithm>

#include "CatalogoBench.h"
#include "ConstrucaoTeste.h"
#include "GoldenBuild.h"
#include "pricetable/BaseDemo.h"
#include "runtime/Conversions.h"

namespace {

struct Selecao {
    QString grupo, familia, subFamilia;
    bool operator<(const Selecao& o) const {
        return std::tie(grupo, familia, subFamilia) < std::tie(o.grupo, o.familia, o.subFamilia);
    }
};

// Every selection that has size rows, in one order on every backend.
std::vector<Selecao> SelecoesComDimensoes(ado::SessaoDados& bd) {
    ado::RecordsetRef rs;
    bd.AbreRecordset(QString(),
                     QStringLiteral("SELECT DISTINCT Codigo, Familia, SubFamilia FROM kro_Param_Dunsel "
                                    "WHERE Tipo = 1"),
                     rs, -1, 0);
    std::vector<Selecao> selecoes;
    for (; !rs->Eof(); rs->MoveNext())
        selecoes.push_back({vb::CStr(rs->Value(0)), vb::CStr(rs->Value(1)), vb::CStr(rs->Value(2))});
    std::sort(selecoes.begin(), selecoes.end());
    return selecoes;
}

using BuildIdentityTest = ConstrucaoTeste;

TEST_P(BuildIdentityTest, TheDemoCatalogueBuildsAsBefore) {
    BaseDemo::CarregaCatalogo(db());
    const std::vector<Selecao> selecoes = SelecoesComDimensoes(db());
    ASSERT_GE(selecoes.size(), 4u);
    GoldenBuild gravacao(build);
    for (const Selecao& s : selecoes)
        gravacao.Constroi(s.grupo, s.familia, s.subFamilia, QStringLiteral("30"));
    EXPECT_TRUE(MatchesGolden(QStringLiteral("demo"), gravacao.Texto()));
}

TEST_P(BuildIdentityTest, TheBenchmarkCatalogueBuildsAsBefore) {
    CatalogoBench::Carrega(db(), {.artigos = 3});
    GoldenBuild gravacao(build);
    gravacao.Constroi(QStringLiteral("G"), QStringLiteral("F"), QStringLiteral("S"), QStringLiteral("30"));
    // The same tables once more, by a build that has built before, with the default margin.
    gravacao.Constroi(QStringLiteral("G"), QStringLiteral("F"), QStringLiteral("S"), QString());
    EXPECT_TRUE(MatchesGolden(QStringLiteral("bench"), gravacao.Texto()));
}

VELMORA_INSTANTIATE_DATABASE_TESTS(BuildIdentityTest);

}  // namespace
