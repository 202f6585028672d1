#include "script/Lexer.h"

#include <QDate>
#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>

#include "script/CompileError.h"
#include "script/WordTable.h"

namespace vbs {

namespace {

// A word of up to eight ASCII characters packed into one number, as written or in lower case, so
// that words are found without building a string; 0 for any other word.
constexpr uint64_t Packed(std::u16string_view word, bool lowerCase) {
    if (word.size() > 8) return 0;
    uint64_t key = 0;
    for (const char16_t c : word) {
        if (c >= 0x80) return 0;
        const bool upper = lowerCase && c >= u'A' && c <= u'Z';
        key = key << 8 | static_cast<uint64_t>(upper ? c + (u'a' - u'A') : c);
    }
    return key;
}

constexpr uint64_t PackedLower(std::u16string_view word) { return Packed(word, true); }

constexpr uint64_t kRem = PackedLower(u"rem");

Kw KeywordOf(uint64_t packed) {
    using Entry = std::pair<uint64_t, Kw>;
    static const auto table = [] {
        std::array<Entry, 50> entries = {{
            {PackedLower(u"and"), Kw::And},         {PackedLower(u"byref"), Kw::ByRef},
            {PackedLower(u"byval"), Kw::ByVal},     {PackedLower(u"call"), Kw::Call},
            {PackedLower(u"case"), Kw::Case},       {PackedLower(u"class"), Kw::Class},
            {PackedLower(u"const"), Kw::Const},     {PackedLower(u"dim"), Kw::Dim},
            {PackedLower(u"do"), Kw::Do},           {PackedLower(u"each"), Kw::Each},
            {PackedLower(u"else"), Kw::Else},       {PackedLower(u"elseif"), Kw::ElseIf},
            {PackedLower(u"empty"), Kw::Empty},     {PackedLower(u"end"), Kw::End},
            {PackedLower(u"eqv"), Kw::Eqv},         {PackedLower(u"erase"), Kw::Erase},
            {PackedLower(u"exit"), Kw::Exit},       {PackedLower(u"false"), Kw::False},
            {PackedLower(u"for"), Kw::For},         {PackedLower(u"function"), Kw::Function},
            {PackedLower(u"if"), Kw::If},           {PackedLower(u"imp"), Kw::Imp},
            {PackedLower(u"in"), Kw::In},           {PackedLower(u"is"), Kw::Is},
            {PackedLower(u"let"), Kw::Let},         {PackedLower(u"loop"), Kw::Loop},
            {PackedLower(u"me"), Kw::Me},           {PackedLower(u"mod"), Kw::Mod},
            {PackedLower(u"new"), Kw::New},         {PackedLower(u"next"), Kw::Next},
            {PackedLower(u"not"), Kw::Not},         {PackedLower(u"nothing"), Kw::Nothing},
            {PackedLower(u"null"), Kw::Null},       {PackedLower(u"on"), Kw::On},
            {PackedLower(u"option"), Kw::Option},   {PackedLower(u"or"), Kw::Or},
            {PackedLower(u"private"), Kw::Private}, {PackedLower(u"public"), Kw::Public},
            {PackedLower(u"redim"), Kw::ReDim},     {PackedLower(u"select"), Kw::Select},
            {PackedLower(u"set"), Kw::Set},         {PackedLower(u"sub"), Kw::Sub},
            {PackedLower(u"then"), Kw::Then},       {PackedLower(u"to"), Kw::To},
            {PackedLower(u"true"), Kw::True},       {PackedLower(u"until"), Kw::Until},
            {PackedLower(u"wend"), Kw::Wend},       {PackedLower(u"while"), Kw::While},
            {PackedLower(u"with"), Kw::With},       {PackedLower(u"xor"), Kw::Xor},
        }};
        std::sort(entries.begin(), entries.end());
        return entries;
    }();
    const auto it = std::lower_bound(table.begin(), table.end(), Entry{packed, Kw::None});
    return it != table.end() && it->first == packed && packed != 0 ? it->second : Kw::None;
}

std::u16string_view View(QStringView text) { return {text.utf16(), static_cast<size_t>(text.size())}; }

// What an ASCII character may be in a word or between tokens, by one look in a table; other
// characters are asked of Qt's tables.
enum CharClass : uint8_t { kLetter = 1, kDigit = 2, kUnderscore = 4, kBlank = 8 };

constexpr std::array<uint8_t, 128> kAsciiClasses = [] {
    std::array<uint8_t, 128> classes{};
    for (int c = 'a'; c <= 'z'; ++c) classes[static_cast<size_t>(c)] = kLetter;
    for (int c = 'A'; c <= 'Z'; ++c) classes[static_cast<size_t>(c)] = kLetter;
    for (int c = '0'; c <= '9'; ++c) classes[static_cast<size_t>(c)] = kDigit;
    classes['_'] = kUnderscore;
    classes[' '] = classes['\t'] = kBlank;
    return classes;
}();

bool IsIdentStart(QChar c) {
    return c.unicode() < 0x80 ? kAsciiClasses[c.unicode()] & kLetter : c.isLetter();
}
bool IsIdentPart(QChar c) {
    return c.unicode() < 0x80 ? kAsciiClasses[c.unicode()] & (kLetter | kDigit | kUnderscore)
                              : c.isLetterOrNumber();
}
bool IsDigit(QChar c) { return c.unicode() < 0x80 ? kAsciiClasses[c.unicode()] & kDigit : c.isDigit(); }
bool IsBlank(QChar c) { return c.unicode() < 0x80 ? kAsciiClasses[c.unicode()] & kBlank : c == QChar(0xA0); }

// The smallest integer kind that holds the value, Double beyond Long.
vb::Variant IntegerLiteral(int64_t value) {
    if (value >= INT16_MIN && value <= INT16_MAX) return vb::Variant(static_cast<int16_t>(value));
    if (value >= INT32_MIN && value <= INT32_MAX) return vb::Variant(static_cast<int32_t>(value));
    return vb::Variant(static_cast<double>(value));
}

// A number of ASCII digits read without Qt's locale machinery; nullopt for a text it leaves to
// QString's conversions (other digits, a value out of range).
std::optional<vb::Variant> QuickNumber(QStringView text, bool isReal) {
    char digits[40];
    if (text.size() >= static_cast<qsizetype>(sizeof digits)) return std::nullopt;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].unicode() >= 0x80) return std::nullopt;
        digits[i] = static_cast<char>(text[i].unicode());
    }
    const char* const end = digits + text.size();
    if (!isReal) {
        int64_t whole = 0;
        const auto [stop, error] = std::from_chars(digits, end, whole);
        if (error == std::errc() && stop == end) return IntegerLiteral(whole);
    }
    double real = 0;
    const auto [stop, error] = std::from_chars(digits, end, real);
    if (error != std::errc() || stop != end) return std::nullopt;
    return vb::Variant(real);
}

// Lower case as QString::toLower makes it, found at once for a plain ASCII word; a word already
// in lower case is shared, not copied.
QString LowerCase(const QString& word) {
    bool upper = false;
    for (const QChar c : word) {
        if (c.unicode() >= 0x80) return word.toLower();
        upper = upper || (c >= u'A' && c <= u'Z');
    }
    if (!upper) return word;
    QString lower(word.size(), Qt::Uninitialized);
    QChar* out = lower.data();
    for (const QChar c : word) *out++ = c >= u'A' && c <= u'Z' ? QChar(c.unicode() + (u'a' - u'A')) : c;
    return lower;
}

class Lexer {
  public:
    explicit Lexer(const QString& source) : src_(source), chars_(source.constData()), size_(source.size()) {}

    TokenizedText Run() {
        // At most about one token in three characters.
        out_.tokens.reserve(static_cast<size_t>(size_ / 3) + kTokenBatch);
        while (true) {
            const qsizetype before = at_;
            SkipBlanksAndContinuations();
            if (at_ >= size_) break;
            const bool blanks = at_ != before;
            const size_t count = count_;
            ReadToken();
            if (count_ > count) out_.tokens[count_ - 1].blankBefore = blanks;
        }
        Push(Tok::End, Here());
        out_.tokens.resize(count_);
        return std::move(out_);
    }

  private:
    // Tokens are placed in a list grown a batch at a time, so that placing one takes no call.
    static constexpr size_t kTokenBatch = 4096;

    // The kind of the last token placed, or Tok::End before the first.
    Tok LastKind() const { return count_ ? out_.tokens[count_ - 1].kind : Tok::End; }
    QChar Peek(qsizetype ahead = 0) const { return at_ + ahead < size_ ? chars_[at_ + ahead] : QChar(); }
    SourcePos Here() const { return {line_, static_cast<int32_t>(at_ - lineStart_)}; }

    // A new token, built in place: its index is set by the caller.
    Token& Push(Tok kind, SourcePos pos) {
        if (count_ == out_.tokens.size()) out_.tokens.resize(count_ + kTokenBatch);
        Token& token = out_.tokens[count_++];
        token.kind = kind;
        token.pos = pos;
        return token;
    }

    void PushLiteral(SourcePos pos, vb::Variant value) {
        Push(Tok::Literal, pos).index = static_cast<int32_t>(out_.literals.size());
        out_.literals.push_back({std::move(value), QString()});
    }

    // Consumes one line break (CR LF, CR or LF) at the current place.
    void BreakLine() {
        if (Peek() == u'\r' && Peek(1) == u'\n') ++at_;
        ++at_;
        ++line_;
        lineStart_ = at_;
    }

    void SkipBlanksAndContinuations() {
        while (at_ < size_) {
            if (IsBlank(Peek())) {
                ++at_;
            } else if (Peek() == u'_' && ContinuationFollows()) {
                ++at_;
                while (IsBlank(Peek())) ++at_;
                BreakLine();
            } else {
                break;
            }
        }
    }

    bool ContinuationFollows() const {
        qsizetype i = at_ + 1;
        while (i < size_ && IsBlank(src_[i])) ++i;
        return i < size_ && (src_[i] == u'\r' || src_[i] == u'\n');
    }

    void SkipToLineEnd() {
        while (at_ < size_ && Peek() != u'\r' && Peek() != u'\n') ++at_;
    }

    void ReadToken() {
        const SourcePos pos = Here();
        const QChar c = Peek();
        if (c == u'\r' || c == u'\n') {
            BreakLine();
            Push(Tok::NewLine, pos);
        } else if (c == u'\'') {
            SkipToLineEnd();
        } else if (IsIdentStart(c)) {
            ReadWord(pos);
        } else if (IsDigit(c) || (c == u'.' && IsDigit(Peek(1)) && !ValueBefore())) {
            ReadNumber(pos);
        } else if (c == u'"') {
            ReadString(pos);
        } else if (c == u'#') {
            ReadDate(pos);
        } else if (c == u'&' && (Peek(1) == u'H' || Peek(1) == u'h' || Peek(1) == u'O' || Peek(1) == u'o' ||
                                 IsDigit(Peek(1)))) {
            ReadRadixNumber(pos);
        } else if (c == u'[') {
            ReadBracketName(pos);
        } else {
            ReadSymbol(pos);
        }
    }

    // Whether the previous token ends a value, so that a following '.' is member access.
    bool ValueBefore() const {
        const Tok k = LastKind();
        return k == Tok::Identifier || k == Tok::RParen || k == Tok::Literal;
    }

    void ReadWord(SourcePos pos) {
        const qsizetype start = at_;
        while (at_ < size_ && IsIdentPart(Peek())) ++at_;
        const QStringView text = QStringView(src_).mid(start, at_ - start);
        const Word word = Classify(text);
        if (word.rem && LastKind() != Tok::Dot) {
            SkipToLineEnd();
            return;
        }
        if (word.keyword == Kw::None && text.size() > 255) ThrowCompile(1030, pos);
        Token& token = Push(word.keyword == Kw::None ? Tok::Identifier : Tok::Keyword, pos);
        token.keyword = word.keyword;
        token.index = word.spelling;
    }

    // What a word is: a reserved word, Rem, or a name, with its spelling number.
    struct Word {
        Kw keyword = Kw::None;
        bool rem = false;
        int32_t spelling = -1;
    };
    Word Describe(QStringView text) {
        const uint64_t packed = PackedLower(View(text));
        return {KeywordOf(packed), packed == kRem, Intern(text)};
    }
    // Most words are short and ASCII: found at once by their spelling packed into one number.
    Word Classify(QStringView text) {
        const uint64_t exact = Packed(View(text), false);
        if (!exact) return Describe(text);
        if (const Word* known = shortWords_.Find(exact, exact)) return *known;
        return shortWords_.Insert(exact, exact, Describe(text));
    }

    // One string for every occurrence of a spelling, by its number: a text repeats its names and numbers.
    int32_t Intern(QStringView word) {
        const uint64_t hash = WordHash(View(word));
        if (const int32_t* known = spellingNumbers_.Find(View(word), hash)) return *known;
        const auto number = static_cast<int32_t>(out_.spellings.size());
        const QString& text = out_.spellings.emplace_back(word.toString());
        out_.nameNumbers.push_back(NameNumber(LowerCase(text)));
        // The key views the characters of the kept string, which stay where they are.
        spellingNumbers_.Insert(View(text), hash, number);
        return number;
    }

    int32_t NameNumber(QString lower) {
        const uint64_t hash = WordHash(View(lower));
        if (const int32_t* known = nameNumbers_.Find(View(lower), hash)) return *known;
        const auto number = static_cast<int32_t>(out_.names.size());
        nameNumbers_.Insert(View(lower), hash, number);
        out_.names.push_back(std::move(lower));  // the characters stay where the key views them
        return number;
    }

    // Names are short: a multiplicative hash of their characters is quicker than hashing bytes.
    static uint64_t WordHash(std::u16string_view word) {
        uint64_t hash = word.size();
        for (const char16_t c : word) hash = hash * 31 + c;
        return hash;
    }

    void ReadBracketName(SourcePos pos) {
        const qsizetype start = ++at_;
        while (at_ < size_ && Peek() != u']' && Peek() != u'\r' && Peek() != u'\n') ++at_;
        if (Peek() != u']') ThrowCompile(CeExpectedIdentifier, pos);
        const QStringView name = QStringView(src_).mid(start, at_ - start);
        ++at_;
        Push(Tok::Identifier, pos).index = Intern(name);
    }

    void ReadNumber(SourcePos pos) {
        const qsizetype start = at_;
        bool isReal = false;
        while (IsDigit(Peek())) ++at_;
        if (Peek() == u'.') {
            isReal = true;
            ++at_;
            while (IsDigit(Peek())) ++at_;
        }
        if ((Peek() == u'e' || Peek() == u'E') &&
            (IsDigit(Peek(1)) || ((Peek(1) == u'+' || Peek(1) == u'-') && IsDigit(Peek(2))))) {
            isReal = true;
            at_ += 2;
            while (IsDigit(Peek())) ++at_;
        }
        if (IsIdentStart(Peek())) ThrowCompile(CeExpectedEndOfStatement, Here());
        const auto spelling = static_cast<size_t>(Intern(QStringView(src_).mid(start, at_ - start)));
        // A number written again is the literal read the first time.
        if (literalOfSpelling_.size() <= spelling) literalOfSpelling_.resize(out_.spellings.size(), -1);
        int32_t& literal = literalOfSpelling_[spelling];
        if (literal < 0) {
            const QString& text = out_.spellings[spelling];
            literal = static_cast<int32_t>(out_.literals.size());
            out_.literals.push_back({NumberValue(text, isReal, pos), text});
        }
        Push(Tok::Literal, pos).index = literal;
    }

    vb::Variant NumberValue(const QString& text, bool isReal, SourcePos pos) {
        if (std::optional<vb::Variant> value = QuickNumber(text, isReal)) return std::move(*value);
        bool ok = false;
        if (!isReal) {
            const qlonglong value = text.toLongLong(&ok);
            if (ok) return IntegerLiteral(value);
        }
        // The text is well formed here: a failure is a range error, and a value too small is 0.
        const double value = text.toDouble(&ok);
        if (!std::isfinite(value)) ThrowCompile(CeInvalidNumber, pos);
        return vb::Variant(value);
    }

    // &Hxxxx, &Oxxxx or &xxxx (octal): four hex digits or fewer make an Integer, up to eight a Long.
    void ReadRadixNumber(SourcePos pos) {
        ++at_;
        int base = 8;
        if (Peek() == u'H' || Peek() == u'h')
            base = 16, ++at_;
        else if (Peek() == u'O' || Peek() == u'o')
            ++at_;
        const qsizetype start = at_;
        while (at_ < size_ && (base == 16 ? isxdigit(Peek().toLatin1()) : (Peek() >= u'0' && Peek() <= u'7')))
            ++at_;
        const QString digits = src_.mid(start, at_ - start);
        if (Peek() == u'&') ++at_;
        bool ok = false;
        const qulonglong value = digits.toULongLong(&ok, base);
        if (!ok || digits.isEmpty() || value > 0xFFFFFFFFull) ThrowCompile(CeInvalidNumber, pos);
        PushLiteral(pos, value <= 0xFFFF ? vb::Variant(static_cast<int16_t>(static_cast<uint16_t>(value)))
                                         : vb::Variant(static_cast<int32_t>(static_cast<uint32_t>(value))));
    }

    // The characters between the quotes, a doubled quote standing for one.
    void ReadString(SourcePos pos) {
        QString text;
        qsizetype run = ++at_;
        while (true) {
            if (at_ >= size_ || Peek() == u'\r' || Peek() == u'\n') ThrowCompile(CeUnterminatedString, pos);
            if (Peek() == u'"') {
                text += QStringView(src_).mid(run, at_ - run);
                if (Peek(1) != u'"') break;
                run = ++at_;  // the second quote begins the next run
            }
            ++at_;
        }
        ++at_;
        PushLiteral(pos, vb::Variant(std::move(text)));
    }

    void ReadDate(SourcePos pos) {
        const qsizetype start = ++at_;
        while (at_ < size_ && Peek() != u'#' && Peek() != u'\r' && Peek() != u'\n') ++at_;
        if (Peek() != u'#') ThrowCompile(CeSyntax, pos);
        const auto date = ParseDateLiteral(src_.mid(start, at_ - start));
        ++at_;
        if (!date) ThrowCompile(CeSyntax, pos);
        PushLiteral(pos, vb::Variant(*date));
    }

    void ReadSymbol(SourcePos pos) {
        const QChar c = Peek();
        const QChar next = Peek(1);
        Tok kind;
        int length = 1;
        switch (c.unicode()) {
            case u':':
                kind = Tok::Colon;
                break;
            case u'(':
                kind = Tok::LParen;
                break;
            case u')':
                kind = Tok::RParen;
                break;
            case u',':
                kind = Tok::Comma;
                break;
            case u'.':
                kind = Tok::Dot;
                break;
            case u'+':
                kind = Tok::Plus;
                break;
            case u'-':
                kind = Tok::Minus;
                break;
            case u'*':
                kind = Tok::Star;
                break;
            case u'/':
                kind = Tok::Slash;
                break;
            case u'\\':
                kind = Tok::Backslash;
                break;
            case u'^':
                kind = Tok::Caret;
                break;
            case u'&':
                kind = Tok::Ampersand;
                break;
            case u'=':
                kind = Tok::Equal;
                break;
            case u'<':
                kind = next == u'>' ? Tok::NotEqual : next == u'=' ? Tok::LessEqual : Tok::Less;
                length = kind == Tok::Less ? 1 : 2;
                break;
            case u'>':
                kind = next == u'=' ? Tok::GreaterEqual : Tok::Greater;
                length = kind == Tok::Greater ? 1 : 2;
                break;
            default:
                ThrowCompile(CeInvalidCharacter, pos);
        }
        at_ += length;
        Push(kind, pos);
    }

    const QString& src_;
    const QChar* chars_;
    qsizetype size_;
    qsizetype at_ = 0;
    qsizetype lineStart_ = 0;
    int32_t line_ = 1;
    TokenizedText out_;
    size_t count_ = 0;  // of the tokens placed in out_.tokens
    WordTable<std::u16string_view, int32_t> spellingNumbers_;
    WordTable<std::u16string_view, int32_t> nameNumbers_;
    WordTable<uint64_t, Word> shortWords_;    // by the word packed as written
    std::vector<int32_t> literalOfSpelling_;  // by spelling: the literal of a number so written, or -1
};

int YearOf(int value) {
    if (value >= 100) return value;
    return value < 30 ? 2000 + value : 1900 + value;
}

}  // namespace

TokenizedText Lex(const QString& source) { return Lexer(source).Run(); }

std::vector<SpelledToken> Tokenize(const QString& source, std::vector<QString>* lowerNames) {
    TokenizedText text = Lex(source);
    std::vector<SpelledToken> tokens;
    tokens.reserve(text.tokens.size());
    for (const Token& token : text.tokens) {
        SpelledToken& spelled = tokens.emplace_back();
        spelled.kind = token.kind;
        spelled.keyword = token.keyword;
        spelled.blankBefore = token.blankBefore;
        spelled.pos = token.pos;
        if (token.index < 0) continue;
        const auto index = static_cast<size_t>(token.index);
        if (token.kind == Tok::Literal) {
            spelled.text = text.literals[index].text;
            spelled.value = text.literals[index].value;
        } else {
            spelled.text = text.spellings[index];
            if (token.kind == Tok::Identifier) spelled.spelling = token.index;
        }
    }
    if (lowerNames) {
        lowerNames->clear();
        for (const int32_t name : text.nameNumbers)
            lowerNames->push_back(text.names[static_cast<size_t>(name)]);
    }
    return tokens;
}

std::optional<vb::DateValue> ParseDateLiteral(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral(
        R"(^\s*(?:(\d{1,4})[/-](\d{1,2})[/-](\d{1,4}))?\s*(?:(\d{1,2}):(\d{1,2})(?::(\d{1,2}))?\s*([AaPp][Mm])?)?\s*$)"));
    const auto m = pattern.match(text);
    if (!m.hasMatch() || text.trimmed().isEmpty()) return std::nullopt;
    QDate date(1899, 12, 30);
    if (m.capturedLength(1)) {
        const int a = m.captured(1).toInt(), b = m.captured(2).toInt(), c = m.captured(3).toInt();
        date = m.capturedLength(1) == 4 ? QDate(a, b, c) : QDate(YearOf(c), a, b);
        if (!date.isValid()) return std::nullopt;
    }
    double fraction = 0;
    if (m.capturedLength(4)) {
        int hour = m.captured(4).toInt();
        const int minute = m.captured(5).toInt(), second = m.captured(6).toInt();
        const QString half = m.captured(7).toLower();
        if (!half.isEmpty()) {
            if (hour < 1 || hour > 12) return std::nullopt;
            hour = (hour % 12) + (half == u"pm" ? 12 : 0);
        }
        if (hour > 23 || minute > 59 || second > 59) return std::nullopt;
        fraction = (hour * 3600 + minute * 60 + second) / 86400.0;
    }
    const double days = static_cast<double>(QDate(1899, 12, 30).daysTo(date));
    return vb::DateValue{days >= 0 ? days + fraction : days - fraction};
}

}  // namespace vbs
