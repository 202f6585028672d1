#include <gtest/gtest.h>

#include "pricetable/ItensEscritos.h"

namespace {

ItensEscritos::Item Item(const char* codigo, uint64_t quantidade, int64_t custo = 125000) {
    return {QString::fromLatin1(codigo), quantidade, custo};
}

TEST(ItensEscritos, ALineIsFoundAtItsPlaceByCodeQuantityAndCost) {
    ItensEscritos itens;
    itens.Guarda(1, Item("PNL", 7), "PNL 7\r\n");
    ASSERT_NE(itens.Procura(1, Item("PNL", 7)), nullptr);
    EXPECT_EQ(*itens.Procura(1, Item("PNL", 7)), "PNL 7\r\n");
    for (const ItensEscritos::Item& outro : {Item("CABO", 7), Item("PNL", 8), Item("PNL", 7, 1)})
        EXPECT_EQ(itens.Procura(1, outro), nullptr) << qPrintable(outro.codigo);
    EXPECT_EQ(itens.Procura(0, Item("PNL", 7)), nullptr);
    EXPECT_EQ(itens.Procura(2, Item("PNL", 7)), nullptr);
    itens.Esquece();
    EXPECT_EQ(itens.Procura(1, Item("PNL", 7)), nullptr);
}

// A place keeps its latest different lines: a new one goes over the oldest.
TEST(ItensEscritos, AFullPlaceWritesOverItsOldestLine) {
    ItensEscritos itens;
    const int muitos = ItensEscritos::kPorLugar + 2;
    for (int i = 0; i < muitos; ++i)
        itens.Guarda(0, Item("PNL", static_cast<uint64_t>(i)), QByteArray::number(i));
    for (int i = 0; i < muitos; ++i) {
        const QByteArray* bytes = itens.Procura(0, Item("PNL", static_cast<uint64_t>(i)));
        if (i < muitos - ItensEscritos::kPorLugar) {
            EXPECT_EQ(bytes, nullptr) << i;
        } else {
            ASSERT_NE(bytes, nullptr) << i;
            EXPECT_EQ(*bytes, QByteArray::number(i));
        }
    }
}

}  // namespace
