#include <gtest/gtest.h>

#include "BaseTeste.h"
#include "pricetable/CustosArtigos.h"

namespace {

TEST(CustosArtigos, EachCodeIsReadOncePerBuild) {
    BaseTeste base;
    base.Artigo("A", 4, 10, 0);
    CustosArtigos custos;
    ASSERT_TRUE(custos.Custo(base.bd(), "A").has_value());
    EXPECT_EQ(custos.Custo(base.bd(), "A")->Valor(), 2.5);
    EXPECT_FALSE(custos.Custo(base.bd(), "B").has_value());
    base.bd().Executa("DELETE FROM Artigos");
    base.Artigo("B", 0, 0, 7);
    // Until the next build the costs read stay, an article found missing included.
    EXPECT_EQ(custos.Custo(base.bd(), "A")->Valor(), 2.5);
    EXPECT_FALSE(custos.Custo(base.bd(), "B").has_value());
    custos.Limpa();
    EXPECT_FALSE(custos.Custo(base.bd(), "A").has_value());
    EXPECT_EQ(custos.Custo(base.bd(), "B")->Valor(), 7);
}

}  // namespace
