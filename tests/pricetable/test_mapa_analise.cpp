// The analysis map's values: class averages, the ERP's table price, margins and deviations, and the
// price table left after its last row.
#include <gtest/gtest.h>

#include <array>

#include "BaseTeste.h"
#include "pricetable/MapaAnaliseValores.h"
#include "pricetable/PriceTableLayout.h"
#include "runtime/Conversions.h"
#include "support/DatabaseTest.h"

namespace {

using Classes = std::array<double, 5>;

vb::Currency Moeda(double valor) { return vb::Currency::FromDouble(valor); }

class MapaAnalise : public ::testing::Test {
  protected:
    MapaAnalise() : rsValores(PriceTableLayout::CriaRs(PriceTableLayout::kClasses)) {}

    void Linha(const QString& codigo, const Classes& pc, const Classes& pvp) {
        rsValores->AddNew();
        rsValores->SetValue(QStringLiteral("Codigo"), codigo);
        rsValores->SetValue(QStringLiteral("Nome"), QStringLiteral("Porta ") + codigo);
        for (int k = 1; k <= 5; ++k) {
            rsValores->SetValue(QStringLiteral("MP_%1").arg(k), vb::Variant(Moeda(0)));
            rsValores->SetValue(QStringLiteral("PC_%1").arg(k), vb::Variant(Moeda(pc[k - 1])));
            rsValores->SetValue(QStringLiteral("PVP_%1").arg(k), vb::Variant(Moeda(pvp[k - 1])));
        }
        rsValores->Update();
    }

    void ArtigoErp(const QString& codigo, double pvp) {
        base.bd().Executa(QStringLiteral("INSERT INTO Artigos (Codigo, Nome, PVPSIVA) VALUES (?, 'x', ?)"),
                          {codigo, pvp});
    }

    ado::RecordsetRef Calcula(double margem = 25) {
        return MapaAnaliseValores::CalculaValores(base.bd(), *rsValores, Moeda(margem));
    }

    static vb::Currency Valor(const ado::RecordsetRef& rs, const char* campo) {
        return vb::CCur(rs->Value(QString::fromUtf8(campo)));
    }

    BaseTeste base;
    ado::RecordsetRef rsValores;
};

TEST_F(MapaAnalise, TheNewRecordsetHasTheNineFieldsInOrderAndNoRow) {
    const ado::RecordsetRef rs = MapaAnaliseValores::CriaRs();
    const char* nomes[] = {"Artigo",     "Designação", "Custo Ind.", "Mrg. %", "Mrg Valor",
                           "Venda Calc", "Venda Tab.", "Dsv. Valor", "Dsv. %"};
    ASSERT_EQ(rs->Fields().Count(), 9);
    for (int i = 0; i < 9; ++i) {
        const ado::Field campo = rs->Fields().Item(i);
        EXPECT_EQ(campo.Name(), QString::fromUtf8(nomes[i]));
        EXPECT_EQ(campo.Type(), i < 2 ? ado::adVarChar : ado::adCurrency) << nomes[i];
        EXPECT_TRUE(campo.Attributes() & ado::adFldIsNullable) << nomes[i];
    }
    EXPECT_EQ(rs->Fields().Item(0).DefinedSize(), 15);
    EXPECT_EQ(rs->Fields().Item(1).DefinedSize(), 80);
    EXPECT_EQ(rs->State(), ado::adStateOpen);
    EXPECT_EQ(rs->RecordCount(), 0);
}

TEST_F(MapaAnalise, ClassAveragesTakeOnlyTheValuesAboveZeroOfEachPrefix) {
    struct Caso {
        Classes pc, pvp;
        double custo, venda;
    };
    const Caso casos[] = {
        {{10.00, 0, 12.50, 0, 0}, {0, 0, 0, 0, 0}, 11.25, 0},
        {{10.00, -4, 12.50, 0, 0}, {13.33, -1, 16.67, 0, 0}, 11.25, 15.00},
        {{10.01, 10.02, 10.02, 0, 0}, {0, 0, 0, 0, 20}, 10.02, 20.00},
        {{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, 0, 0},
        {{8, 9, 0, 0, 0}, {10, 0, 0, 0, 0}, 8.50, 10.00},  // a cost without a sale price: first average only
        {{1, 1, 1, 1, 2.0001}, {10.125, 10.125, 0, 0, 0}, 1.20, 10.12},  // halves to even
    };
    for (const Caso& caso : casos) Linha(QStringLiteral("PX"), caso.pc, caso.pvp);
    const ado::RecordsetRef rs = Calcula();
    ASSERT_EQ(rs->RecordCount(), static_cast<int>(std::size(casos)));
    rs->MoveFirst();
    for (const Caso& caso : casos) {
        EXPECT_EQ(Valor(rs, "Custo Ind."), Moeda(caso.custo)) << caso.custo;
        EXPECT_EQ(Valor(rs, "Venda Calc"), Moeda(caso.venda)) << caso.venda;
        EXPECT_EQ(Valor(rs, "Mrg Valor"), Moeda(caso.venda) - Moeda(caso.custo));
        EXPECT_EQ(Valor(rs, "Mrg. %"), Moeda(25));
        rs->MoveNext();
    }
}

TEST_F(MapaAnalise, DeviationsAgainstTheErpTablePrice) {
    struct Caso {
        double vendaTab, dsvValor, dsvPerc;
    };
    const Caso casos[] = {
        {100.00, 20.00, 20.00}, {150.00, -30.00, -20.00}, {90.00, 30.00, 33.33}, {0, 120.00, 0}};
    int i = 0;
    for (const Caso& caso : casos) {
        const QString codigo = QStringLiteral("PS%1").arg(i++);
        Linha(codigo, {100, 0, 0, 0, 0}, {120, 0, 0, 0, 0});
        if (caso.vendaTab != 0) ArtigoErp(codigo + QStringLiteral("-2000"), caso.vendaTab);
    }
    const ado::RecordsetRef rs = Calcula();
    rs->MoveFirst();
    for (const Caso& caso : casos) {
        EXPECT_EQ(Valor(rs, "Venda Tab."), Moeda(caso.vendaTab)) << caso.vendaTab;
        EXPECT_EQ(Valor(rs, "Dsv. Valor"), Moeda(caso.dsvValor)) << caso.vendaTab;
        EXPECT_EQ(Valor(rs, "Dsv. %"), Moeda(caso.dsvPerc)) << caso.vendaTab;
        rs->MoveNext();
    }
}

// The ERP's table price on every backend: the LIKE pattern, its wildcards and the length test.
class VendaTabela : public velmora::test::DatabaseTest {};

TEST_P(VendaTabela, TheAverageOfTheLongerVariantsMatchedByThePattern) {
    for (const auto& [codigo, pvp] : std::initializer_list<std::pair<const char*, double>>{{"PS100", 999},
                                                                                           {"PS100A1", 10},
                                                                                           {"PS100B22", 20},
                                                                                           {"PS100C3", 30.01},
                                                                                           {"PS1X0D4", 40},
                                                                                           {"PS200A1", 50},
                                                                                           {"PS100%", 60},
                                                                                           {"XPS100A1", 70},
                                                                                           {"PS10", 5},
                                                                                           {"PS10Z00", 6}})
        db().Executa(QStringLiteral("INSERT INTO Artigos (Codigo, Nome, PVPSIVA) VALUES (?, 'x', ?)"),
                     {QString::fromUtf8(codigo), pvp});
    struct Caso {
        const char* codigo;
        double preco;
    };
    const Caso casos[] = {
        {"PS100", 20.00},  // 60.01 / 3: its own six-or-fewer-character code is not among the matches
        {"PS1_0", 25.00},  // "_" stands for any one character: PS1X0D4 too
        {"PS%A", 30.00},   // "%" any text: PS100A1, PS200A1
        {"PS10", 16.50},   // 66.01 / 4: PS10 itself is too short, PS10Z00 is 7 long
        {"PS100A1", 10.00}, {"NADA", 0},
    };
    for (const Caso& caso : casos)
        EXPECT_EQ(MapaAnaliseValores::VendaTabela(db(), QString::fromUtf8(caso.codigo)), Moeda(caso.preco))
            << caso.codigo;
}

VELMORA_INSTANTIATE_DATABASE_TESTS(VendaTabela);

TEST_F(MapaAnalise, ARowPerPriceTableRowAndTheTableLeftAfterItsLastRow) {
    Linha(QStringLiteral("A1"), {10, 0, 0, 0, 0}, {12, 0, 0, 0, 0});
    Linha(QStringLiteral("B2"), {20, 0, 0, 0, 0}, {25, 0, 0, 0, 0});
    rsValores->MoveFirst();
    const ado::RecordsetRef rs = Calcula(30);
    EXPECT_TRUE(rsValores->Eof());
    ASSERT_EQ(rs->RecordCount(), 2);
    rs->MoveFirst();
    EXPECT_EQ(vb::CStr(rs->Value(QStringLiteral("Artigo"))), QStringLiteral("A1"));
    EXPECT_EQ(vb::CStr(rs->Value(QStringLiteral("Designação"))), QStringLiteral("Porta A1"));
    EXPECT_EQ(Valor(rs, "Mrg. %"), Moeda(30));
    rs->MoveNext();
    EXPECT_EQ(vb::CStr(rs->Value(QStringLiteral("Artigo"))), QStringLiteral("B2"));
    EXPECT_EQ(Valor(rs, "Mrg. %"), Moeda(30));
}

TEST_F(MapaAnalise, AnEmptyTableGivesAnEmptyAnalysisWithoutError) {
    const ado::RecordsetRef rs = Calcula();
    EXPECT_EQ(rs->RecordCount(), 0);
    EXPECT_EQ(rs->Fields().Count(), 9);
}

TEST_F(MapaAnalise, AFailingErpQueryStopsTheComputation) {
    Linha(QStringLiteral("A1"), {10, 0, 0, 0, 0}, {12, 0, 0, 0, 0});
    base.bd().Executa(QStringLiteral("DROP TABLE Artigos"));
    EXPECT_THROW(Calcula(), vb::Error);
}

}  // namespace
