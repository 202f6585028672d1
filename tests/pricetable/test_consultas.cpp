// The look-up lists' query texts: the ERP server's own form, and values quoted with their
// apostrophes doubled.
#include <gtest/gtest.h>

#include "pricetable/ConsultasVelmora.h"

namespace {

using namespace ConsultasVelmora;

const ado::SqlDialect kServidor(ado::Backend::SqlServer);

TEST(ConsultasVelmora, TheGroupListInTheServersForm) {
    EXPECT_EQ(ListaGrupos(kServidor), "  SELECT Cod AS 'Grupo', DESCR AS 'Descrição'  FROM Grupos");
}

TEST(ConsultasVelmora, TheFamilyAndSubFamilyListsQuoteTheirCodes) {
    EXPECT_EQ(ListaFamilias(kServidor, "O'X"),
              "  SELECT COD AS 'Família', DESCR AS 'Descrição'  FROM Familia  WHERE Grupo = 'O''X'");
    EXPECT_EQ(ListaSubFamilias(kServidor, "G", "it's"),
              "  SELECT COD AS 'SubFamil', DESCR AS 'Descrição'  FROM SubFamil  WHERE Grupo = 'G'  AND "
              "Familia = 'it''s'");
    EXPECT_EQ(ListaFamilias(kServidor, ""),
              "  SELECT COD AS 'Família', DESCR AS 'Descrição'  FROM Familia  WHERE Grupo = ''");
}

TEST(ConsultasVelmora, OtherBackendsQuoteTheAliasesAsIdentifiers) {
    EXPECT_EQ(ListaGrupos(ado::SqlDialect(ado::Backend::Postgres)),
              "  SELECT Cod AS \"Grupo\", DESCR AS \"Descrição\"  FROM Grupos");
}

}  // namespace
