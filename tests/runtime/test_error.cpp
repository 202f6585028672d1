#include <gtest/gtest.h>

#include <stdexcept>

#include "runtime/VbError.h"

using namespace vb;

TEST(Error, StandardDescriptionsAsVBScriptWordsThem) {
    const struct {
        int32_t number;
        const char* text;
    } cases[] = {
        {5, "Invalid procedure call or argument"},
        {6, "Overflow"},
        {9, "Subscript out of range"},
        {11, "Division by zero"},
        {13, "Type mismatch"},
        {94, "Invalid use of Null"},
        {424, "Object required"},
        {438, "Object doesn't support this property or method"},
        {450, "Wrong number of arguments or invalid property assignment"},
        {457, "This key is already associated with an element of this collection"},
        {500, "Variable is undefined"},
        {5008, "Illegal assignment"},
        {1002, "Syntax error"},
        {20001, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StandardDescription(c.number), QString::fromUtf8(c.text)) << c.number;
}

TEST(Error, EmptyDescriptionTakesTheStandardOne) {
    const Error standard(13);
    EXPECT_EQ(standard.Description(), "Type mismatch");
    EXPECT_STREQ(standard.what(), "Type mismatch");
    const Error own(20001, QStringLiteral("Regra violada: é proibido"), "X");
    EXPECT_EQ(own.Description(), QStringLiteral("Regra violada: é proibido"));
    EXPECT_EQ(QString::fromUtf8(own.what()), own.Description());
}

TEST(Error, WithSourceKeepsNumberAndDescriptionUnderTheNewSource) {
    try {
        WithSource("Ler", [] { Raise(91, "vazio", "inner"); });
        FAIL();
    } catch (const Error& e) {
        EXPECT_EQ(e.Number(), 91);
        EXPECT_EQ(e.Description(), "vazio");
        EXPECT_EQ(e.Source(), "Ler");
    }
}

TEST(Error, OtherExceptionsBecomeInternalErrors) {
    try {
        WithSource("Alterar", [] { throw std::runtime_error("disk"); });
        FAIL();
    } catch (const Error& e) {
        EXPECT_EQ(e.Number(), 51);
        EXPECT_EQ(e.Description(), "disk");
        EXPECT_EQ(e.Source(), "Alterar");
    }
    try {
        WithSource("Remove", [] { throw 42; });
        FAIL();
    } catch (const Error& e) {
        EXPECT_EQ(e.Number(), 51);
        EXPECT_EQ(e.Description(), "Internal error");
    }
}

TEST(Error, WithSourcePassesTheResultThrough) {
    EXPECT_EQ(WithSource("FuncoesGet", [] { return 5; }), 5);
}
