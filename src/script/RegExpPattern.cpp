#include "script/RegExpPattern.h"

#include <algorithm>

#include "runtime/VbError.h"

namespace vbs {

namespace {

enum RegExpError : int32_t {
    ErrRegExpSyntax = 5017,
    ErrUnexpectedQuantifier = 5018,
    ErrExpectedBracket = 5019,
    ErrExpectedParenthesis = 5020,
    ErrInvalidRange = 5021,
};

bool IsOctal(QChar c) { return c >= u'0' && c <= u'7'; }
bool IsDigit(QChar c) { return c >= u'0' && c <= u'9'; }
bool IsHexDigit(QChar c) { return IsDigit(c) || (c.toLower() >= u'a' && c.toLower() <= u'f'); }

QString Hex(char32_t code) { return QStringLiteral("\\x{%1}").arg(static_cast<uint>(code), 0, 16); }

bool IsSurrogate(char32_t code) { return code >= 0xD800 && code <= 0xDFFF; }

// A surrogate without its partner stands as U+FFFD in the text searched (PCRE2 refuses it there
// and in the pattern alike), so the pattern names it so too. The known limit: a lone surrogate then
// matches any other lone surrogate, and a literal U+FFFD matches one.
char32_t Searchable(char32_t code) {
    return IsSurrogate(code) ? char32_t{QChar::ReplacementCharacter} : code;
}

QString ClassCharacter(char32_t code) { return Hex(Searchable(code)); }

// The range of a class from first to last; the part of it among the surrogates is U+FFFD.
QString ClassRange(char32_t first, char32_t last) {
    if (last < 0xD800 || first > 0xDFFF) return Hex(first) + u'-' + Hex(last);
    QString set;
    if (first < 0xD800) set += Hex(first) + u'-' + Hex(0xD7FF);
    if (last > 0xDFFF) set += Hex(std::max<char32_t>(first, 0xE000)) + u'-' + Hex(last);
    return set + Hex(QChar::ReplacementCharacter);
}

// One element of a character class: a character, or a class escape such as \d (code unused).
struct ClassAtom {
    char32_t code = 0;
    QString classEscape;
};

class Translator {
  public:
    Translator(const QString& pattern, bool multiline)
        : in_(pattern), multiline_(multiline), groups_(CountGroups(pattern)) {}

    QString Run() {
        while (!AtEnd()) Term();
        if (depth_ > 0) vb::Raise(ErrExpectedParenthesis);
        return out_;
    }

  private:
    static int CountGroups(const QString& pattern);
    bool AtEnd() const { return at_ >= in_.size(); }
    QChar Peek(qsizetype ahead = 0) const { return at_ + ahead < in_.size() ? in_[at_ + ahead] : QChar(); }
    QChar Next() { return in_[at_++]; }

    void Term();
    void Atom(const QString& pcre) {
        out_ += pcre;
        quantifiable_ = true;
    }
    void Assertion(const QString& pcre) {
        out_ += pcre;
        quantifiable_ = false;
    }
    void Literal(char32_t code);
    void JoinEscapedPair(char32_t& code);
    void OpenGroup();
    void CloseGroup();
    void Quantifier(const QString& pcre);
    bool BracedQuantifier();
    void Escape();
    void Backreference();
    char32_t Octal();
    bool HexDigits(int count, char32_t& code);
    bool CharacterEscape(QChar c, char32_t& code);
    void CharacterClass();
    ClassAtom ClassElement();
    char32_t CodePoint();

    const QString& in_;
    bool multiline_;
    int groups_;
    qsizetype at_ = 0;
    int depth_ = 0;
    bool quantifiable_ = false;
    QString out_;
};

// The capturing groups: every "(" not followed by "?", outside classes and escapes.
int Translator::CountGroups(const QString& pattern) {
    int count = 0;
    bool inClass = false;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == u'\\')
            ++i;
        else if (inClass)
            inClass = c != u']';
        else if (c == u'[')
            inClass = true;
        else if (c == u'(' && (i + 1 >= pattern.size() || pattern[i + 1] != u'?'))
            ++count;
    }
    return count;
}

void Translator::Term() {
    const QChar c = Peek();
    switch (c.unicode()) {
        case u'\\':
            Next();
            return Escape();
        case u'[':
            Next();
            return CharacterClass();
        case u'(':
            Next();
            return OpenGroup();
        case u')':
            Next();
            return CloseGroup();
        case u'|':
            Next();
            return Assertion(QStringLiteral("|"));
        case u'^':
            Next();
            return Assertion(multiline_ ? QStringLiteral("(?<![^\\n\\r])") : QStringLiteral("\\A"));
        case u'$':
            Next();
            return Assertion(multiline_ ? QStringLiteral("(?![^\\n\\r])") : QStringLiteral("\\z"));
        case u'.':
            Next();
            return Atom(QStringLiteral("[^\\n]"));
        case u'*':
        case u'+':
        case u'?':
            Next();
            return Quantifier(QString(c));
        case u'{':
            if (BracedQuantifier()) return;
            Next();
            return Literal(u'{');
        default:
            return Literal(CodePoint());
    }
}

// A character that stands for itself: letters, digits and other scripts as they are, ASCII
// punctuation escaped (PCRE reads any escaped punctuation as itself), controls by their code.
void Translator::Literal(char32_t code) {
    code = Searchable(code);
    if (code < 0x20 || code == 0x7F)
        Atom(Hex(code));
    else if (code < 0x80 && !QChar(code).isLetterOrNumber())
        Atom(u'\\' + QString(QChar(code)));
    else
        Atom(QString::fromUcs4(&code, 1));
}

// group -> '(' ['?:' | '?=' | '?!'] alternatives ')'
void Translator::OpenGroup() {
    QString opening = QStringLiteral("(");
    if (Peek() == u'?') {
        const QChar kind = Peek(1);
        if (kind != u':' && kind != u'=' && kind != u'!') vb::Raise(ErrRegExpSyntax);
        opening += QStringLiteral("?") + kind;
        at_ += 2;
    }
    ++depth_;
    Assertion(opening);
}

void Translator::CloseGroup() {
    if (depth_ == 0) vb::Raise(ErrRegExpSyntax);
    --depth_;
    Atom(QStringLiteral(")"));
}

// A quantifier needs something to repeat before it, and one quantifier cannot follow another
// (a "?" after one makes it lazy).
void Translator::Quantifier(const QString& pcre) {
    if (!quantifiable_) vb::Raise(ErrUnexpectedQuantifier);
    out_ += pcre;
    if (Peek() == u'?') out_ += Next();
    quantifiable_ = false;
}

// {n}, {n,} or {n,m}; anything else after "{" leaves it a plain character.
bool Translator::BracedQuantifier() {
    qsizetype i = at_ + 1;
    auto number = [&](qint64& value) {
        const qsizetype start = i;
        while (i < in_.size() && IsDigit(in_[i])) ++i;
        value = in_.mid(start, std::min<qsizetype>(i - start, 10)).toLongLong();
        return i > start;
    };
    qint64 low = 0;
    qint64 high = -1;
    if (!number(low)) return false;
    const bool open = i < in_.size() && in_[i] == u',';
    if (open && (++i, number(high)) && high < low) vb::Raise(ErrRegExpSyntax);
    if (i >= in_.size() || in_[i] != u'}') return false;
    const QString quantifier = in_.mid(at_, i + 1 - at_);
    at_ = i + 1;
    Quantifier(quantifier);
    return true;
}

void Translator::Escape() {
    if (AtEnd()) vb::Raise(ErrRegExpSyntax);
    const QChar c = Next();
    if (QStringView(u"dDwWsS").contains(c)) return Atom(u'\\' + QString(c));
    if (c == u'b' || c == u'B') return Assertion(u'\\' + QString(c));
    if (c >= u'1' && c <= u'9') {
        --at_;
        return Backreference();
    }
    char32_t code = 0;
    if (!CharacterEscape(c, code)) code = c.unicode();  // an identity escape: the character itself
    Literal(code);
}

// \n: a reference to group n when the pattern has that many groups, else an octal escape (or,
// for 8 and 9, the digit itself). A group that has not matched yet matches the empty text.
void Translator::Backreference() {
    qsizetype end = at_;
    while (end < in_.size() && IsDigit(in_[end])) ++end;
    const int number = in_.mid(at_, std::min<qsizetype>(end - at_, 6)).toInt();
    if (number <= groups_) {
        at_ = end;
        return Atom(QStringLiteral("(?(%1)\\g{%1}|)").arg(number));
    }
    if (!IsOctal(Peek())) return Literal(Next().unicode());
    Literal(Octal());
}

// Up to three octal digits, as long as the value stays below 256.
char32_t Translator::Octal() {
    char32_t code = 0;
    for (int digits = 0; digits < 3 && IsOctal(Peek()); ++digits) {
        const char32_t next = code * 8 + static_cast<char32_t>(Peek().unicode() - u'0');
        if (next > 0xFF) break;
        code = next;
        Next();
    }
    return code;
}

// Exactly `count` hexadecimal digits; otherwise the escape is its letter alone ("\\x4" is "x4").
bool Translator::HexDigits(int count, char32_t& code) {
    if (at_ + count > in_.size()) return false;
    const QStringView digits = QStringView(in_).mid(at_, count);
    if (!std::all_of(digits.begin(), digits.end(), IsHexDigit)) return false;
    code = digits.toUInt(nullptr, 16);
    at_ += count;
    return true;
}

// The escapes that stand for one character, in and out of classes alike; false for an identity
// escape. \b and the digits are the caller's.
bool Translator::CharacterEscape(QChar c, char32_t& code) {
    switch (c.unicode()) {
        case u'f':
            return code = 0x0C, true;
        case u'n':
            return code = 0x0A, true;
        case u'r':
            return code = 0x0D, true;
        case u't':
            return code = 0x09, true;
        case u'v':
            return code = 0x0B, true;
        case u'0':
            return code = Octal(), true;
        case u'x':
            return HexDigits(2, code);
        case u'u':
            if (!HexDigits(4, code)) return false;
            JoinEscapedPair(code);
            return true;
        case u'c':
            if (!Peek().isLetter() || Peek().unicode() > 0x7F) {
                --at_;  // "\c" not followed by a letter is a backslash and a "c"
                code = u'\\';
                return true;
            }
            return code = Next().unicode() % 32, true;
        default:
            return false;
    }
}

// "\uD83D\uDE00": two escapes that make a surrogate pair are its one character, as in the text.
void Translator::JoinEscapedPair(char32_t& code) {
    if (!QChar::isHighSurrogate(code) || Peek() != u'\\' || Peek(1) != u'u') return;
    const qsizetype escape = at_;
    at_ += 2;
    char32_t low = 0;
    if (HexDigits(4, low) && QChar::isLowSurrogate(low)) {
        code = QChar::surrogateToUcs4(static_cast<char16_t>(code), static_cast<char16_t>(low));
        return;
    }
    at_ = escape;
}

// class -> '[' ['^'] {element ['-' element]} ']'; "[]" matches nothing and "[^]" anything.
void Translator::CharacterClass() {
    const bool negated = Peek() == u'^';
    if (negated) Next();
    if (Peek() == u']') {
        Next();
        return Atom(negated ? QStringLiteral("[\\s\\S]") : QStringLiteral("(?!)"));
    }
    QString set = negated ? QStringLiteral("[^") : QStringLiteral("[");
    while (Peek() != u']') {
        if (AtEnd()) vb::Raise(ErrExpectedBracket);
        const ClassAtom first = ClassElement();
        if (Peek() == u'-' && Peek(1) != u']' && at_ + 1 < in_.size()) {
            Next();
            const ClassAtom last = ClassElement();
            if (first.classEscape.isEmpty() && last.classEscape.isEmpty()) {
                if (last.code < first.code) vb::Raise(ErrInvalidRange);
                set += ClassRange(first.code, last.code);
                continue;
            }
            set += (first.classEscape.isEmpty() ? ClassCharacter(first.code) : first.classEscape) +
                   QStringLiteral("\\-") +
                   (last.classEscape.isEmpty() ? ClassCharacter(last.code) : last.classEscape);
            continue;
        }
        set += first.classEscape.isEmpty() ? ClassCharacter(first.code) : first.classEscape;
    }
    Next();
    Atom(set + u']');
}

ClassAtom Translator::ClassElement() {
    if (Peek() != u'\\') return {CodePoint(), {}};
    Next();
    if (AtEnd()) vb::Raise(ErrExpectedBracket);
    const QChar c = Next();
    if (QStringView(u"dDwWsS").contains(c)) return {0, u'\\' + QString(c)};
    if (c == u'b') return {0x08, {}};
    if (IsDigit(c)) {
        --at_;
        return {IsOctal(c) ? Octal() : Next().unicode(), {}};
    }
    char32_t code = 0;
    if (!CharacterEscape(c, code)) code = c.unicode();
    return {code, {}};
}

// The next character of the pattern, a surrogate pair taken whole.
char32_t Translator::CodePoint() {
    const QChar c = Next();
    if (c.isHighSurrogate() && !AtEnd() && Peek().isLowSurrogate()) return QChar::surrogateToUcs4(c, Next());
    return c.unicode();
}

}  // namespace

QString ToPcrePattern(const QString& pattern, bool multiline) { return Translator(pattern, multiline).Run(); }

// The translation has already refused what VBScript refuses; anything PCRE2 still finds wrong is
// a syntax error.
QRegularExpression CompileRegExp(const QString& pattern, bool ignoreCase, bool multiline) {
    const QRegularExpression expression(
        ToPcrePattern(pattern, multiline),
        ignoreCase ? QRegularExpression::CaseInsensitiveOption : QRegularExpression::NoPatternOption);
    if (!expression.isValid()) vb::Raise(ErrRegExpSyntax);
    return expression;
}

}  // namespace vbs
