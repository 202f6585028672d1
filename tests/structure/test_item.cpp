/*
 * Checks a sheet line that stores its properties and passes some of them on to an editor grid.
 * Tipo, Grupo and Descricao are kept in the item first and then written to the first grid row
 * whose Id cell equals the item's Id. That needs both an attached grid and an Id set beforehand;
 * without a matching row the value stays in the item alone. The fixture builds the grid rows with
 * nothing but their Id filled, so any other filled cell must come from the item.
 */
#include <gtest/gtest.h>

#include "runtime/VbError.h"
#include "structure/GrelhaUI.h"
#include "structure/cItem.h"

namespace {

// A grid with the columns that the write-through uses and one row per given Id.
struct GridFixture : ::testing::Test {
    ctl::GrelhaUI grid;
    void SetUp() override {
        for (const char* key : {"Id", "Tipo", "Grupo", "Descr", "Codigo"}) grid.AdicionaColuna(key);
    }
    void Rows(std::initializer_list<const char*> ids) {
        for (const char* id : ids) {
            grid.AdicionaLinha();
            // Columns are looked up by key, so the tests do not depend on their order.
            grid.Celula(grid.Linhas(), grid.ColunaIndice("Id"), vb::Variant(id));
        }
    }
    vb::Variant Cell(int row, const char* column) const {
        return grid.Celula(row, grid.ColunaIndice(column));
    }
};

}  // namespace

TEST(cItem, NewLineIsEmptyAndKeepsWhatIsWritten) {
    cItem item;
    EXPECT_EQ(item.Tipo(), "");
    EXPECT_EQ(item.Id(), "");
    EXPECT_EQ(item.FormulaQuantidade(), "");
    EXPECT_EQ(item.Quantidade(), 0);
    EXPECT_EQ(item.Nivel(), 0);
    EXPECT_EQ(item.Linha(), 0);
    EXPECT_FALSE(item.Imprime());
    EXPECT_FALSE(item.OpDefeito());
    EXPECT_FALSE(item.ImprimeEtq());

    // The five cost properties get different values, so that a setter writing to its neighbour's
    // field would show.
    item.PrCustoUltUn(1.5);
    item.PrCustoUltLn(2.5);
    item.PrCustoMedioUn(3.5);
    item.PrCustoMedioLn(4.5);
    item.PrCustoMedio(5.5);
    item.Linha(7);
    item.Perdas(5);
    item.Unidades("UN");
    item.Comercial(true);
    item.Obrigatorio(true);
    item.Imprime(true);
    item.OpDefeito(true);
    item.ImprimeEtq(true);
    item.FormulaArea("MD1*MD2");
    item.FormulaQuantidade("QtdPaineis");
    // A negative quantity is kept as it is.
    item.Quantidade(-1);
    item.Tipo("AT");
    item.Grupo("ES");
    item.Descricao("Painel");
    item.Codigo("P01");
    item.Nivel(3);
    item.Ordem("1.16.2.");
    item.Id("12_");
    EXPECT_EQ(item.PrCustoUltUn(), 1.5);
    EXPECT_EQ(item.PrCustoUltLn(), 2.5);
    EXPECT_EQ(item.PrCustoMedioUn(), 3.5);
    EXPECT_EQ(item.PrCustoMedioLn(), 4.5);
    EXPECT_EQ(item.PrCustoMedio(), 5.5);
    EXPECT_EQ(item.Linha(), 7);
    EXPECT_EQ(item.Perdas(), 5);
    EXPECT_EQ(item.Unidades(), "UN");
    EXPECT_TRUE(item.Comercial() && item.Obrigatorio() && item.Imprime() && item.OpDefeito() &&
                item.ImprimeEtq());
    EXPECT_EQ(item.FormulaArea(), "MD1*MD2");
    EXPECT_EQ(item.FormulaQuantidade(), "QtdPaineis");
    EXPECT_EQ(item.Quantidade(), -1);
    EXPECT_EQ(item.Tipo(), "AT");
    EXPECT_EQ(item.Grupo(), "ES");
    EXPECT_EQ(item.Descricao(), "Painel");
    EXPECT_EQ(item.Codigo(), "P01");
    EXPECT_EQ(item.Nivel(), 3);
    EXPECT_EQ(item.Ordem(), "1.16.2.");
    EXPECT_EQ(item.Id(), "12_");
}

TEST_F(GridFixture, WriteThroughGoesToTheFirstRowOfTheLinesId) {
    // The Id is repeated on purpose: row 2 must take the values, and its duplicate in row 3 must
    // stay empty.
    Rows({"1_", "5_", "5_"});
    cItem item;
    item.grid(&grid);
    item.Id("5_");
    item.Grupo("KE");
    item.Tipo("OP");
    item.Descricao("Mola");
    EXPECT_EQ(Cell(2, "Grupo").AsString(), "KE");
    EXPECT_EQ(Cell(2, "Tipo").AsString(), "OP");
    EXPECT_EQ(Cell(2, "Descr").AsString(), "Mola");
    for (int row : {1, 3})
        for (const char* column : {"Grupo", "Tipo", "Descr"})
            EXPECT_TRUE(Cell(row, column).IsEmpty()) << row << column;
}

TEST_F(GridFixture, NoRowOfTheIdOrNoGridChangesNoCell) {
    Rows({"1_"});
    cItem item;
    item.Id("9_");
    // This is written while no grid is attached. Attaching one later does not write the earlier
    // value into it.
    item.Descricao("sem grelha");
    item.grid(&grid);
    // Now there is a grid, but no row has the Id "9_". The write ends without an error, and row 1
    // is not used in its place.
    item.Grupo("ES");
    EXPECT_EQ(item.Grupo(), "ES");
    EXPECT_EQ(item.Descricao(), "sem grelha");
    EXPECT_TRUE(Cell(1, "Grupo").IsEmpty());
    EXPECT_TRUE(Cell(1, "Descr").IsEmpty());
}

TEST_F(GridFixture, OtherPropertiesLeaveTheGridAlone) {
    Rows({"1_"});
    cItem item;
    item.grid(&grid);
    item.Id("1_");
    // The grid does have a Codigo column, yet this setter must not fill it.
    item.Codigo("C1");
    item.Ordem("1.");
    item.Imprime(true);
    for (const char* column : {"Tipo", "Grupo", "Descr", "Codigo"})
        EXPECT_TRUE(Cell(1, column).IsEmpty()) << column;
    EXPECT_EQ(Cell(1, "Id").AsString(), "1_");
}

TEST_F(GridFixture, AGridErrorReachesTheWriterAfterTheValueIsStored) {
    // This grid has a matching row but no Tipo column, so the row is found and the write to the
    // cell is what fails.
    ctl::GrelhaUI bare;
    bare.AdicionaColuna("Id");
    bare.AdicionaLinha();
    bare.Celula(1, 1, vb::Variant("1_"));
    cItem item;
    item.grid(&bare);
    item.Id("1_");
    EXPECT_THROW(item.Tipo("AT"), vb::Error);
    // The item keeps the new value although the setter threw. A caller that catches the error must
    // expect item and grid to differ.
    EXPECT_EQ(item.Tipo(), "AT");
}
