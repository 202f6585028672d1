#include <gtest/gtest.h>

#include "runtime/VbError.h"
#include "structure/colOpcFichEstr.h"

TEST(colOpcFichEstr, NewOptionIsEmpty) {
    cOpcaoFichEstr option;
    EXPECT_EQ(option.Quantidade(), 0);
    EXPECT_EQ(option.Artigo(), "");
    EXPECT_EQ(option.OpcaoId(), "");
    EXPECT_EQ(option.CaracteriscaId(), "");
}

TEST(colOpcFichEstr, AddKeepsTheOrderAndRemoveMovesLaterOnesUp) {
    colOpcFichEstr options;
    cOpcaoFichEstr& first = options.Add("2_", "3_", "A1", 1.5, "");
    options.Add("2_", "4_", "A2", 2, "");
    options.Add("5_", "6_", "A3", 3, "");
    EXPECT_EQ(options.Count(), 3);
    EXPECT_EQ(&options.Item(1), &first);
    EXPECT_EQ(first.CaracteriscaId(), "2_");
    EXPECT_EQ(first.OpcaoId(), "3_");
    EXPECT_EQ(first.Artigo(), "A1");
    EXPECT_EQ(first.Quantidade(), 1.5);
    QStringList order;
    for (const cOpcaoFichEstr& o : options) order << o.OpcaoId();
    EXPECT_EQ(order, QStringList({"3_", "4_", "6_"}));

    options.Remove(1);
    EXPECT_EQ(options.Count(), 2);
    EXPECT_EQ(options.Item(1).OpcaoId(), "4_");
}

TEST(colOpcFichEstr, KeysFindElementsRegardlessOfCase) {
    colOpcFichEstr options;
    options.Add("c", "o1", "", 0, "Um");
    options.Add("c", "o2", "", 0, "");
    EXPECT_EQ(options.Item("UM").OpcaoId(), "o1");
    EXPECT_EQ(options.Item(vb::Variant(int16_t{2})).OpcaoId(), "o2");
    EXPECT_THROW(options.Add("c", "o3", "", 0, "um"), vb::Error);
    options.Remove("um");
    EXPECT_EQ(options.Count(), 1);
    options.Add("c", "o3", "", 0, "um");
    EXPECT_EQ(options.Item("Um").OpcaoId(), "o3");
}

TEST(colOpcFichEstr, BadPositionOrKeyFails) {
    colOpcFichEstr options;
    options.Add("c", "o", "", 0, "");
    struct Case {
        std::function<void()> action;
        int number;
    } cases[] = {
        {[&] { options.Item(0); }, 9},   {[&] { options.Item(2); }, 9},     {[&] { options.Item("x"); }, 5},
        {[&] { options.Remove(2); }, 9}, {[&] { options.Remove("x"); }, 5},
    };
    for (const Case& c : cases) {
        try {
            c.action();
            ADD_FAILURE() << "no error";
        } catch (const vb::Error& e) {
            EXPECT_EQ(e.Number(), c.number);
        }
    }
}

TEST(colOpcFichEstr, TwoOptionsWithTheSameIdBothStay) {
    colOpcFichEstr options;
    options.Add("c", "o", "", 1, "");
    options.Add("c", "o", "", 2, "");
    EXPECT_EQ(options.Count(), 2);
    EXPECT_EQ(options.Item(1).Quantidade(), 1);
}
