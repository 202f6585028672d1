#include <gtest/gtest.h>

#include "runtime/Collection.h"
#include "support/RaisedError.h"

using vb::Collection;
using vb::Variant;

namespace {

Collection<QString> Sample() {
    Collection<QString> c;
    c.Add(std::make_shared<QString>("a"), "Chave");
    c.Add(std::make_shared<QString>("b"));
    c.Add(std::make_shared<QString>("c"), "outra");
    return c;
}

}  // namespace

TEST(Collection, PositionsAndKeys) {
    const Collection<QString> c = Sample();
    EXPECT_EQ(c.Count(), 3);
    EXPECT_EQ(*c.Item(2), "b");
    EXPECT_EQ(*c.Item("CHAVE"), "a");
    EXPECT_EQ(*c.Item(Variant("Outra")), "c");
    EXPECT_EQ(*c.Item(Variant(3.0)), "c");
    QStringList order;
    for (const QString& s : c) order << s;
    EXPECT_EQ(order, QStringList({"a", "b", "c"}));
}

TEST(Collection, ErrorsAsVBsCollection) {
    Collection<QString> c = Sample();
    EXPECT_EQ(RaisedNumber([&] { c.Item(0); }), 9);
    EXPECT_EQ(RaisedNumber([&] { c.Item(4); }), 9);
    EXPECT_EQ(RaisedNumber([&] { c.Item("nenhuma"); }), 5);
    EXPECT_EQ(RaisedNumber([&] { c.Item(""); }), 5);
    EXPECT_EQ(RaisedNumber([&] { c.Add(std::make_shared<QString>("d"), "chave"); }), 457);
    EXPECT_EQ(c.Count(), 3);
}

TEST(Collection, RemoveShiftsLaterElementsAndFreesTheKey) {
    Collection<QString> c = Sample();
    c.Remove("chave");
    EXPECT_EQ(*c.Item(1), "b");
    c.Remove(Variant(int32_t(2)));
    EXPECT_EQ(c.Count(), 1);
    c.Add(std::make_shared<QString>("e"), "Chave");
    EXPECT_EQ(*c.Item("chave"), "e");
}
