#include <gtest/gtest.h>

#include "BaseTeste.h"
#include "pricetable/TabelasDimensao.h"
#include "support/RaisedError.h"

namespace {

using vb::Currency;

class TabelasDimensaoTest : public ::testing::Test {
  protected:
    // Reads every size row in Id order into the tables.
    void LeTudo() {
        ado::RecordsetRef rs =
            base.bd().AbreRecordset(QStringLiteral("SELECT * FROM kro_Param_Dunsel ORDER BY Id"));
        for (; !rs->Eof(); rs->MoveNext()) tabelas.LeLinha(*rs);
    }
    LinhaDimensao Linha(double largura, double altura, vb::Variant modo) {
        LinhaDimensao l;
        l.largura = largura;
        l.altura = altura;
        l.modo = std::move(modo);
        return l;
    }
    BaseTeste base;
    TabelasDimensao tabelas;
};

TEST_F(TabelasDimensaoTest, MainRowsAndExtraRows) {
    base.Dimensao(Linha(2, 2, int32_t{1}));
    const int32_t extra = base.Dimensao(Linha(2, 3, int32_t{2}));
    base.Dimensao(Linha(3, 2, int32_t{0}));
    LeTudo();
    ASSERT_EQ(tabelas.Ultima(), 2);
    EXPECT_EQ(tabelas.mPrincipal[1], 1);
    EXPECT_EQ(tabelas.mPrincipal[2], 0);
    EXPECT_EQ(tabelas.mLargura[2], Currency::FromInteger(3));
    EXPECT_EQ(tabelas.IdExtra(1, 1), extra);
    EXPECT_EQ(tabelas.IdExtra(1, 2), 0);
    EXPECT_EQ(tabelas.IdExtra(2, 1), 0);
}

TEST_F(TabelasDimensaoTest, ARowWithAnEmptyModoIsAnExtraRow) {
    base.Dimensao(Linha(2, 2, int32_t{-1}));
    const int32_t a = base.Dimensao(Linha(2, 2, vb::Variant::Null()));
    const int32_t b = base.Dimensao(Linha(2, 2, int32_t{5}));
    LeTudo();
    EXPECT_EQ(tabelas.Ultima(), 1);
    EXPECT_EQ(tabelas.IdExtra(1, 1), a);
    EXPECT_EQ(tabelas.IdExtra(1, 2), b);
    EXPECT_EQ(tabelas.mPrincipal[1], 0);  // Modo -1 is a main row, but only 1 prices its extra rows
}

TEST_F(TabelasDimensaoTest, ExtraRowsBeforeAnyMainRowGoUnderRowZero) {
    const int32_t extra = base.Dimensao(Linha(2, 2, int32_t{2}));
    base.Dimensao(Linha(2, 2, int32_t{1}));
    LeTudo();
    EXPECT_EQ(tabelas.IdExtra(0, 1), extra);
    EXPECT_EQ(tabelas.IdExtra(1, 1), 0);
}

TEST_F(TabelasDimensaoTest, ConversionsOfAMainRow) {
    LinhaDimensao l = Linha(2.5, 2.125, int32_t{1});
    l.qtdMolas = 2;
    l.dimMola = 5.25;
    l.molaEsquerda = QStringLiteral("ME");
    l.classe = 3;
    l.od = 0.12;
    base.Dimensao(l);
    base.bd().Executa(
        QStringLiteral("UPDATE kro_Param_Dunsel SET MolaDireita = NULL, Torcao = NULL, OE = NULL, "
                       "Pad = NULL"));
    LeTudo();
    EXPECT_EQ(tabelas.mAltura[1], Currency::FromUnits(21250));
    EXPECT_EQ(tabelas.mQtdMolas[1], Currency::FromInteger(2));
    EXPECT_EQ(tabelas.mDimMola[1], Currency::FromUnits(52500));
    EXPECT_EQ(tabelas.mMolaEsquerda[1], "ME");
    EXPECT_EQ(tabelas.mMolaDireita[1], "");
    EXPECT_EQ(tabelas.mTorcao[1], "");
    EXPECT_EQ(tabelas.mClasse[1], 3);
    EXPECT_EQ(tabelas.mOD[1], Currency::FromUnits(1200));
    EXPECT_EQ(tabelas.mOE[1], Currency());
    EXPECT_EQ(tabelas.mPad[1], Currency());
}

TEST_F(TabelasDimensaoTest, EmptyValuesOfAMainRowAreErrors) {
    const struct {
        const char* coluna;
        const char* valor;
        int32_t erro;
    } casos[] = {{"Largura", "NULL", vb::ErrInvalidUseOfNull},
                 {"Altura", "NULL", vb::ErrInvalidUseOfNull},
                 {"QtdMolas", "NULL", vb::ErrInvalidUseOfNull},
                 {"DimMola", "NULL", vb::ErrInvalidUseOfNull},
                 {"Classe", "NULL", vb::ErrInvalidUseOfNull}};
    for (const auto& caso : casos) {
        BaseTeste outra;
        outra.Dimensao(Linha(2, 2, int32_t{1}));
        outra.bd().Executa(QStringLiteral("UPDATE kro_Param_Dunsel SET %1 = %2")
                               .arg(QLatin1String(caso.coluna), QLatin1String(caso.valor)));
        ado::RecordsetRef rs = outra.bd().AbreRecordset(QStringLiteral("SELECT * FROM kro_Param_Dunsel"));
        TabelasDimensao t;
        EXPECT_EQ(RaisedNumber([&] { t.LeLinha(*rs); }), caso.erro) << caso.coluna;
        EXPECT_EQ(t.Ultima(), 0) << caso.coluna;
    }
}

TEST_F(TabelasDimensaoTest, TwentyExtraRowsAfterOneMainRowAndNoMore) {
    base.Dimensao(Linha(2, 2, int32_t{1}));
    for (int j = 1; j <= 21; ++j) base.Dimensao(Linha(2, 2, int32_t{2}));
    ado::RecordsetRef rs =
        base.bd().AbreRecordset(QStringLiteral("SELECT * FROM kro_Param_Dunsel ORDER BY Id"));
    for (int linha = 1; linha <= 21; ++linha, rs->MoveNext()) tabelas.LeLinha(*rs);
    EXPECT_EQ(tabelas.IdExtra(1, 20), 21);
    EXPECT_EQ(RaisedNumber([&] { tabelas.LeLinha(*rs); }), vb::ErrSubscriptOutOfRange);
}

TEST_F(TabelasDimensaoTest, LimpaMakesEveryTableAnew) {
    base.Dimensao(Linha(2, 2, int32_t{1}));
    base.Dimensao(Linha(2, 2, int32_t{2}));
    LeTudo();
    tabelas.Limpa();
    EXPECT_EQ(tabelas.Ultima(), 0);
    EXPECT_EQ(tabelas.mTorcao.size(), 1u);
    EXPECT_EQ(tabelas.mPrincipal.size(), 1u);
    EXPECT_EQ(tabelas.IdExtra(1, 1), 0);
}

}  // namespace
