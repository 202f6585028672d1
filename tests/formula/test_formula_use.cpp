/*
 * Tests the scan that tells which records' formulas call QuantidadeDoItem and which item order
 * they name. A record carries a quantity and a dimension formula; UsaQuantidadeDoItem looks up the
 * text of each in the library and writes the order it finds into QtdRef or DimRef. The fixture
 * fills the table with functions that write the call in different ways, and Procura scans one
 * record at a time. The last tests exercise the collection itself, its keys, positions and errors.
 */
#include <QStringList>

#include "FormulasDb.h"
#include "formula/colUsaGetOrdemItem.h"
#include "runtime/VbError.h"

namespace {

QString Funcao(const QString& nome, const QString& corpo) {
    // The two-argument form of arg fills both places in one pass, so a "%1" within nome or corpo
    // would be left alone.
    return QStringLiteral("Function %1()\r\n%2\r\nEnd Function").arg(nome, corpo);
}

}  // namespace

class FormulaUse : public FormulasDb {
  protected:
    FormulaUse() {
        // The stored texts vary one thing at a time: two calls, no call, lower case, blanks around
        // the argument, a variable as the argument, and a text that ends before any parenthesis
        // follows the call.
        Grava("Ref", vb::Variant(Funcao("Ref", "Ref = Ambiente.QuantidadeDoItem(\"1.16.2.\") * 2")));
        Grava("Duas", vb::Variant(Funcao("Duas",
                                         "Duas = Ambiente.QuantidadeDoItem(\"3.\") + "
                                         "Ambiente.QuantidadeDoItem(\"4.\")")));
        Grava("Sem", vb::Variant(Funcao("Sem", "Sem = Ambiente.MD1")));
        Grava("Minusculas",
              vb::Variant(Funcao("Minusculas", "Minusculas = Ambiente.quantidadedoitem(\"1.\")")));
        Grava("Brancos", vb::Variant(Funcao("Brancos", "Brancos = Ambiente.QuantidadeDoItem( \"1.2.\" )")));
        Grava("Variavel", vb::Variant(Funcao("Variavel", "Variavel = Ambiente.QuantidadeDoItem(ab)")));
        Grava("Partida", vb::Variant("Function Partida()\r\nPartida = QuantidadeDoItem"));
    }

    // Scans one record with these formulas and returns (found, DimRef, QtdRef).
    std::tuple<bool, QString, QString> Procura(const QString& qtdForm, const QString& dimForm) {
        colUsaGetOrdemItem col;
        // The arguments are the order, the quantity formula and its reference, then the dimension
        // formula and its reference. The references start blank, and rec refers to the record in
        // the collection, so it shows what the scan wrote.
        const auto rec = col.Add("1.", qtdForm, "", dimForm, "");
        const bool encontrou = biblioteca.UsaQuantidadeDoItem(col);
        return {encontrou, rec->DimRef(), rec->QtdRef()};
    }
};

TEST_F(FormulaUse, FindsTheOrderThatALibraryFunctionNames) {
    // Found and a blank reference can go together, as for Variavel, so callers must not take a
    // blank reference to mean no call. Of the two calls in Duas the first, "3.", is kept. The
    // match is case-sensitive, and blanks in the parentheses leave the quotes in the result. The
    // last row shows that the dimension formula is scanned before the quantity formula, since
    // QtdRef gets the order found in Ref.
    const struct {
        const char* qtd;
        const char* dim;
        bool found;
        const char* dimRef;
        const char* qtdRef;
    } casos[] = {
        {"Ref", "", true, "", "1.16.2."},
        {"", "Ref", true, "1.16.2.", ""},
        {"Duas", "Ref", true, "1.16.2.", "3."},
        {"Sem", "Sem", false, "", ""},
        {"Ambiente.QuantidadeDoItem(\"1.2.\")", "", false, "", ""},  // inline expressions are not scanned
        {"Minusculas", "", false, "", ""},
        {"Brancos", "", true, "", "\"1.2.\""},
        {"Variavel", "", true, "", ""},
        {"Partida", "", true, "", ""},                   // no "(": nothing extracted yet
        {"Partida", "Ref", true, "1.16.2.", "1.16.2."},  // a failed extraction keeps the last order
    };
    for (const auto& c : casos) {
        const auto [encontrou, dimRef, qtdRef] = Procura(c.qtd, c.dim);
        EXPECT_EQ(encontrou, c.found) << c.qtd << " / " << c.dim;
        EXPECT_EQ(dimRef, QString::fromUtf8(c.dimRef)) << c.qtd << " / " << c.dim;
        EXPECT_EQ(qtdRef, QString::fromUtf8(c.qtdRef)) << c.qtd << " / " << c.dim;
    }
}

TEST_F(FormulaUse, ScansEveryRecordAndChangesOnlyTheReferences) {
    colUsaGetOrdemItem col;
    // The first record has no match, which must neither stop the scan nor turn the overall result
    // to false.
    col.Add("1.", "Sem", "", "Sem", "");
    col.Add("2.", "Ref", "", "", "");
    col.Add("3.", "", "", "Duas", "");
    EXPECT_TRUE(biblioteca.UsaQuantidadeDoItem(col));
    // Positions count from 1, as in a VB Collection.
    EXPECT_EQ(col.Item(vb::Variant(int32_t(1)))->QtdRef(), "");
    EXPECT_EQ(col.Item(vb::Variant(int32_t(2)))->QtdRef(), "1.16.2.");
    EXPECT_EQ(col.Item(vb::Variant(int32_t(3)))->DimRef(), "3.");
    EXPECT_EQ(col.Item(vb::Variant(int32_t(2)))->Ordem(), "2.");
    EXPECT_EQ(col.Item(vb::Variant(int32_t(3)))->DimForm(), "Duas");
}

TEST_F(FormulaUse, AFailingReadBeforeAnyOrderReachesTheCaller) {
    dados.Executa(QStringLiteral("DROP TABLE kro_Formulas"));
    colUsaGetOrdemItem col;
    col.Add("1.", "Ref", "", "", "");
    try {
        biblioteca.UsaQuantidadeDoItem(col);
        FAIL();
    } catch (const vb::Error& e) {
        // The source shows that the error left the library's read and was not swallowed by the
        // scan.
        EXPECT_EQ(e.Source(), "Ler");
    }
}

TEST(colUsaGetOrdemItem, AddItemCountRemoveAndOrder) {
    colUsaGetOrdemItem col;
    const auto primeiro = col.Add("1.", "Q1", "R1", "D1", "E1");
    col.Add("2.", "Q2", "", "D2", "", "chave");
    col.Add("3.", "Q3", "", "D3", "");
    EXPECT_EQ(col.Count(), 3);
    EXPECT_EQ(primeiro->QtdForm(), "Q1");
    EXPECT_EQ(primeiro->QtdRef(), "R1");
    EXPECT_EQ(primeiro->DimForm(), "D1");
    EXPECT_EQ(primeiro->DimRef(), "E1");
    // The record was added under "chave": keys ignore letter case.
    EXPECT_EQ(col.Item(vb::Variant("CHAVE"))->Ordem(), "2.");
    QStringList ordens;
    for (const cUsaGetOrdemItem& rec : col) ordens << rec.Ordem();
    EXPECT_EQ(ordens, QStringList({"1.", "2.", "3."}));
    col.Remove(vb::Variant("chave"));
    EXPECT_EQ(col.Count(), 2);
    // Removing the second record moves the third up, so positions cannot be kept across a Remove.
    EXPECT_EQ(col.Item(vb::Variant(int32_t(2)))->Ordem(), "3.");
}

TEST(colUsaGetOrdemItem, ErrorsOfTheGeneralCollection) {
    colUsaGetOrdemItem col;
    col.Add("1.", "", "", "", "", "k");
    // These are VB's numbers: 9 for a position out of range, 5 for an unknown key and 457 for a
    // key already in use. "K" collides with "k", and position 0 is out of range because counting
    // starts at 1.
    const std::pair<std::function<void()>, int> casos[] = {
        {[&] { col.Item(vb::Variant(int32_t(2))); }, 9},
        {[&] { col.Item(vb::Variant("nenhuma")); }, 5},
        {[&] { col.Add("2.", "", "", "", "", "K"); }, 457},
        {[&] { col.Remove(vb::Variant(int32_t(0))); }, 9},
    };
    for (const auto& [chamada, numero] : casos) {
        try {
            chamada();
            ADD_FAILURE() << numero;
        } catch (const vb::Error& e) {
            EXPECT_EQ(e.Number(), numero);
        }
    }
}
