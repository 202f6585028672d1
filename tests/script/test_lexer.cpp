// The lexer: token kinds and positions, literal values, comments and line forms.
#include <gtest/gtest.h>

#include "script/CompileError.h"
#include "script/Lexer.h"

namespace {

using vb::Variant;
using vbs::Tok;
using vbs::Tokenize;

TEST(Lexer, TokensCarryLineAndColumn) {
    const auto tokens = Tokenize("x = 1\r\n  If a <> b Then");
    struct Expected {
        Tok kind;
        int line, column;
    } const expected[] = {
        {Tok::Identifier, 1, 0}, {Tok::Equal, 1, 2},      {Tok::Literal, 1, 4},  {Tok::NewLine, 1, 5},
        {Tok::Keyword, 2, 2},    {Tok::Identifier, 2, 5}, {Tok::NotEqual, 2, 7}, {Tok::Identifier, 2, 10},
        {Tok::Keyword, 2, 12},   {Tok::End, 2, 16},
    };
    ASSERT_EQ(tokens.size(), std::size(expected));
    for (size_t i = 0; i < tokens.size(); ++i) {
        EXPECT_EQ(tokens[i].kind, expected[i].kind) << i;
        EXPECT_EQ(tokens[i].pos.line, expected[i].line) << i;
        EXPECT_EQ(tokens[i].pos.column, expected[i].column) << i;
    }
}

TEST(Lexer, LiteralValuesAndKinds) {
    const struct {
        const char* text;
        Variant value;
    } cases[] = {
        {"42", Variant(int16_t{42})},
        {"32768", Variant(int32_t{32768})},
        {"3000000000", Variant(3000000000.0)},
        {"1.5", Variant(1.5)},
        {".25", Variant(0.25)},
        {"1E3", Variant(1000.0)},
        {"2.5e-2", Variant(0.025)},
        {"&HFF", Variant(int16_t{255})},
        {"&HFFFF", Variant(int16_t{-1})},
        {"&H10000", Variant(int32_t{65536})},
        {"&O17", Variant(int16_t{15})},
        {"\"a \"\"b\"\"\"", Variant(QString("a \"b\""))},
        {"#1/2/2000#", Variant(vb::DateValue{36527})},
        {"#2000-01-02 12:00#", Variant(vb::DateValue{36527.5})},
    };
    for (const auto& c : cases) {
        const auto tokens = Tokenize(c.text);
        ASSERT_EQ(tokens.size(), 2u) << c.text;
        EXPECT_EQ(tokens[0].kind, Tok::Literal) << c.text;
        EXPECT_EQ(tokens[0].value, c.value) << c.text;
    }
}

TEST(Lexer, NumbersAtTheEdgesOfEachKindAndQuotedQuotes) {
    const struct {
        const char* text;
        Variant value;
    } cases[] = {
        {"32767", Variant(int16_t{32767})},
        {"2147483647", Variant(int32_t{2147483647})},
        {"2147483648", Variant(2147483648.0)},
        {"9223372036854775807", Variant(9223372036854775807.0)},
        {"99999999999999999999", Variant(1e20)},
        {"100000000000000000000000000000000000000000000", Variant(1e44)},
        {"1.", Variant(1.0)},
        {"0.1", Variant(0.1)},
        {"1.7976931348623157E308", Variant(1.7976931348623157e308)},
        {"1E-400", Variant(0.0)},
        {"\"\"", Variant(QString())},
        {"\"\"\"\"", Variant(QString("\""))},
        {"\"x\"\"\"", Variant(QString("x\""))},
    };
    for (const auto& c : cases) {
        const auto tokens = Tokenize(c.text);
        ASSERT_EQ(tokens.size(), 2u) << c.text;
        EXPECT_EQ(tokens[0].value, c.value) << c.text;
    }
    for (const char* tooLarge : {"1E400", "1.8E308"}) {
        try {
            Tokenize(tooLarge);
            ADD_FAILURE() << tooLarge;
        } catch (const vbs::CompileError& error) {
            EXPECT_EQ(error.number, 1031) << tooLarge;
        }
    }
}

TEST(Lexer, CommentsAndContinuationsDisappear) {
    const auto tokens = Tokenize("a = 1 + _\n    2 ' comment\nRem whole line\nb.Rem = 3");
    // a = 1 + 2 NEWLINE NEWLINE b . Rem = 3 End
    ASSERT_EQ(tokens.size(), 13u);
    EXPECT_EQ(tokens[4].pos.line, 2);  // the 2 after the continuation
    EXPECT_EQ(tokens[5].kind, Tok::NewLine);
    EXPECT_EQ(tokens[6].kind, Tok::NewLine);
    EXPECT_EQ(tokens[9].text, "Rem");  // a member may be called Rem
}

TEST(Lexer, KeywordsIgnoreCase) {
    const auto tokens = Tokenize("END if eLsEiF");
    EXPECT_EQ(tokens[0].keyword, vbs::Kw::End);
    EXPECT_EQ(tokens[1].keyword, vbs::Kw::If);
    EXPECT_EQ(tokens[2].keyword, vbs::Kw::ElseIf);
}

TEST(Lexer, ReservedWordsKeepTheirSpellingAndRemEndsALineInAnyCase) {
    std::vector<QString> lower;
    const auto tokens = Tokenize("a.END b.End LongerName longername REM x\nrEm y\nc", &lower);
    // a . END b . End LongerName longername NEWLINE NEWLINE c End
    ASSERT_EQ(tokens.size(), 12u);
    EXPECT_EQ(tokens[2].kind, Tok::Keyword);
    EXPECT_EQ(tokens[2].text, "END");
    EXPECT_EQ(tokens[5].text, "End");
    EXPECT_EQ(tokens[6].text, "LongerName");
    EXPECT_NE(tokens[6].spelling, tokens[7].spelling);
    EXPECT_EQ(lower.at(static_cast<size_t>(tokens[6].spelling)),
              lower.at(static_cast<size_t>(tokens[7].spelling)));
    EXPECT_EQ(tokens[8].kind, Tok::NewLine);
    EXPECT_EQ(tokens[9].kind, Tok::NewLine);
    EXPECT_EQ(tokens[10].text, "c");
}

TEST(Lexer, WordsNearReservedOnesAreNames) {
    // Longer, shorter or accented spellings of reserved words, and names that differ only in case.
    std::vector<QString> lower;
    const auto tokens = Tokenize("Functions Functio Fün Rems Nothing2 Ambiente AMBIENTE Ambiente", &lower);
    for (size_t i = 0; i + 1 < tokens.size(); ++i) EXPECT_EQ(tokens[i].kind, Tok::Identifier) << i;
    auto lowerOf = [&](size_t i) { return lower.at(static_cast<size_t>(tokens[i].spelling)); };
    EXPECT_EQ(tokens[0].text, "Functions");
    EXPECT_EQ(lowerOf(2), QString::fromUtf8("fün"));
    EXPECT_EQ(tokens[6].text, "AMBIENTE");
    EXPECT_EQ(lowerOf(6), "ambiente");
    // Each spelling once: the two spellings of Ambiente are two names with one lower case.
    EXPECT_EQ(tokens[5].spelling, tokens[7].spelling);
    EXPECT_NE(tokens[5].spelling, tokens[6].spelling);
    EXPECT_EQ(lower.size(), 7u);
}

TEST(Lexer, MalformedTextRaisesWithItsPlace) {
    const struct {
        const char* text;
        int number, line, column;
    } cases[] = {
        {"x = \"open", 1033, 1, 4},
        {"x = 1\ny = $", 1032, 2, 4},
        {"x = #13/45/2000#", 1002, 1, 4},
        {"x = &HFFFFFFFFF", 1031, 1, 4},
    };
    for (const auto& c : cases) {
        try {
            Tokenize(c.text);
            ADD_FAILURE() << c.text;
        } catch (const vbs::CompileError& error) {
            EXPECT_EQ(error.number, c.number) << c.text;
            EXPECT_EQ(error.pos.line, c.line) << c.text;
            EXPECT_EQ(error.pos.column, c.column) << c.text;
        }
    }
}

}  // namespace

namespace {

using vbs::Kw;

// Every reserved word in lower, upper and mixed case.
TEST(Lexer, EveryReservedWordInAnyCase) {
    const struct {
        const char* word;
        Kw keyword;
    } words[] = {
        {"and", Kw::And},         {"byref", Kw::ByRef},   {"byval", Kw::ByVal},   {"call", Kw::Call},
        {"case", Kw::Case},       {"class", Kw::Class},   {"const", Kw::Const},   {"dim", Kw::Dim},
        {"do", Kw::Do},           {"each", Kw::Each},     {"else", Kw::Else},     {"elseif", Kw::ElseIf},
        {"empty", Kw::Empty},     {"end", Kw::End},       {"eqv", Kw::Eqv},       {"erase", Kw::Erase},
        {"exit", Kw::Exit},       {"false", Kw::False},   {"for", Kw::For},       {"function", Kw::Function},
        {"if", Kw::If},           {"imp", Kw::Imp},       {"in", Kw::In},         {"is", Kw::Is},
        {"let", Kw::Let},         {"loop", Kw::Loop},     {"me", Kw::Me},         {"mod", Kw::Mod},
        {"new", Kw::New},         {"next", Kw::Next},     {"not", Kw::Not},       {"nothing", Kw::Nothing},
        {"null", Kw::Null},       {"on", Kw::On},         {"option", Kw::Option}, {"or", Kw::Or},
        {"private", Kw::Private}, {"public", Kw::Public}, {"redim", Kw::ReDim},   {"select", Kw::Select},
        {"set", Kw::Set},         {"sub", Kw::Sub},       {"then", Kw::Then},     {"to", Kw::To},
        {"true", Kw::True},       {"until", Kw::Until},   {"wend", Kw::Wend},     {"while", Kw::While},
        {"with", Kw::With},       {"xor", Kw::Xor},
    };
    for (const auto& w : words) {
        const QString lower = QString::fromLatin1(w.word);
        QString mixed = lower;
        for (qsizetype i = 0; i < mixed.size(); i += 2) mixed[i] = mixed[i].toUpper();
        // Each spelling twice: the second is found among the words already read.
        const QString text = lower + ' ' + lower.toUpper() + ' ' + mixed + ' ' + mixed + ' ' + lower;
        const auto tokens = Tokenize(text);
        ASSERT_EQ(tokens.size(), 6u) << w.word;
        for (size_t i = 0; i < 5; ++i) {
            EXPECT_EQ(tokens[i].kind, Tok::Keyword) << w.word << ' ' << i;
            EXPECT_EQ(tokens[i].keyword, w.keyword) << w.word << ' ' << i;
        }
        EXPECT_EQ(tokens[1].text, lower.toUpper()) << w.word;
        EXPECT_EQ(tokens[3].text, mixed) << w.word;
    }
}

TEST(Lexer, WordsOfEveryKindOfCharacter) {
    const struct {
        const char* text;  // UTF-8
        Tok kind;
        const char* spelling;
        const char* lower;
    } cases[] = {
        {"abc_9", Tok::Identifier, "abc_9", "abc_9"},
        {"A_B_", Tok::Identifier, "A_B_", "a_b_"},
        {"Größe", Tok::Identifier, "Größe", "größe"},
        {"ÉTÉ", Tok::Identifier, "ÉTÉ", "été"},
        {"ΑΒΓ", Tok::Identifier, "ΑΒΓ", "αβγ"},
        {"Largura2a", Tok::Identifier, "Largura2a", "largura2a"},
        {"Functions", Tok::Identifier, "Functions", "functions"},
        {"FUNCTIONX", Tok::Identifier, "FUNCTIONX", "functionx"},
        {"[Any Name]", Tok::Identifier, "Any Name", "any name"},
        {"x\xC2\xA0\xC2\xA0", Tok::Identifier, "x", "x"},  // no-break spaces are blanks
        {"Éa", Tok::Identifier, "Éa", "éa"},
        {"Ends", Tok::Identifier, "Ends", "ends"},
    };
    for (const auto& c : cases) {
        std::vector<QString> lower;
        const auto tokens = Tokenize(QString::fromUtf8(c.text), &lower);
        ASSERT_EQ(tokens.size(), 2u) << c.text;
        EXPECT_EQ(tokens[0].kind, c.kind) << c.text;
        EXPECT_EQ(tokens[0].text, QString::fromUtf8(c.spelling)) << c.text;
        EXPECT_EQ(lower.at(static_cast<size_t>(tokens[0].spelling)), QString::fromUtf8(c.lower)) << c.text;
    }
}

// Many names, more than any first table holds, each spelling keeping one number throughout.
TEST(Lexer, ManyNamesKeepTheirNumbers) {
    QString text;
    const int count = 3000;
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i < count; ++i) text += QStringLiteral("n%1 N%1 ").arg(i);
    std::vector<QString> lower;
    const auto tokens = Tokenize(text, &lower);
    ASSERT_EQ(tokens.size(), 4u * count + 1);
    for (int i = 0; i < count; ++i) {
        const auto& first = tokens[2 * static_cast<size_t>(i)];
        const auto& upper = tokens[2 * static_cast<size_t>(i) + 1];
        const auto& again = tokens[2 * static_cast<size_t>(count + i)];
        EXPECT_EQ(first.text, QStringLiteral("n%1").arg(i));
        EXPECT_EQ(upper.text, QStringLiteral("N%1").arg(i));
        EXPECT_EQ(again.spelling, first.spelling) << i;
        EXPECT_NE(upper.spelling, first.spelling) << i;
        EXPECT_EQ(lower.at(static_cast<size_t>(upper.spelling)), first.text) << i;
    }
}

// Numbers written again are the same literal, whatever stands around them.
TEST(Lexer, RepeatedNumbersKeepTheirValues) {
    const auto tokens = Tokenize("x = 2 + 2.5 - 2 * 2.5 / 32768 + 32768 + 2");
    const Variant expected[] = {Variant(int16_t{2}),     Variant(2.5),
                                Variant(int16_t{2}),     Variant(2.5),
                                Variant(int32_t{32768}), Variant(int32_t{32768}),
                                Variant(int16_t{2})};
    size_t literal = 0;
    for (const auto& token : tokens) {
        if (token.kind != Tok::Literal) continue;
        ASSERT_LT(literal, std::size(expected));
        EXPECT_EQ(token.value, expected[literal]) << literal;
        EXPECT_EQ(token.value.Type(), expected[literal].Type()) << literal;
        ++literal;
    }
    EXPECT_EQ(literal, std::size(expected));
}

}  // namespace

namespace {

// Spellings whose characters hash alike ("Aa" and "BB", "AaAa" and "BBBB" ...) stay apart.
TEST(Lexer, WordsWhoseHashesMeetStayApart) {
    const struct {
        const char* first;
        const char* second;
    } pairs[] = {{"Aa", "BB"}, {"AaAa", "BBBB"}, {"AaBB", "BBAa"}, {"xAaAaAaAay", "xBBBBBBBBy"}};
    for (const auto& p : pairs) {
        const QString first = QString::fromLatin1(p.first), second = QString::fromLatin1(p.second);
        std::vector<QString> lower;
        const auto tokens = Tokenize(first + ' ' + second + ' ' + second + ' ' + first, &lower);
        ASSERT_EQ(tokens.size(), 5u) << p.first;
        EXPECT_EQ(tokens[0].text, first) << p.first;
        EXPECT_EQ(tokens[1].text, second) << p.first;
        EXPECT_NE(tokens[0].spelling, tokens[1].spelling) << p.first;
        EXPECT_EQ(tokens[2].spelling, tokens[1].spelling) << p.first;
        EXPECT_EQ(tokens[3].spelling, tokens[0].spelling) << p.first;
        EXPECT_EQ(lower.at(static_cast<size_t>(tokens[0].spelling)), first.toLower()) << p.first;
        EXPECT_EQ(lower.at(static_cast<size_t>(tokens[1].spelling)), second.toLower()) << p.first;
    }
}

}  // namespace
