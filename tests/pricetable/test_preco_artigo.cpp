#include <gtest/gtest.h>

#include <QDir>
#include <QRegularExpression>

#include "ConstrucaoTeste.h"
#include "ImpressaoQt.h"
#include "runtime/Conversions.h"
#include "support/RaisedError.h"

namespace {

using vb::Currency;

class PrecoArtigoTest : public ConstrucaoTeste {
  protected:
    void SetUp() override {
        ConstrucaoTeste::SetUp();
        if (IsSkipped()) return;
        base->Porta("P1", "Porta um");
    }
    // Builds G / F / S and returns the log's lines.
    QStringList Constroi(const QString& margem = QStringLiteral("0")) {
        EXPECT_TRUE(build.Atualizar("G", "F", "S", margem));
        return LinhasRegisto();
    }
};

TEST_P(PrecoArtigoTest, SpringsAddBothSidesAndTorsionCountsTwice) {
    base->Artigo("ML", 0, 0, 10);
    base->Artigo("MR", 0, 0, 12);
    base->Artigo("T", 0, 0, 3.5);
    base->Artigo("MS", 3, 10, 0);  // 10 / 3 each, in double precision
    Currency molas, torcao;
    build.CalcularMolas(molas, C(2), C(99), "ML", "MR");
    EXPECT_EQ(molas, C(44));
    build.CalcularMolas(molas, C(2), C(0), "ML", "");
    EXPECT_EQ(molas, C(20));
    build.CalcularMolas(molas, C(2), C(0), "NINGUEM", "MS");
    EXPECT_EQ(molas, Currency::FromUnits(66667));
    build.CalcularTorcao(torcao, C(2), "T");
    EXPECT_EQ(torcao, C(14));
    build.CalcularTorcao(torcao, C(2), "");
    EXPECT_EQ(torcao, Currency());
}

TEST_P(PrecoArtigoTest, CostPerAreaWithOverheads) {
    base->Artigo("A", 0, 0, 100);
    base->FichaSimples("P1", {"A"});
    base->CustosGerais("P1", "EGF1", 1.5, 2.25);
    base->Dimensao({.largura = 2, .altura = 2.5});
    const QStringList log = Constroi();
    EXPECT_EQ(Valor("MP_1"), C(20.00));
    EXPECT_EQ(Valor("PC_1"), C(23.75));
    EXPECT_EQ(Valor("PVP_1"), C(23.75));
    EXPECT_EQ(log, QStringList({"A 1  100   100 ", "P1  20.00   2.00   2.50   1.50   2.25   23.75", " "}));
}

TEST_P(PrecoArtigoTest, OverheadsOnlyWithBothRows) {
    base->Artigo("A", 0, 0, 100);
    base->FichaSimples("P1", {"A"});
    base->bd().Executa("INSERT INTO U_kro_Art (CODIGO, GrpEgf) VALUES ('P1', 'SEM')");
    base->Dimensao(LinhaDimensao());
    EXPECT_EQ(Constroi().at(1), "P1  25.00   2.00   2.00   .00   .00   25.00");
}

TEST_P(PrecoArtigoTest, TheEnvironmentCarriesTheDoorsDimensionsBetweenSizeRows) {
    base->Artigo("E", 0, 0, 1);
    base->FichaSimples("P1", {"E"},
                       {"Ambiente.OMD * 100 + Ambiente.OME * 1000 + Ambiente.PAD * 10000 + "
                        "Ambiente.MD3 + Ambiente.Q * 100000"});
    const double dimensoes[][3] = {{0, 0, 0}, {0.2, 0.3, 0.5}, {0.4, 0, 0}, {0, 0, 0.7}, {0.5, 0.6, 0.8}};
    for (int n = 0; n < 5; ++n) {
        LinhaDimensao linha;
        linha.largura = 2 + n;  // size rows in this order
        linha.od = dimensoes[n][0];
        linha.oe = dimensoes[n][1];
        linha.pad = dimensoes[n][2];
        base->Dimensao(linha);
    }
    const QStringList itens = Constroi().filter(QRegularExpression("^E "));
    EXPECT_EQ(itens, QStringList({"E 104610  1   104610 ", "E 105320  1   105320 ", "E 105320  1   105320 ",
                                  "E 105320  1   105320 ", "E 108650  1   108650 "}));
}

TEST_P(PrecoArtigoTest, DoorDefaultsOfTheArticle) {
    base->Artigo("E", 0, 0, 1);
    base->FichaSimples("P1", {"E"}, {"Ambiente.OMD * 100 + Ambiente.OME * 1000 + Ambiente.PAD * 10000"});
    base->DefeitosPorta("P1", 0.15, 0.25, 0.35);
    base->Dimensao(LinhaDimensao());
    EXPECT_EQ(Constroi().at(0), "E 3765  1   3765 ");
}

TEST_P(PrecoArtigoTest, LinesThatAreNoArticleAddNothing) {
    base->Artigo("A", 0, 0, 10);
    base->FichaSimples("P1", {"A", "NINGUEM", ""});
    base->Dimensao(LinhaDimensao());
    EXPECT_EQ(Constroi(), QStringList({"A 1  10   10 ", "P1  2.50   2.00   2.00   .00   .00   2.50", " "}));
}

TEST_P(PrecoArtigoTest, ATitleRowNamedAsAnArticleIsAnError) {
    base->Artigo("Estrutura", 0, 0, 10);
    base->FichaSimples("P1", {});
    base->Dimensao(LinhaDimensao());
    EXPECT_EQ(RaisedNumber([&] { build.Atualizar("G", "F", "S", "0"); }), vb::ErrInvalidUseOfNull);
}

TEST_P(PrecoArtigoTest, ExtraRowsArePricedOnlyWithTheirMainRowsModoOne) {
    base->Artigo("A", 0, 0, 20);
    base->Artigo("ML", 0, 0, 10);
    base->Artigo("T", 0, 0, 1);
    base->FichaSimples("P1", {"A"});
    for (int modo : {1, 0}) {
        LinhaDimensao principal;
        principal.modo = int32_t(modo);
        principal.classe = modo == 1 ? 1 : 2;
        principal.largura = modo == 1 ? 2 : 4;
        principal.altura = 1;
        base->Dimensao(principal);
        for (double molas : {1.0, 2.0}) {
            LinhaDimensao extra = principal;
            extra.modo = int32_t{2};
            extra.qtdMolas = molas;
            extra.molaEsquerda = "ML";
            extra.torcao = "T";
            base->Dimensao(extra);
        }
    }
    Constroi();
    // Modo 1: 20 + (10 + 2) + (20 + 4) = 56 over 2 m²; Modo 0: 20 over 4 m².
    EXPECT_EQ(Valor("MP_1"), C(28));
    EXPECT_EQ(Valor("MP_2"), C(5));
}

TEST_P(PrecoArtigoTest, AnExtraRowThatNoLongerExistsAddsNothing) {
    base->Artigo("A", 0, 0, 20);
    base->FichaSimples("P1", {"A"});
    base->Dimensao(LinhaDimensao());
    const int32_t id = base->Dimensao({.modo = vb::Variant::Null(), .qtdMolas = 1, .molaEsquerda = "A"});
    build.Atualizar("G", "F", "S", "0");
    EXPECT_EQ(Valor("MP_1"), C(10));  // (20 + 20) / 4
    // Priced again with the same tables after the extra row went away.
    base->bd().Executa("DELETE FROM kro_Param_Dunsel WHERE Id = ?", {id});
    build.rsValores = PriceTableBuild::CriaRs(5);
    QDir().mkpath(pasta.Caminho("outro"));
    build.mFicheiroLog().Abre(pasta.Caminho("outro"), QDateTime::currentDateTime());
    build.PreparaArtigoComEstrutura("P1", "Porta um", 5);
    build.mFicheiroLog().Fecha();
    EXPECT_EQ(Valor("MP_1"), C(5));
}

TEST_P(PrecoArtigoTest, NoDefaultOptionNoRowNoLogNoProgress) {
    struct Eventos : PriceTableBuildEvents {
        QStringList textos;
        void Progresso(const QString& s) override { textos << s; }
    } eventos;
    build.Eventos(&eventos);
    base->Artigo("A", 0, 0, 20);
    base->FichaSimples("P1", {"A"});
    base->bd().Executa("UPDATE kro_FichaEstrutura SET ID = '' WHERE OPDEFEITO = -1");
    base->Porta("P2", "Porta dois");
    base->FichaSimples("P2", {"A"});
    base->bd().Executa("UPDATE kro_FichaEstrutura SET OPDEFEITO = 0 WHERE PRODUTO = 'P2'");
    base->Dimensao(LinhaDimensao());
    EXPECT_FALSE(build.Atualizar("G", "F", "S", ""));
    EXPECT_TRUE(eventos.textos.isEmpty());
    EXPECT_EQ(build.rsValores->RecordCount(), 0);
}

TEST_P(PrecoArtigoTest, ProgressLineAndYields) {
    struct Eventos : PriceTableBuildEvents {
        QStringList textos;
        std::vector<std::pair<int, int>> artigos;
        void Progresso(const QString& s) override { textos << s; }
        void ArtigosCalculados(int feitos, int total) override { artigos.emplace_back(feitos, total); }
    } eventos;
    // Every yield in the same list, to see that a priced size row yields before its progress text.
    struct Ui : vb::RecordingUi {
        QStringList* textos;
        void DoEvents() override { *textos << "(yield)"; }
    } uiComYield;
    uiComYield.textos = &eventos.textos;
    vb::SetUi(&uiComYield);
    build.Eventos(&eventos);
    base->Artigo("A", 0, 0, 20);
    base->FichaSimples("P1", {"A"});
    LinhaDimensao linha;
    linha.largura = 2.125;
    linha.altura = 2.5;
    base->Dimensao(linha);
    linha.largura = 3;
    base->Dimensao(linha);
    Constroi();
    vb::SetUi(&ui);
    const QStringList progresso = eventos.textos.filter(QRegularExpression("^(?!\\(yield\\))"));
    EXPECT_EQ(progresso,
              QStringList({"Artigo P1   Larg.=2.125  Alt.=2.5", "Artigo P1   Larg.=3  Alt.=2.5", ""}));
    for (const QString& texto : progresso.mid(0, 2))
        EXPECT_EQ(eventos.textos.at(eventos.textos.indexOf(texto) - 1), "(yield)");
    EXPECT_EQ(eventos.artigos, (std::vector<std::pair<int, int>>{{0, 1}, {1, 1}}));
}

VELMORA_INSTANTIATE_DATABASE_TESTS(PrecoArtigoTest);

}  // namespace

namespace {

// A null value where the computation needs a number or a text stops the build with error 94.
TEST(PrecoArtigoNulos, ANullWhereANumberOrATextIsNeeded) {
    const char* const casos[] = {
        "UPDATE kro_FichaEstrutura SET PARENT = NULL WHERE OPDEFEITO = -1",
        "UPDATE kro_FichaEstrutura SET CODIGO = NULL WHERE OPDEFEITO = -1",
        "INSERT INTO kro_Param_Dunsel (Tipo, Codigo, OD, OE, Pad) VALUES (3, 'P1', 0.1, NULL, 0.4)",
        "UPDATE U_kro_Art SET GrpEgf = NULL",
        "UPDATE kro_CustosGerais SET EGF = NULL",
        "UPDATE Artigos SET StDisp = NULL WHERE Codigo = 'A'",
        "UPDATE kro_Param_Dunsel SET MolaEsquerda = NULL WHERE Modo = 2",
        "UPDATE kro_Param_Dunsel SET QtdMolas = NULL WHERE Modo = 2",
    };
    for (const char* caso : casos) {
        vb::ScopedRecordingUi ui;
        PastaTemporaria pasta;
        BaseTeste base;
        base.Porta("P1", "Porta um");
        base.Artigo("A", 0, 0, 10);
        base.FichaSimples("P1", {"A"});
        base.CustosGerais("P1", "EGF1", 1, 1);
        base.Dimensao(LinhaDimensao());
        base.Dimensao({.modo = int32_t{2}, .molaEsquerda = "A"});
        PriceTableBuild build(&base.bd());
        ASSERT_TRUE(build.Atualizar("G", "F", "S", "")) << caso;
        base.bd().Executa(QString::fromLatin1(caso));
        EXPECT_EQ(RaisedNumber([&] { build.Atualizar("G", "F", "S", ""); }), vb::ErrInvalidUseOfNull) << caso;
        EXPECT_FALSE(build.mFicheiroLog().Aberto()) << caso;
    }
}

}  // namespace
