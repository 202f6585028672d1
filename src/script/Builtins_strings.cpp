// Strings: InStr, InStrRev, Join, LCase, Left, Len, LTrim, Mid, Replace, Right, RTrim, Space, Split,
// StrComp, String, StrReverse, Trim, UCase. Positions and lengths count UTF-16 units.
#include <algorithm>

#include "runtime/Conversions.h"
#include "runtime/VbError.h"
#include "script/Builtins_support.h"
#include "script/Limits.h"

namespace vbs::builtins {

using vb::Variant;

namespace {

// A count or length argument: a Long not below zero (else error 5).
int32_t CountArg(const Variant& v) {
    const int32_t n = LongArg(v);
    if (n < 0) InvalidCall();
    return n;
}

// The length of a text to make: a count argument within the texts' limit.
int32_t LengthArg(const Variant& v) {
    const int32_t n = CountArg(v);
    CheckTextLength(n);
    return n;
}

// A position argument: a Long from 1 (else error 5).
int32_t PositionArg(const Variant& v) {
    const int32_t n = LongArg(v);
    if (n < 1) InvalidCall();
    return n;
}

Variant Position(qsizetype index) { return Variant(static_cast<int32_t>(index + 1)); }

// InStr([start, ]string1, string2[, compare]): with three or more arguments the first is the start.
Variant InStr(Args args) {
    const size_t first = args.size() >= 3 ? 1 : 0;
    const int32_t start = first && !IsMissing(args, 0) ? PositionArg(args[0]) : 1;
    const CompareMode mode = CompareArg(args, first + 2);
    if (args[first].IsNull() || args[first + 1].IsNull()) return Variant::Null();
    const QString text = TextArg(args[first]);
    const QString sought = TextArg(args[first + 1]);
    if (text.isEmpty() || start > text.size()) return Variant(int32_t{0});
    if (sought.isEmpty()) return Variant(start);
    return Position(text.indexOf(sought, start - 1, Sensitivity(mode)));
}

// InStrRev(string1, string2[, start[, compare]]): the last match that ends at or before start.
// Unlike InStr it takes its texts as texts: a Null one is error 94.
Variant InStrRev(Args args) {
    int32_t start = IsMissing(args, 2) ? -1 : LongArg(args[2]);
    if (start == 0 || start < -1) InvalidCall();
    const CompareMode mode = CompareArg(args, 3);
    const QString text = TextArg(args[0]);
    const QString sought = TextArg(args[1]);
    if (start == -1) start = static_cast<int32_t>(text.size());
    if (text.isEmpty() || start > text.size()) return Variant(int32_t{0});
    if (sought.isEmpty()) return Variant(start);
    const qsizetype from = start - sought.size();
    if (from < 0) return Variant(int32_t{0});
    return Position(text.lastIndexOf(sought, from, Sensitivity(mode)));
}

// Join(list[, delimiter]): a list of more than one dimension or a Null element is a type mismatch,
// a Null delimiter error 94.
Variant Join(Args args) {
    const vb::Array& list = ArrayArg(args[0]);
    if (list.Dimensions() != 1) vb::Raise(vb::ErrTypeMismatch);
    const QString separator = IsMissing(args, 1) ? QStringLiteral(" ") : TextArg(args[1]);
    QString joined;
    for (size_t i = 0; i < list.Size(); ++i) {
        if (list.Elements()[i].IsNull()) vb::Raise(vb::ErrTypeMismatch);
        const QString element = TextArg(list.Elements()[i]);
        CheckTextLength(joined.size() + separator.size() + element.size());
        if (i > 0) joined += separator;
        joined += element;
    }
    return Variant(joined);
}

// The functions of one text that give Null for Null.
template <QString (*F)(const QString&)>
Variant TextFunction(Args args) {
    if (args[0].IsNull()) return args[0];
    return Variant(F(TextArg(args[0])));
}

QString Lower(const QString& s) { return s.toLower(); }
QString Upper(const QString& s) { return s.toUpper(); }

qsizetype LeadingBlanks(const QString& s) {
    qsizetype i = 0;
    while (i < s.size() && s[i] == QLatin1Char(' ')) ++i;
    return i;
}

qsizetype TrailingBlanks(const QString& s) {
    qsizetype i = 0;
    while (i < s.size() && s[s.size() - 1 - i] == QLatin1Char(' ')) ++i;
    return i;
}

QString LeftTrimmed(const QString& s) { return s.mid(LeadingBlanks(s)); }
QString RightTrimmed(const QString& s) { return s.left(s.size() - TrailingBlanks(s)); }
QString Trimmed(const QString& s) { return RightTrimmed(LeftTrimmed(s)); }

Variant Len(Args args) {
    if (args[0].IsNull()) return args[0];
    const qsizetype length = TextArg(args[0]).size();
    if (length > INT32_MAX) vb::Raise(vb::ErrOverflow);
    return Variant(static_cast<int32_t>(length));
}

Variant Left(Args args) {
    const int32_t length = CountArg(args[1]);
    if (args[0].IsNull()) return args[0];
    return Variant(TextArg(args[0]).left(length));
}

Variant Right(Args args) {
    const int32_t length = CountArg(args[1]);
    if (args[0].IsNull()) return args[0];
    return Variant(TextArg(args[0]).right(length));
}

// Mid(string, start[, length]): a Null start or length is error 94 before any other check of them.
Variant Mid(Args args) {
    if (args[1].IsNull() || (args.size() > 2 && args[2].IsNull())) vb::Raise(vb::ErrInvalidUseOfNull);
    const int32_t start = PositionArg(args[1]);
    const int32_t length = IsMissing(args, 2) ? -1 : CountArg(args[2]);
    if (args[0].IsNull()) return args[0];
    const QString text = TextArg(args[0]);
    if (start > text.size()) return Variant(QString());
    return Variant(text.mid(start - 1, length));
}

// Replace(expression, find, with[, start[, count[, compare]]]): the text from start on, with at most
// count replacements (-1: all).
Variant Replace(Args args) {
    const QString text = TextArg(args[0]);
    const QString find = TextArg(args[1]);
    const QString with = TextArg(args[2]);
    const int32_t start = IsMissing(args, 3) ? 1 : PositionArg(args[3]);
    int32_t count = IsMissing(args, 4) ? -1 : LongArg(args[4]);
    if (count < -1) InvalidCall();
    const Qt::CaseSensitivity sensitivity = Sensitivity(CompareArg(args, 5));
    if (start > text.size()) return Variant(QString());
    const QString tail = text.mid(start - 1);
    if (find.isEmpty()) return Variant(tail);
    QString result;
    qsizetype from = 0;
    while (count != 0) {
        const qsizetype at = tail.indexOf(find, from, sensitivity);
        if (at < 0) break;
        CheckTextLength(result.size() + (at - from) + with.size());
        result += QStringView(tail).mid(from, at - from);
        result += with;
        from = at + find.size();
        --count;
    }
    result += QStringView(tail).mid(from);
    return Variant(result);
}

Variant Space(Args args) { return Variant(QString(LengthArg(args[0]), QLatin1Char(' '))); }

// Split(expression[, delimiter[, count[, compare]]]): at most count pieces (-1: all), the last one
// holding the rest of the text.
Variant Split(Args args) {
    const QString text = TextArg(args[0]);
    const QString delimiter = IsMissing(args, 1) ? QStringLiteral(" ") : TextArg(args[1]);
    const int32_t count = IsMissing(args, 2) ? -1 : LongArg(args[2]);
    if (count < -1) InvalidCall();
    const Qt::CaseSensitivity sensitivity = Sensitivity(CompareArg(args, 3));
    std::vector<Variant> pieces;
    if (text.isEmpty() || count == 0) return MakeArray(std::move(pieces));
    qsizetype from = 0;
    while (!delimiter.isEmpty() && (count == -1 || static_cast<int32_t>(pieces.size()) < count - 1)) {
        const qsizetype at = text.indexOf(delimiter, from, sensitivity);
        if (at < 0) break;
        CheckArrayElements(static_cast<double>(pieces.size()) + 2);
        pieces.emplace_back(text.mid(from, at - from));
        from = at + delimiter.size();
    }
    pieces.emplace_back(text.mid(from));
    return MakeArray(std::move(pieces));
}

Variant StrComp(Args args) {
    const CompareMode mode = CompareArg(args, 2);
    if (args[0].IsNull() || args[1].IsNull()) return Variant::Null();
    const Comparison c = Compare(Variant(TextArg(args[0])), Variant(TextArg(args[1])), mode);
    return Variant(static_cast<int16_t>(c));
}

// String(number, character): the character given as a text (its first one) or as a code (modulo 256).
// A Null count or character gives Null.
Variant String(Args args) {
    if (args[0].IsNull()) return args[0];
    const int32_t count = LengthArg(args[0]);
    const Variant& character = args[1];
    if (character.IsNull()) return character;
    QChar c;
    if (character.IsString()) {
        if (character.AsString().isEmpty()) InvalidCall();
        c = character.AsString()[0];
    } else {
        c = QChar(FromCodePage(((LongArg(character) % 256) + 256) % 256));
    }
    return Variant(QString(count, c));
}

Variant StrReverse(Args args) {
    QString text = TextArg(args[0]);
    std::reverse(text.begin(), text.end());
    return Variant(text);
}

const BuiltinDef kStrings[] = {
    {"InStr", 2, 4, InStr},
    {"InStrRev", 2, 4, InStrRev},
    {"Join", 1, 2, Join},
    {"LCase", 1, 1, TextFunction<Lower>},
    {"Left", 2, 2, Left},
    {"Len", 1, 1, Len},
    {"LTrim", 1, 1, TextFunction<LeftTrimmed>},
    {"Mid", 2, 3, Mid},
    {"Replace", 3, 6, Replace},
    {"Right", 2, 2, Right},
    {"RTrim", 1, 1, TextFunction<RightTrimmed>},
    {"Space", 1, 1, Space},
    {"Split", 1, 4, Split},
    {"StrComp", 2, 3, StrComp},
    {"String", 2, 2, String},
    {"StrReverse", 1, 1, StrReverse},
    {"Trim", 1, 1, TextFunction<Trimmed>},
    {"UCase", 1, 1, TextFunction<Upper>},
};

}  // namespace

std::span<const BuiltinDef> StringFunctions() { return kStrings; }

}  // namespace vbs::builtins
