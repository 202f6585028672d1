#pragma once
// The lexical units of VBScript source, each with its position in the text.
#include <QString>
#include <cstdint>

#include "runtime/Variant.h"

namespace vbs {

// A place in the source: 1-based line, 0-based character position within that line.
struct SourcePos {
    int32_t line = 1;
    int32_t column = 0;
};

enum class Tok : uint8_t {
    End,      // end of the text
    NewLine,  // end of a line
    Colon,    // statement separator on one line
    Identifier,
    Keyword,
    Literal,  // number, string, date
    LParen,
    RParen,
    Comma,
    Dot,
    Plus,
    Minus,
    Star,
    Slash,
    Backslash,
    Caret,
    Ampersand,
    Equal,
    NotEqual,
    Less,
    Greater,
    LessEqual,
    GreaterEqual,
};

// Reserved words; their tokens are Tok::Keyword with this code.
enum class Kw : uint8_t {
    None,
    And,
    ByRef,
    ByVal,
    Call,
    Case,
    Class,
    Const,
    Dim,
    Do,
    Each,
    Else,
    ElseIf,
    Empty,
    End,
    Eqv,
    Erase,
    Exit,
    False,
    For,
    Function,
    If,
    Imp,
    In,
    Is,
    Let,
    Loop,
    Me,
    Mod,
    New,
    Next,
    Not,
    Nothing,
    Null,
    On,
    Option,
    Or,
    Private,
    Public,
    ReDim,
    Select,
    Set,
    Sub,
    Then,
    To,
    True,
    Until,
    Wend,
    While,
    With,
    Xor,
};

// A token's text and value are kept once per text, in the tables its number refers to
// (TokenizedText), so that a token is small and copying it copies no string.
struct Token {
    Tok kind = Tok::End;
    Kw keyword = Kw::None;
    bool blankBefore = false;  // blanks separate it from the token before: "Echo .Count"
    int32_t index = -1;        // words: the number of their spelling; literals: of their value
    SourcePos pos;
};

// A literal's value, and for a number the text it was read from.
struct Literal {
    vb::Variant value;
    QString text;
};

}  // namespace vbs
