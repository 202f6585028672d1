#include <gtest/gtest.h>

#include "BaseTeste.h"
#include "pricetable/CodigosSimulados.h"

namespace {

TEST(CodigosSimulados, EachPlaceTrimsAndPricesItsTextOnceUntilTheTextChanges) {
    BaseTeste base;
    base.Artigo("A", 4, 10, 0);
    base.Artigo("B", 0, 0, 7);
    CustosArtigos custos;
    CodigosSimulados codigos;
    const CodigosSimulados::Linha& primeira = codigos.DaLinha(2, "      A ", custos, base.bd());
    EXPECT_EQ(primeira.codigo, "A");
    ASSERT_TRUE(primeira.custo.has_value());
    EXPECT_EQ(primeira.custo->Valor(), 2.5);

    // Neither the article nor the costs read are there any more: the same text at the same place
    // keeps what it had, another text or another place is looked up again.
    base.bd().Executa("DELETE FROM Artigos WHERE Codigo = 'A'");
    custos.Limpa();
    EXPECT_EQ(codigos.DaLinha(2, QString("      A "), custos, base.bd()).custo->Valor(), 2.5);
    EXPECT_FALSE(codigos.DaLinha(0, "      A ", custos, base.bd()).custo.has_value());
    const CodigosSimulados::Linha& outra = codigos.DaLinha(2, "   B", custos, base.bd());
    EXPECT_EQ(outra.codigo, "B");
    EXPECT_EQ(outra.custo->Valor(), 7);

    const CodigosSimulados::Linha& titulo = codigos.DaLinha(1, "   ", custos, base.bd());
    EXPECT_EQ(titulo.codigo, "");
    EXPECT_FALSE(titulo.custo.has_value());
}

}  // namespace
