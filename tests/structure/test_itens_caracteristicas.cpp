// The characteristics walk of the item tree: which lines give a row, and what the rows carry.
#include <gtest/gtest.h>

#include "ItensTeste.h"
#include "runtime/Conversions.h"
#include "runtime/VbError.h"

namespace {

struct CaracteristicasFixture : ::testing::Test, ArvoreComDono {
    ado::RecordsetRef rs = SimulationRecordset();

    cItem& Line(const QString& id, const QString& parent, const QString& tipo) {
        parent.isEmpty() ? nodes.Add({}, ctl::tvwLast, id, "") : nodes.Add(parent, ctl::tvwChild, id, "");
        cItem& line = owner.Line(id, tipo, id + u'.');
        line.Descricao("D" + id);
        return line;
    }
    QStringList Rows() {
        QStringList rows;
        for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
            rows << rs->Value("Id").AsString() + u'=' + rs->Value("Artigo").AsString();
        return rows;
    }
};

}  // namespace

TEST_F(CaracteristicasFixture, SheetWithOnlyItsRootsHasNoCharacteristics) {
    Line("1_", "", "SP");
    Line("2_", "", "SP");
    EXPECT_TRUE(itens.Caracteristicas(*rs));
    EXPECT_EQ(rs->RecordCount(), 0);
}

TEST_F(CaracteristicasFixture, OnlyCharacteristicsWithChildrenDirectlyBelowATopLevelLine) {
    Line("1_", "", "SP");
    Line("2_", "1_", "CT");  // no children: no row
    Line("3_", "1_", "SP");
    Line("4_", "3_", "CT");  // below a separator: not found
    Line("5_", "4_", "OP");
    Line("6_", "1_", "CT");
    Line("7_", "6_", "OP");
    Line("8_", "7_", "OP");  // option below an option
    Line("9_", "6_", "AT");  // written only for CT and OP
    Line("10_", "6_", "OP");
    Line("11_", "10_", "CT");  // deeper characteristic, without children
    Line("12_", "", "SP");
    Line("13_", "12_", "CT");
    Line("14_", "13_", "OP");
    EXPECT_TRUE(itens.Caracteristicas(*rs));
    EXPECT_EQ(Rows(), QStringList({"6_=CT", "7_=OP", "8_=OP", "10_=OP", "11_=CT", "13_=CT", "14_=OP"}));
}

TEST_F(CaracteristicasFixture, RowsCarryTheLinesValues) {
    Line("1_", "", "SP");
    cItem& ct = Line("2_", "1_", "CT");
    ct.Grupo("ES");
    ct.Obrigatorio(true);
    ct.Quantidade(-1);
    ct.Unidades("UN");
    ct.Codigo("ART");
    Line("3_", "2_", "OP");
    itens.Caracteristicas(*rs);
    rs->MoveFirst();
    EXPECT_EQ(rs->Value("Grupo").AsString(), "ES");
    EXPECT_EQ(rs->Value("Ordem").AsString(), "2_.");
    EXPECT_EQ(rs->Value("Nome").AsString(), "D2_");
    EXPECT_EQ(rs->Value("Unidades").AsString(), "UN");
    EXPECT_EQ(vb::CDbl(rs->Value("Quantidade")), -1);
    EXPECT_EQ(rs->Value("Obrigatorio"), vb::Variant(true));
    EXPECT_TRUE(rs->Value("SoQuantidade").IsNull());
}

TEST_F(CaracteristicasFixture, EmptyTreeFails) { EXPECT_THROW(itens.Caracteristicas(*rs), vb::Error); }
