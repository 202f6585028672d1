// The table of values by the address of a text's characters: the same string finds its value,
// an equal text in another string does not, and many strings neither lose one another nor grow
// the table without bound.
#include <gtest/gtest.h>

#include <vector>

#include "script/RecentTexts.h"

namespace {

using vbs::RecentTexts;

TEST(RecentTexts, TheSameStringFindsItsValueAnEqualOtherStringDoesNot) {
    RecentTexts<int> table;
    const QString text = QString::fromLatin1("Largura * 2");
    EXPECT_EQ(table.Find(text), nullptr);
    table.Put(text, 7);
    const QString copy = text;  // shares the characters
    ASSERT_NE(table.Find(copy), nullptr);
    EXPECT_EQ(*table.Find(copy), 7);
    EXPECT_EQ(table.Find(QString(text.constData(), text.size())), nullptr);
    table.Put(text, 9);
    EXPECT_EQ(*table.Find(text), 9);
    table.Clear();
    EXPECT_EQ(table.Find(text), nullptr);
}

TEST(RecentTexts, ATextKeptStaysItsOwnWhenTheCallerChangesItsString) {
    RecentTexts<int> table;
    QString text = QString::fromLatin1("Altura");
    table.Put(text, 1);
    text[0] = u'B';  // detaches: the kept copy holds the old characters
    EXPECT_EQ(table.Find(text), nullptr);
}

TEST(RecentTexts, ManyStringsAllFindTheirValuesUntilTheBoundStartsTheTableAgain) {
    struct Caso {
        int strings;
        bool firstStillFound;
    };
    for (const Caso caso :
         {Caso{1, true}, Caso{63, true}, Caso{700, true}, Caso{1024, true}, Caso{1025, false}}) {
        RecentTexts<int> table;
        std::vector<QString> texts;
        for (int i = 0; i < caso.strings; ++i) {
            texts.push_back(QString::number(i));
            table.Put(texts.back(), i);
        }
        const int last = caso.strings - 1;
        ASSERT_NE(table.Find(texts[last]), nullptr) << caso.strings;
        EXPECT_EQ(*table.Find(texts[last]), last);
        EXPECT_EQ(table.Find(texts[0]) != nullptr, caso.firstStillFound) << caso.strings;
        if (!caso.firstStillFound) continue;
        for (int i = 0; i < caso.strings; ++i) {
            ASSERT_NE(table.Find(texts[i]), nullptr) << caso.strings << " " << i;
            EXPECT_EQ(*table.Find(texts[i]), i);
        }
    }
}

}  // namespace
