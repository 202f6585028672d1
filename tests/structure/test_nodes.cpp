#include <gtest/gtest.h>

#include "runtime/VbError.h"
#include "structure/Nodes.h"
#include "support/RaisedError.h"

using ctl::Node;
using ctl::Nodes;

namespace {

// The keys of a node's children (or of the top level) in sibling order.
QStringList Siblings(const Node* first) {
    QStringList keys;
    for (const Node* n = first; n; n = n->Next()) keys << n->Key();
    return keys;
}

}  // namespace

TEST(Nodes, RelationshipsPlaceNodesAmongSiblings) {
    Nodes nodes;
    Node& a = nodes.Add({}, ctl::tvwLast, "a", "A");
    nodes.Add({}, ctl::tvwLast, "c", "C");
    nodes.Add(&a, ctl::tvwNext, "b", "B");
    nodes.Add(&a, ctl::tvwPrevious, "first", "F");
    nodes.Add(QString("b"), ctl::tvwLast, "last", "L");
    EXPECT_EQ(Siblings(nodes.FirstRoot()), QStringList({"first", "a", "b", "c", "last"}));

    nodes.Add(&a, ctl::tvwChild, "a1", "A1");
    Node& a2 = nodes.Add(QString("a"), ctl::tvwChild, "a2", "A2");
    nodes.Add(&a2, ctl::tvwPrevious, "a15", "A15");
    EXPECT_EQ(Siblings(a.Child()), QStringList({"a1", "a15", "a2"}));
    EXPECT_EQ(a.Children(), 3);
    EXPECT_EQ(&a2.Parent(), &a);
    EXPECT_EQ(a2.FirstSibling().Key(), "a1");
    EXPECT_EQ(a.Child()->LastSibling().Key(), "a2");
    EXPECT_EQ(a.FirstSibling().Key(), "first");
    EXPECT_EQ(a.LastSibling().Key(), "last");
    EXPECT_EQ(a2.Next(), nullptr);
}

TEST(Nodes, IndicesFollowAdditionAndItemFindsByIndexOrKey) {
    Nodes nodes;
    Node& a = nodes.Add({}, ctl::tvwLast, "1_", "1");
    Node& b = nodes.Add(&a, ctl::tvwPrevious, "2_", "1");
    EXPECT_EQ(nodes.Count(), 2);
    EXPECT_EQ(a.Index(), 1);
    EXPECT_EQ(b.Index(), 2);
    EXPECT_EQ(&nodes.Item(2), &b);
    EXPECT_EQ(&nodes.Item("1_"), &a);
    EXPECT_EQ(&nodes.Item(vb::Variant(int16_t{2})), &b);
    EXPECT_EQ(&nodes.Item(vb::Variant("2_")), &b);
}

TEST(Nodes, FailuresRaiseTheControlsErrors) {
    Nodes nodes;
    Node& a = nodes.Add({}, ctl::tvwLast, "k", "");
    struct Case {
        const char* what;
        std::function<void()> action;
        int number;
    } cases[] = {
        {"duplicate key", [&] { nodes.Add({}, ctl::tvwLast, "k", ""); }, 35602},
        {"index 0", [&] { nodes.Item(0); }, 35600},
        {"index past count", [&] { nodes.Item(2); }, 35600},
        {"unknown key", [&] { nodes.Item("x"); }, 35601},
        {"unknown relative", [&] { nodes.Add(QString("x"), ctl::tvwChild, "y", ""); }, 35601},
        {"parent of a top-level node", [&] { a.Parent(); }, 91},
        {"remove unknown key", [&] { nodes.Remove(QString("x")); }, 35601},
    };
    for (const Case& c : cases) EXPECT_EQ(RaisedNumber(c.action), c.number) << c.what;
    EXPECT_EQ(nodes.Count(), 1);
}

TEST(Nodes, RemoveTakesTheSubtreeAndClosesUpTheIndices) {
    Nodes nodes;
    Node& a = nodes.Add({}, ctl::tvwLast, "a", "");
    Node& b = nodes.Add({}, ctl::tvwLast, "b", "");
    nodes.Add(&b, ctl::tvwChild, "b1", "");
    nodes.Add(QString("b1"), ctl::tvwChild, "b1x", "");
    Node& c = nodes.Add({}, ctl::tvwLast, "c", "");
    Node& a1 = nodes.Add(&a, ctl::tvwChild, "a1", "");

    nodes.Remove(b.Index());
    EXPECT_EQ(nodes.Count(), 3);
    EXPECT_EQ(Siblings(nodes.FirstRoot()), QStringList({"a", "c"}));
    for (int i = 1; i <= nodes.Count(); ++i) EXPECT_EQ(nodes.Item(i).Index(), i);
    EXPECT_EQ(c.Index(), 2);
    EXPECT_EQ(a1.Index(), 3);
    EXPECT_FALSE(nodes.Exists("b1x"));
    EXPECT_EQ(a.Next(), &c);
    // A removed key may be used again.
    nodes.Add(&c, ctl::tvwChild, "b1", "");
    EXPECT_EQ(c.Children(), 1);
}

TEST(Nodes, RemovingAFirstOrOnlyChildRelinksTheParent) {
    Nodes nodes;
    Node& p = nodes.Add({}, ctl::tvwLast, "p", "");
    nodes.Add(&p, ctl::tvwChild, "x", "");
    Node& y = nodes.Add(&p, ctl::tvwChild, "y", "");
    nodes.Remove(QString("x"));
    EXPECT_EQ(p.Child(), &y);
    EXPECT_EQ(&y.FirstSibling(), &y);
    nodes.Remove(vb::Variant("y"));
    EXPECT_EQ(p.Child(), nullptr);
    EXPECT_EQ(p.Children(), 0);
}

TEST(Nodes, ClearEmptiesTheStore) {
    Nodes nodes;
    nodes.Add({}, ctl::tvwLast, "a", "");
    nodes.Clear();
    EXPECT_EQ(nodes.Count(), 0);
    EXPECT_EQ(nodes.FirstRoot(), nullptr);
    nodes.Add({}, ctl::tvwLast, "a", "");
    EXPECT_EQ(nodes.Item(1).Index(), 1);
}

TEST(Nodes, FullPathJoinsTheTextsFromTheTop) {
    Nodes nodes;
    Node& a = nodes.Add({}, ctl::tvwLast, "a", "1");
    Node& b = nodes.Add(&a, ctl::tvwChild, "b", "16");
    Node& c = nodes.Add(&b, ctl::tvwChild, "c", "2");
    EXPECT_EQ(c.FullPath(), "1\\16\\2");
    EXPECT_EQ(a.FullPath(), "1");
}

TEST(Nodes, TagKeepsAnyValueAndTextIsWritable) {
    Nodes nodes;
    Node& a = nodes.Add({}, ctl::tvwLast, "a", "");
    EXPECT_TRUE(a.Tag().IsEmpty());
    a.Tag(vb::Variant("3"));
    EXPECT_EQ(a.Tag().AsString(), "3");
    a.Tag(vb::Variant(int16_t{4}));
    EXPECT_EQ(a.Tag().AsInteger(), 4);
    a.Text("4");
    EXPECT_EQ(a.Text(), "4");
}

TEST(Nodes, NodesWithoutKeysAreAllowed) {
    Nodes nodes;
    nodes.Add({}, ctl::tvwLast, "", "x");
    nodes.Add({}, ctl::tvwLast, "", "y");
    EXPECT_EQ(nodes.Count(), 2);
    EXPECT_EQ(nodes.Item(2).Text(), "y");
}

TEST(Nodes, LastRelationshipWithAChildAsRelativeAddsAmongItsSiblings) {
    Nodes nodes;
    Node& p = nodes.Add({}, ctl::tvwLast, "p", "");
    Node& c1 = nodes.Add(&p, ctl::tvwChild, "c1", "");
    nodes.Add(&p, ctl::tvwChild, "c2", "");
    nodes.Add(&c1, ctl::tvwLast, "c3", "");
    nodes.Add(&c1, ctl::tvwNext, "c15", "");
    EXPECT_EQ(Siblings(p.Child()), QStringList({"c1", "c15", "c2", "c3"}));
    EXPECT_EQ(p.Children(), 4);
}

TEST(Nodes, RemovingTheFirstTopLevelNodeMovesTheTopLevelOn) {
    Nodes nodes;
    nodes.Add({}, ctl::tvwLast, "a", "");
    Node& b = nodes.Add({}, ctl::tvwLast, "b", "");
    nodes.Remove(1);
    EXPECT_EQ(nodes.FirstRoot(), &b);
    EXPECT_EQ(&b.FirstSibling(), &b);
    EXPECT_EQ(b.Index(), 1);
}
