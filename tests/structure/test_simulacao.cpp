// The simulation walk of the item tree: quantities, dimensions, filters by the selected options,
// the rows written, the explosion and the errors that stop a walk.
#include <gtest/gtest.h>

#include "ItensTeste.h"
#include "ado/AdoError.h"
#include "formula/cAmbiente.h"
#include "runtime/Conversions.h"
#include "runtime/VbError.h"
#include "structure/colOpcFichEstr.h"
#include "support/RaisedError.h"

namespace {

struct SimulacaoFixture : ::testing::Test, ArvoreComDono {
    cAmbiente ambiente;
    ado::RecordsetRef rs = SimulationRecordset();

    void SetUp() override { ambiente.Q(1); }
    // A node and its line: the order text gives the ordinal and the level.
    cItem& Line(const QString& id, const QString& parent, const QString& tipo, const QString& ordem) {
        const QStringList parts = ordem.split(u'.');
        const QString ordinal = parts[parts.size() - 2];
        ctl::Node& node = parent.isEmpty() ? nodes.Add({}, ctl::tvwLast, id, ordinal)
                                           : nodes.Add(parent, ctl::tvwChild, id, ordinal);
        node.Tag(vb::Variant(ordinal));
        cItem& line = owner.Line(id, tipo, ordem);
        line.Codigo("C" + id);
        line.Descricao("D" + id);
        line.Imprime(true);
        return line;
    }
    cItem& Article(const QString& id, const QString& parent, const QString& ordem, double quantidade,
                   const QString& tipo = "AT") {
        cItem& line = Line(id, parent, tipo, ordem);
        line.Quantidade(quantidade);
        return line;
    }
    void Simula() { itens.SimulaToTable("P", *rs, ambiente); }
    void Select(const QString& caracteristica, const QString& opcao, double quantidade) {
        if (!options) {
            options = std::make_shared<colOpcFichEstr>();
            itens.CaracteristicasSel(options);
        }
        options->Add(caracteristica, opcao, "", quantidade, "");
    }
    // The rows' values of one field, as text ("null" for Null).
    QStringList Column(const char* name) {
        QStringList values;
        for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) {
            const vb::Variant v = rs->Value(name);
            values << (v.IsNull() ? QString("null") : vb::CStr(v));
        }
        return values;
    }
    // The value of a field on the row of a line.
    vb::Variant Value(const QString& id, const char* name) {
        for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
            if (rs->Value("Id").AsString() == id) return rs->Value(name);
        ADD_FAILURE() << "no row for " << id.toStdString();
        return {};
    }
    double Number(const QString& id, const char* name) { return vb::CDbl(Value(id, name)); }

    std::shared_ptr<colOpcFichEstr> options;
};

}  // namespace

TEST_F(SimulacaoFixture, ArticleLineWithLossesDimensionAndProductQuantity) {
    Line("1_", "", "SP", "1.");
    cItem& a = Article("2_", "1_", "1.1.", 4);
    a.Perdas(5);
    a.FormulaArea("Area");
    owner.formulaValues["Area"] = 2;
    Article("3_", "1_", "1.2.", -1);  // takes the running value
    ambiente.Q(2);
    Simula();
    EXPECT_EQ(Number("2_", "SoQuantidade"), 4);
    EXPECT_EQ(Number("2_", "Dimensao"), 2);
    EXPECT_DOUBLE_EQ(Number("2_", "Quantidade"), 16.8);
    EXPECT_DOUBLE_EQ(Number("3_", "SoQuantidade"), 16.8);
    EXPECT_EQ(Number("3_", "Dimensao"), 0);
    EXPECT_DOUBLE_EQ(Number("3_", "Quantidade"), 2 * 16.8);
}

TEST_F(SimulacaoFixture, QuantityMinusOneTakesTheLevelsRunningValue) {
    Line("1_", "", "SP", "1.");
    Line("2_", "1_", "CT", "1.1.");
    Article("3_", "2_", "1.1.1.", -1, "OP");
    Line("4_", "", "SP", "2.");
    Article("5_", "4_", "2.1.", -1);  // first child: 0
    Article("6_", "4_", "2.2.", 6);
    Article("7_", "4_", "2.3.", -1);  // after a sibling with total 6
    Select("2_", "3_", 3);
    Select("other", "x", 9);
    Simula();
    EXPECT_EQ(Number("3_", "SoQuantidade"), 3);
    EXPECT_EQ(Number("5_", "SoQuantidade"), 0);
    EXPECT_EQ(Number("7_", "SoQuantidade"), 6);
}

TEST_F(SimulacaoFixture, QuantityFormulaOverridesTheFixedQuantity) {
    Line("1_", "", "SP", "1.");
    Article("2_", "1_", "1.1.", -1).FormulaQuantidade(" Qtd ");
    Article("3_", "1_", "1.2.", 7).FormulaQuantidade("Qtd");
    Article("4_", "1_", "1.3.", 7).FormulaQuantidade("   ");  // blanks only: no formula
    owner.formulaValues[" Qtd "] = 5;
    owner.formulaValues["Qtd"] = 2;
    Simula();
    EXPECT_EQ(Number("2_", "SoQuantidade"), 5);
    EXPECT_EQ(Number("3_", "SoQuantidade"), 2);
    EXPECT_EQ(Number("4_", "SoQuantidade"), 7);
    EXPECT_EQ(owner.formulas, QStringList({" Qtd ", "Qtd"}));  // passed as stored
}

TEST_F(SimulacaoFixture, ZeroTotalStillGivesARowButNoPrintAndNoExplosion) {
    Line("1_", "", "SP", "1.");
    Article("2_", "1_", "1.1.", 0);
    Article("3_", "1_", "1.2.", 0, "OP");
    Article("4_", "1_", "1.3.", 2);
    itens.ExplodeToTable("P", *rs, ambiente);
    EXPECT_EQ(Column("Id"), QStringList({"1_", "2_", "3_", "4_"}));
    EXPECT_EQ(Value("2_", "Imprime"), vb::Variant(false));
    EXPECT_EQ(Value("3_", "Imprime"), vb::Variant(false));
    EXPECT_EQ(Value("4_", "Imprime"), vb::Variant(true));
    ASSERT_EQ(owner.exploded.size(), 1u);
    EXPECT_EQ(owner.exploded[0].first, "4_");
}

TEST_F(SimulacaoFixture, CoverSheetPrintsOptionsByTheirOwnFlag) {
    Line("1_", "", "SP", "1.");
    Article("2_", "1_", "1.1.", 0, "OP");
    Article("3_", "1_", "1.2.", 0, "AT");
    Article("4_", "1_", "1.3.", 1, "OP").Imprime(false);
    itens.Destino(1);
    Simula();
    EXPECT_EQ(Column("Imprime"), QStringList({"True", "True", "False", "False"}));
    // The code served one walk.
    rs = SimulationRecordset();
    Simula();
    EXPECT_EQ(Value("2_", "Imprime"), vb::Variant(false));
}

TEST_F(SimulacaoFixture, UnselectedCharacteristicSkipsItsSubtree) {
    Line("1_", "", "SP", "1.");
    Line("2_", "1_", "CT", "1.1.");
    Article("3_", "2_", "1.1.1.", 1, "OP").FormulaQuantidade("F");
    Line("4_", "1_", "CT", "1.2.");
    Article("5_", "4_", "1.2.1.", -1, "OP");
    Article("6_", "4_", "1.2.2.", 1, "OP");
    Select("4_", "5_", 2.5);
    Simula();
    EXPECT_EQ(Column("Id"), QStringList({"1_", "4_", "5_"}));
    EXPECT_EQ(owner.asked, QStringList({"1_", "2_", "4_", "5_", "6_"}));  // refused lines asked once
    EXPECT_TRUE(owner.formulas.isEmpty());
    EXPECT_EQ(Number("5_", "SoQuantidade"), 2.5);
}

TEST_F(SimulacaoFixture, WithoutSelectedOptionsEverythingIsComputed) {
    Line("1_", "", "SP", "1.");
    Article("2_", "1_", "1.1.", 4);
    Line("3_", "1_", "CT", "1.2.");
    Article("4_", "3_", "1.2.1.", -1, "OP");
    Article("5_", "1_", "1.3.", -1, "OP");  // the filter leaves the value of 2_ alone
    Simula();
    EXPECT_EQ(Column("Id"), QStringList({"1_", "2_", "3_", "4_", "5_"}));
    EXPECT_EQ(Number("4_", "SoQuantidade"), 0);
    EXPECT_EQ(Number("5_", "SoQuantidade"), 4);
}

TEST_F(SimulacaoFixture, TopLevelLinesAreNeverFiltered) {
    Line("1_", "", "CT", "1.");
    Article("2_", "", "2.", 3, "OP");
    Select("x", "y", 1);
    Simula();
    EXPECT_EQ(Column("Id"), QStringList({"1_", "2_"}));
}

TEST_F(SimulacaoFixture, LineOfAnotherTypeGivesNoRowButItsChildrenAreVisited) {
    Line("1_", "", "SP", "1.");
    Line("2_", "1_", "XX", "1.1.");
    Article("3_", "2_", "1.1.1.", 1);
    Simula();
    EXPECT_EQ(Column("Id"), QStringList({"1_", "3_"}));
}

TEST_F(SimulacaoFixture, TitleRowsLeaveTheArticleFieldsNull) {
    cItem& root = Line("1_", "", "SP", "1.");
    root.Grupo("ES");
    root.ImprimeEtq(true);
    Line("2_", "", "SP", "2.").Imprime(false);
    Simula();
    EXPECT_EQ(Column("Id"), QStringList({"1_", "2_"}));
    for (const char* name : {"Nome", "Quantidade", "SoQuantidade", "Dimensao", "Unidades", "PrCustMed",
                             "PrCstMedUn", "PrCstUltUn", "PrCstMedLn", "PrCstUltLn", "Obrigatorio"})
        EXPECT_EQ(Column(name), QStringList({"null", "null"})) << name;
    EXPECT_EQ(Column("Artigo"), QStringList({"   D1_", "   D2_"}));
    EXPECT_EQ(Column("Imprime"), QStringList({"True", "False"}));
    EXPECT_EQ(Column("ETQImprime"), QStringList({"True", "False"}));
    EXPECT_EQ(Column("Grupo"), QStringList({"ES", ""}));
    EXPECT_EQ(Column("Ordem"), QStringList({"1.", "2."}));
}

TEST_F(SimulacaoFixture, ArticleRowCarriesTheLinesValues) {
    Line("1_", "", "SP", "1.");
    cItem& a = Article("2_", "1_", "1.1.", 2);
    a.Unidades("UN");
    a.PrCustoMedio(10);
    a.PrCustoMedioUn(3);
    a.PrCustoUltUn(4);
    a.OpDefeito(true);
    a.Grupo("KE");
    ambiente.Q(1.5);
    Simula();
    EXPECT_EQ(Value("2_", "Artigo").AsString(), "      C2_");
    EXPECT_EQ(Value("2_", "Nome").AsString(), "D2_");
    EXPECT_EQ(Value("2_", "Unidades").AsString(), "UN");
    EXPECT_EQ(Number("2_", "PrCustMed"), 30);
    EXPECT_EQ(Number("2_", "PrCstMedUn"), 3);
    EXPECT_EQ(Number("2_", "PrCstMedLn"), 9);
    EXPECT_EQ(Number("2_", "PrCstUltUn"), 4);
    EXPECT_EQ(Number("2_", "PrCstUltLn"), 12);
    EXPECT_EQ(Value("2_", "OpDefeito"), vb::Variant(true));
    EXPECT_EQ(Value("2_", "Grupo").AsString(), "KE");
    EXPECT_TRUE(Value("2_", "Obrigatorio").IsNull());
}

// Every walk writes the text and level that the owner gives now, whatever the walk before wrote.
TEST_F(SimulacaoFixture, EachWalkIndentsTheTextAndLevelOfTheLineAsGiven) {
    Line("1_", "", "SP", "1.");
    cItem& a = Article("2_", "1_", "1.1.", 2);
    struct Case {
        const char* codigo;
        int16_t nivel;
        const char* artigo;
    } cases[] = {{"C2_", 2, "      C2_"}, {"C2_", 2, "      C2_"},      {"NOVO", 2, "      NOVO"},
                 {"NOVO", 0, "NOVO"},     {"NOVO", 3, "         NOVO"}, {"", 1, "   "}};
    for (const Case& c : cases) {
        a.Codigo(c.codigo);
        a.Nivel(c.nivel);
        rs = SimulationRecordset();
        Simula();
        EXPECT_EQ(Value("2_", "Artigo").AsString(), c.artigo) << c.codigo << " " << c.nivel;
        EXPECT_EQ(Value("1_", "Artigo").AsString(), "   D1_");
    }
    for (int vez = 1; vez <= 2; ++vez) {
        a.Nivel(-1);
        rs = SimulationRecordset();
        EXPECT_EQ(RaisedError([&] { Simula(); }).Number(), vb::ErrInvalidProcedureCall) << vez;
    }
}

TEST_F(SimulacaoFixture, QtlFollowsTheMostRecentlyEnteredLineWithChildren) {
    Article("1_", "", "1.", 2);                         // QTL = Q, then 2*Q
    Article("2_", "1_", "1.1.", 3).FormulaArea("F");    // sees 2*Q
    Article("3_", "2_", "1.1.1.", 1).FormulaArea("F");  // sees 2_'s total
    Article("4_", "1_", "1.2.", 1).FormulaArea("F");    // not restored: still 2_'s total
    Article("5_", "", "2.", 1).FormulaArea("F");        // top level: still 2_'s total
    owner.formulaValues["F"] = 1;
    ambiente.Q(10);
    Simula();
    EXPECT_EQ(owner.qtlSeen, (std::vector<double>{20, 30, 30, 30}));
    EXPECT_EQ(ambiente.QTL(), 30);
}

TEST_F(SimulacaoFixture, FirstTopLevelLineSetsQtlToQ) {
    Article("1_", "", "1.", 1).FormulaArea("F");
    owner.formulaValues["F"] = 1;
    ambiente.Q(4);
    ambiente.QTL(99);
    Simula();
    EXPECT_EQ(owner.qtlSeen, std::vector<double>{4});
}

TEST_F(SimulacaoFixture, ExplosionReportsLinesWithACodeAndTheFlagServesOneWalk) {
    Line("1_", "", "SP", "1.");
    Article("2_", "1_", "1.1.", 2).Perdas(50);
    Article("3_", "1_", "1.2.", 5).Codigo("  ");
    ambiente.Q(3);
    itens.Destino(2);
    itens.ExplodeToTable("P", *rs, ambiente);
    ASSERT_EQ(owner.exploded.size(), 1u);
    EXPECT_EQ(owner.exploded[0], (std::pair<QString, double>("2_", 9)));
    owner.exploded.clear();
    Simula();
    EXPECT_TRUE(owner.exploded.empty());
}

TEST_F(SimulacaoFixture, TheFirstOfTwoOptionsWithTheSameIdGivesTheQuantity) {
    Line("1_", "", "SP", "1.");
    Line("2_", "1_", "CT", "1.1.");
    Article("3_", "2_", "1.1.1.", -1, "OP");
    Select("2_", "3_", 1);
    Select("2_", "3_", 8);
    Simula();
    EXPECT_EQ(Number("3_", "SoQuantidade"), 1);
}

TEST_F(SimulacaoFixture, ErrorsInALineLeaveUnderCalculaItem) {
    Line("1_", "", "SP", "1.");
    Article("2_", "1_", "1.1.", 1);
    Article("3_", "1_", "1.2.", 1).FormulaQuantidade("broken");
    try {
        Simula();
        FAIL() << "no error";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.Number(), 13);
        EXPECT_EQ(e.Description(), "formula failed");
        EXPECT_EQ(e.Source(), "CalculaItem");
    }
    EXPECT_EQ(Column("Id"), QStringList({"1_", "2_"}));
}

TEST_F(SimulacaoFixture, MissingLinesAndOwnerErrorsReachTheCaller) {
    Line("1_", "", "SP", "1.");
    Article("2_", "1_", "1.1.", 1);
    struct Case {
        const char* what;
        std::function<void()> arrange;
        int number;
        bool underCalculaItem;
    } cases[] = {
        {"top-level line not returned", [&] { owner.lines.remove("1_"); }, 91, true},
        {"child line not returned", [&] { owner.lines.remove("2_"); }, 91, false},
        {"owner fails",
         [&] {
             owner.onItemInfo = [](const QString& id) {
                 if (id == "2_") vb::Raise(5, "x", "Owner");
             };
         },
         5, false},
    };
    for (const Case& c : cases) {
        const auto saved = owner.lines;
        c.arrange();
        try {
            Simula();
            ADD_FAILURE() << c.what;
        } catch (const vb::Error& e) {
            EXPECT_EQ(e.Number(), c.number) << c.what;
            EXPECT_EQ(e.Source() == "CalculaItem", c.underCalculaItem) << c.what;
        }
        owner.lines = saved;
        owner.onItemInfo = nullptr;
    }
}

TEST_F(SimulacaoFixture, AnEmptyTreeFailsWithTheStoresError) {
    try {
        Simula();
        FAIL() << "no error";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.Number(), ctl::ErrIndexOutOfBounds);
    }
}

TEST_F(SimulacaoFixture, FiltersCompareIdsExactly) {
    Line("1_", "", "SP", "1.");
    Line("a_", "1_", "CT", "1.1.");
    Article("b_", "a_", "1.1.1.", 1, "OP");
    Line("c_", "1_", "CT", "1.2.");
    Article("d_", "c_", "1.2.1.", 1, "OP");
    Select("A_", "b_", 1);   // other letter case
    Select("c_", "d_ ", 1);  // blank after the key
    Simula();
    EXPECT_EQ(Column("Id"), QStringList({"1_", "c_"}));
}

TEST_F(SimulacaoFixture, AFailedWalkStillClearsTheExplosionFlagAndTheDestination) {
    Line("1_", "", "SP", "1.");
    Article("2_", "1_", "1.1.", 0, "OP");
    Article("3_", "1_", "1.2.", 1).FormulaQuantidade("broken");
    itens.Destino(1);
    EXPECT_THROW(itens.ExplodeToTable("P", *rs, ambiente), vb::Error);
    owner.lines["3_"]->FormulaQuantidade("");
    rs = SimulationRecordset();
    Simula();
    EXPECT_TRUE(owner.exploded.empty());
    EXPECT_EQ(Value("2_", "Imprime"), vb::Variant(false));
}

// Walks into recordsets of the same fields in other orders, or with one missing, each write the
// values into the fields of their names.
TEST_F(SimulacaoFixture, EachWalkFindsItsColumnsInTheRecordsetItWrites) {
    Line("1_", "", "SP", "1.");
    Article("2_", "1_", "1.1.", 3).Unidades("UN");
    // The simulation's fields in the reverse order, without the last `sem` of them.
    auto Invertido = [](int sem) {
        const ado::RecordsetRef modelo = SimulationRecordset();
        auto novo = ado::Recordset::Create();
        for (int f = modelo->Fields().Count() - 1 - sem; f >= 0; --f) {
            const ado::Field campo = modelo->Fields().Item(f);
            novo->Fields().Append(campo.Name(), campo.Type(), campo.DefinedSize());
        }
        novo->Open();
        return novo;
    };
    for (ado::RecordsetRef destino :
         {SimulationRecordset(), Invertido(0), SimulationRecordset(), Invertido(0)}) {
        rs = destino;
        Simula();
        EXPECT_EQ(Number("2_", "Quantidade"), 3);
        EXPECT_EQ(Value("2_", "Unidades").AsString(), "UN");
        EXPECT_EQ(Value("1_", "Artigo").AsString(), "   D1_");
    }
    rs = Invertido(1);  // no Id: the field the walk needs first
    EXPECT_EQ(RaisedError([&] { Simula(); }).Number(), ado::adErrItemNotFound);
}
