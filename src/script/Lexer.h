#pragma once
// Splits VBScript source into tokens: comments and line continuations are dropped,
// literals are read into values, reserved words are recognised without regard to case.
#include <QString>
#include <optional>
#include <vector>

#include "script/Token.h"

namespace vbs {

// A text's tokens, ending with Tok::End, and the tables their numbers refer to.
struct TokenizedText {
    std::vector<Token> tokens;
    std::vector<QString> spellings;    // by the index of a word: each spelling of a word as written
    std::vector<int32_t> nameNumbers;  // by spelling: the number of its name, the same for every case
    std::vector<QString> names;        // by name number: each name in lower case
    std::vector<Literal> literals;     // by the index of a literal
};

// Raises CompileError on a malformed literal or character.
TokenizedText Lex(const QString& source);

// A token with its own text (words and numbers) and value (literals), as Tokenize lists them.
struct SpelledToken {
    Tok kind = Tok::End;
    Kw keyword = Kw::None;
    bool blankBefore = false;
    int32_t spelling = -1;  // identifiers: the number of their spelling among the text's names
    SourcePos pos;
    QString text;
    vb::Variant value;
};

// The tokens of a text one by one. `lowerNames`, when given, receives each spelling in lower
// case, by SpelledToken::spelling.
std::vector<SpelledToken> Tokenize(const QString& source, std::vector<QString>* lowerNames = nullptr);

// A #date# literal's text (without the #): US month/day/year or ISO year-month-day, optional time.
std::optional<vb::DateValue> ParseDateLiteral(const QString& text);

}  // namespace vbs
