#include <gtest/gtest.h>

#include "runtime/Conversions.h"
#include "runtime/UiServices.h"
#include "runtime/VbError.h"
#include "structure/cItens.h"

namespace {

struct ItensFixture : ::testing::Test {
    ctl::Nodes nodes;
    cItens itens;
    void SetUp() override { itens.Livro(&nodes); }

    // A node as the load places it: key, parent key ("" for the top level) and ordinal text.
    ctl::Node& Loaded(const char* key, const char* parent, const char* ordinal) {
        ctl::Node& node = parent[0] ? nodes.Add(QString(parent), ctl::tvwChild, key, ordinal)
                                    : nodes.Add({}, ctl::tvwLast, key, ordinal);
        node.Tag(vb::Variant(ordinal));
        return node;
    }
    // The ordinals of a set of siblings as "key=ordinal", checking that Text matches Tag.
    static QStringList Ordinals(const ctl::Node* first) {
        QStringList out;
        for (const ctl::Node* n = first; n; n = n->Next()) {
            EXPECT_EQ(QString::number(vb::CLng(n->Tag())), n->Text()) << n->Key().toStdString();
            out << n->Key() + u'=' + n->Text();
        }
        return out;
    }
    // A parent "p_" with children c1_..cN_ numbered 1..N.
    ctl::Node& ParentWithChildren(int n) {
        ctl::Node& p = Loaded("1_", "", "1");
        for (int i = 1; i <= n; ++i)
            Loaded(qPrintable(QString::number(i + 1) + u'_'), "1_", qPrintable(QString::number(i)));
        return p;
    }
};

}  // namespace

TEST_F(ItensFixture, AddChildAtEndNumbersAfterTheLastChild) {
    ctl::Node& leaf = Loaded("1_", "", "1");
    ctl::Node* first = itens.AddChildAtEnd(&leaf);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Text(), "1");
    EXPECT_EQ(first->Key(), "2_");
    itens.AddChildAtEnd(&leaf);
    ctl::Node* third = itens.AddChildAtEnd(&leaf);
    EXPECT_EQ(third->Text(), "3");
    EXPECT_EQ(&third->Parent(), &leaf);
}

TEST_F(ItensFixture, AddChildAtBeginRenumbersTheChildren) {
    ctl::Node& p = ParentWithChildren(3);
    ctl::Node* added = itens.AddChildAtBegin(&p);
    EXPECT_EQ(Ordinals(p.Child()), QStringList({"5_=1", "2_=2", "3_=3", "4_=4"}));
    EXPECT_EQ(added, p.Child());
    ctl::Node& leaf = Loaded("9_", "", "2");
    EXPECT_EQ(itens.AddChildAtBegin(&leaf)->Text(), "1");
}

TEST_F(ItensFixture, AddAfterAndAddBeforeRenumberTheFollowingSiblings) {
    ctl::Node& p = ParentWithChildren(3);
    itens.AddAfter(&p.Child()->LastSibling());
    EXPECT_EQ(Ordinals(p.Child()), QStringList({"2_=1", "3_=2", "4_=3", "5_=4"}));
    itens.AddAfter(p.Child());
    EXPECT_EQ(Ordinals(p.Child()), QStringList({"2_=1", "6_=2", "3_=3", "4_=4", "5_=5"}));
    itens.AddBefore(p.Child());
    EXPECT_EQ(Ordinals(p.Child()), QStringList({"7_=1", "2_=2", "6_=3", "3_=4", "4_=5", "5_=6"}));
    itens.AddBefore(&nodes.Item("3_"));
    EXPECT_EQ(Ordinals(p.Child()), QStringList({"7_=1", "2_=2", "6_=3", "8_=4", "3_=5", "4_=6", "5_=7"}));
}

TEST_F(ItensFixture, GivenNoNodeTheInsertionsChangeNothing) {
    Loaded("1_", "", "1");
    EXPECT_EQ(itens.AddChildAtEnd(nullptr), nullptr);
    EXPECT_EQ(itens.AddChildAtBegin(nullptr), nullptr);
    EXPECT_EQ(itens.AddAfter(nullptr), nullptr);
    EXPECT_EQ(itens.AddBefore(nullptr), nullptr);
    EXPECT_FALSE(itens.Remover(nullptr));
    EXPECT_EQ(nodes.Count(), 1);
}

TEST_F(ItensFixture, AddAfterOrBeforeOnAnEmptyCollectionAddsATopLevelNode) {
    ctl::Nodes other;
    ctl::Node& elsewhere = other.Add({}, ctl::tvwLast, "x", "");
    for (auto add : {&cItens::AddAfter, &cItens::AddBefore}) {
        nodes.Clear();
        ctl::Node* node = (itens.*add)(&elsewhere);
        ASSERT_NE(node, nullptr);
        EXPECT_FALSE(node->HasParent());
        EXPECT_EQ(node->Text(), "1");
        EXPECT_EQ(node->Tag(), vb::Variant(int16_t{1}));
        EXPECT_EQ(node->Key(), "1_");
    }
}

TEST_F(ItensFixture, FirstLevelInsertions) {
    EXPECT_EQ(itens.AddAtEnd()->Text(), "1");
    nodes.Clear();
    EXPECT_EQ(itens.AddAtBegin()->Text(), "1");
    itens.AddAtEnd();
    ctl::Node* third = itens.AddAtEnd();
    EXPECT_EQ(third->Text(), "3");
    EXPECT_FALSE(third->HasParent());
    itens.AddAtBegin();
    EXPECT_EQ(Ordinals(nodes.FirstRoot()), QStringList({"4_=1", "1_=2", "2_=3", "3_=4"}));
}

TEST_F(ItensFixture, FirstLevelInsertionsWorkOnTheLevelOfNodeOne) {
    Loaded("1_", "", "1");
    Loaded("2_", "1_", "1");
    nodes.Remove("1_");  // no node now
    Loaded("5_", "", "1");
    Loaded("6_", "5_", "1");
    itens.AddAtEnd();
    EXPECT_EQ(Ordinals(nodes.FirstRoot()), QStringList({"5_=1", "7_=2"}));
}

TEST_F(ItensFixture, FirstLevelInsertionErrorsAreShownAndGiveNoNode) {
    vb::ScopedRecordingUi ui;
    Loaded("32767_", "", "1");
    Loaded("1_", "", "2");  // the key generator falls back to "1_", which is taken
    EXPECT_EQ(itens.AddAtEnd(), nullptr);
    EXPECT_EQ(itens.AddAtBegin(), nullptr);
    ASSERT_EQ(ui.boxes.size(), 2u);
    EXPECT_EQ(ui.boxes[0].text, "Key is not unique in collection");
    EXPECT_EQ(ui.boxes[0].flags, vb::vbOKOnly);
    EXPECT_EQ(ui.boxes[0].title, "");
    EXPECT_EQ(nodes.Count(), 2);
}

TEST_F(ItensFixture, OtherInsertionsPassTheStoresErrorOn) {
    Loaded("32767_", "", "1");
    ctl::Node& taken = Loaded("1_", "", "2");
    try {
        itens.AddChildAtEnd(&taken);
        FAIL() << "no error";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.Number(), ctl::ErrKeyNotUnique);
    }
}

TEST_F(ItensFixture, NewKeysFollowTheLargestKeyNumber) {
    Loaded("3_", "", "1");
    Loaded("12_", "", "2");
    Loaded("7_", "12_", "1");
    EXPECT_EQ(itens.AddAtEnd()->Key(), "13_");
    Loaded("x_", "", "4");  // a key without digits counts as 0
    EXPECT_EQ(itens.AddAtEnd()->Key(), "14_");
}

TEST_F(ItensFixture, KeyBeyondTheSixteenBitRangeGivesKeyOne) {
    Loaded("40000_", "", "1");
    EXPECT_EQ(itens.AddAtEnd()->Key(), "1_");
    nodes.Clear();
    Loaded("32766_", "", "1");
    EXPECT_EQ(itens.AddAtEnd()->Key(), "32767_");
}

TEST_F(ItensFixture, RemoverRenumbersTheFollowingSiblingsAndTakesTheSubtree) {
    ctl::Node& p = ParentWithChildren(3);
    Loaded("9_", "3_", "1");
    EXPECT_TRUE(itens.Remover(&nodes.Item("3_")));
    EXPECT_EQ(Ordinals(p.Child()), QStringList({"2_=1", "4_=2"}));
    EXPECT_FALSE(nodes.Exists("9_"));
    EXPECT_EQ(nodes.Count(), 3);
}

TEST_F(ItensFixture, RenumberingWorksOnOrdinalsLoadedAsText) {
    ctl::Node& p = ParentWithChildren(2);
    itens.AddChildAtBegin(&p);
    EXPECT_EQ(vb::CLng(nodes.Item("3_").Tag()), 3);
}

TEST_F(ItensFixture, ItemAndTemFilhos) {
    ParentWithChildren(1);
    EXPECT_TRUE(itens.TemFilhos(vb::Variant("1_")));
    EXPECT_FALSE(itens.TemFilhos(vb::Variant("2_")));
    EXPECT_EQ(itens.Item("2_").Index(), 2);
    EXPECT_EQ(itens.Item(1).Key(), "1_");
    EXPECT_THROW(itens.TemFilhos(vb::Variant("9_")), vb::Error);
    EXPECT_TRUE(itens.CreateTable("x").IsEmpty());
    EXPECT_EQ(itens.Livro(), &nodes);
}
