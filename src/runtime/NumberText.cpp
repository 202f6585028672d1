// Numbers written as text: CStr, the number texts and the display mask. Each text is shaped in
// a small buffer of characters and made into a QString once.
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>

#include "runtime/Conversions.h"
#include "runtime/LocaleText.h"
#include "runtime/VbError.h"

namespace vb {
namespace {

// The significant digits of a positive finite number and its decimal exponent:
// value = d0.d1d2... * 10^exponent, no trailing zeros (at least one digit).
struct Digits {
    char digit[32];
    int count = 0;
    int exponent = 0;
};

// Reads to_chars' scientific form, "d.ddde+XX" or "de-XXX".
void ReadScientific(const char* p, const char* end, Digits& d) {
    d.count = 0;
    d.digit[d.count++] = *p++;
    if (*p == '.')
        for (++p; *p != 'e'; ++p) d.digit[d.count++] = *p;
    ++p;  // 'e'
    const bool negative = *p++ == '-';
    int exponent = 0;
    for (; p < end; ++p) exponent = exponent * 10 + (*p - '0');
    d.exponent = negative ? -exponent : exponent;
    while (d.count > 1 && d.digit[d.count - 1] == '0') --d.count;
}

constexpr uint64_t kPowersOfTen[] = {
    1ull,
    10ull,
    100ull,
    1000ull,
    10000ull,
    100000ull,
    1000000ull,
    10000000ull,
    100000000ull,
    1000000000ull,
    10000000000ull,
    100000000000ull,
    1000000000000ull,
    10000000000000ull,
    100000000000000ull,
    1000000000000000ull,
    10000000000000000ull,
    100000000000000000ull,
    1000000000000000000ull,
    10000000000000000000ull,
};

// "00" to "99", each as two characters.
constexpr auto kDigitPairs = [] {
    std::array<std::array<char16_t, 2>, 100> pairs{};
    for (int i = 0; i < 100; ++i)
        pairs[static_cast<size_t>(i)] = {static_cast<char16_t>(u'0' + i / 10),
                                         static_cast<char16_t>(u'0' + i % 10)};
    return pairs;
}();

// The digits by exact integer arithmetic: the number is m * 2^-shift, so m * 10^p >> shift is
// the integer part of the number times 10^p and the bits shifted out are its fraction. Works for
// numbers whose leading digit is at most 19 places below the last written one and that have a
// fraction in binary (below 2^52); false for the others.
bool ExactDigits(double magnitude, int significant, Digits& d) {
    uint64_t bits;
    static_assert(sizeof bits == sizeof magnitude);
    __builtin_memcpy(&bits, &magnitude, sizeof bits);
    const int biased = static_cast<int>(bits >> 52);
    if (biased == 0) return false;  // subnormal
    const uint64_t mantissa = (bits & ((uint64_t{1} << 52) - 1)) | (uint64_t{1} << 52);
    const int binaryExponent = biased - 1023;  // magnitude in [2^binaryExponent, 2^(binaryExponent + 1))
    const int shift = 52 - binaryExponent;
    if (shift <= 0 || shift >= 128) return false;
    // The decimal exponent is floor(log10(magnitude)): about binaryExponent * log10(2), found
    // exactly as the one that leaves `significant` digits in the integer part.
    int exponent = (binaryExponent * 78913) >> 18;
    const uint64_t lowest = kPowersOfTen[significant - 1];
    const uint64_t highest = kPowersOfTen[significant];
    unsigned __int128 scaled = 0;
    uint64_t whole = 0;
    for (int attempt = 0;; ++attempt) {
        const int p = significant - 1 - exponent;
        if (attempt == 3 || p < 0 || p > 19) return false;
        scaled = static_cast<unsigned __int128>(mantissa) * kPowersOfTen[p];
        const unsigned __int128 integer = scaled >> shift;
        if (integer >= highest) {
            ++exponent;
        } else if (integer < lowest) {
            --exponent;
        } else {
            whole = static_cast<uint64_t>(integer);
            break;
        }
    }
    const unsigned __int128 fraction = scaled & ((static_cast<unsigned __int128>(1) << shift) - 1);
    const unsigned __int128 half = static_cast<unsigned __int128>(1) << (shift - 1);
    if (fraction > half || (fraction == half && (whole & 1) != 0)) ++whole;
    if (whole == highest) {  // 9.99...95 rounded up to 10
        whole = lowest;
        ++exponent;
    }
    // No trailing zeros: whole is not 0, so this ends.
    if (whole % 100000000 == 0) whole /= 100000000;
    if (whole % 10000 == 0) whole /= 10000;
    if (whole % 100 == 0) whole /= 100;
    if (whole % 10 == 0) whole /= 10;
    d.count = static_cast<int>(std::to_chars(d.digit, d.digit + sizeof d.digit, whole).ptr - d.digit);
    d.exponent = exponent;
    return true;
}

// The digits of a positive finite number rounded to `significant` digits, halves to even on its
// exact binary value.
void RoundedDigits(double magnitude, int significant, Digits& d) {
    if (ExactDigits(magnitude, significant, d)) return;
    char buffer[48];
    // A normal double whose shortest text has no more than 15 digits: that text is also the
    // number rounded to 15 (or more) digits, since any decimal of 15 digits reads back to a
    // double within a fifth of a step of the decimal's last digit.
    if (significant <= 15 && magnitude >= std::numeric_limits<double>::min()) {
        const auto shortest =
            std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific);
        ReadScientific(buffer, shortest.ptr, d);
        if (d.count <= significant) return;
    }
    const auto rounded = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                       std::chars_format::scientific, significant - 1);
    ReadScientific(buffer, rounded.ptr, d);
}

// The most characters of a number text besides its decimal separator: a sign, 15 digits or 19
// with a Currency's four decimals, "0.0000" before a small number's digits, an exponent "E-308".
constexpr qsizetype kMostNumberCharacters = 32;

// Characters of a text in the making, in its own buffer (far above the longest number text with
// a separator that FitsText) or in memory given with room enough for what is written.
class Text {
  public:
    Text() : chars_(own_) {}
    explicit Text(char16_t* at) : chars_(at) {}
    Text(const Text&) = delete;
    Text& operator=(const Text&) = delete;

    void Add(char c) { chars_[size_++] = static_cast<char16_t>(c); }
    void Add(const char* first, const char* last) {
        for (; first < last; ++first) Add(*first);
    }
    void Add(const QString& s) {
        if (s.size() == 1) {  // nearly always: the decimal separator
            chars_[size_++] = s.front().unicode();
            return;
        }
        for (QChar c : s) chars_[size_++] = c.unicode();
    }
    void Zeros(int count) {
        for (int i = 0; i < count; ++i) Add('0');
    }
    // The decimal digits of n, without leading zeros ("0" for zero).
    void Number(uint64_t n) {
        int width = 1;
        while (width < 20 && n >= kPowersOfTen[width]) ++width;
        Places(n, width);
    }
    // The last `width` decimal digits of n, with leading zeros: (50, 4) -> "0050".
    void Places(uint64_t n, int width) {
        char16_t* at = chars_ + size_ + width;
        size_ += width;
        for (; width >= 2; width -= 2) {  // two digits at a time, from the last
            at -= 2;
            std::memcpy(at, kDigitPairs[n % 100].data(), sizeof kDigitPairs[0]);
            n /= 100;
        }
        if (width == 1) *--at = static_cast<char16_t>(u'0' + n % 10);
    }
    // A fraction of `width` places (up to eight) without its trailing zeros: (5000, 4) -> "5";
    // nothing for 0.
    void Fraction(uint64_t fraction, int width) {
        if (fraction == 0) return;
        // At most seven trailing zeros: taken off four, two and one at a time.
        if (fraction % 10 != 0) return Places(fraction, width);
        if (fraction % 10000 == 0) {
            fraction /= 10000;
            width -= 4;
        }
        if (fraction % 100 == 0) {
            fraction /= 100;
            width -= 2;
        }
        if (fraction % 10 == 0) {
            fraction /= 10;
            width -= 1;
        }
        Places(fraction, width);
    }
    QString ToString() const { return QString(reinterpret_cast<const QChar*>(chars_), size_); }
    void AppendTo(QString& s) const { s.append(reinterpret_cast<const QChar*>(chars_), size_); }
    char16_t* End() const { return chars_ + size_; }

  private:
    char16_t own_[160];
    char16_t* chars_;
    qsizetype size_ = 0;
};

// The decimal separator, when it is short enough for Text; longer ones go through QString.
bool FitsText(const QString& point) { return point.size() <= 64; }

// A number that is, to the double's precision, a whole count of 10^-8 from 10^-5 up to
// 10^(significant - 8): rounded to `significant` digits it is that count of 10^-8 exactly, as the
// double lies nearer to it than a quarter of a step of its last digit. Zero when it is not one.
uint64_t HundredMillionths(double magnitude, int significant) {
    const double scaled = magnitude * 1e8;
    if (!(scaled < static_cast<double>(kPowersOfTen[significant]))) return 0;
    const auto count = static_cast<uint64_t>(scaled);
    return count >= 1000 && static_cast<double>(count) == scaled ? count : 0;
}

// Such a count of 10^-8 in plain form, without the fraction's trailing zeros.
void WriteHundredMillionths(Text& text, uint64_t count, const QString& point) {
    constexpr uint64_t kPerUnit = 100000000;
    text.Number(count / kPerUnit);
    const uint64_t fraction = count % kPerUnit;
    if (fraction == 0) return;
    text.Add(point);
    text.Fraction(fraction, 8);
}

// A number with a given count of significant digits, written in plain form, or in exponent form
// ("1E+20", "1.5E-07") from 10^upperExponent upwards and below 1E-5, as VBScript writes it.
void WriteSignificant(Text& text, double value, int significant, int upperExponent, const QString& point) {
    if (std::signbit(value)) text.Add('-');
    const double magnitude = std::fabs(value);
    if (const uint64_t count = HundredMillionths(magnitude, significant)) {
        WriteHundredMillionths(text, count, point);
        return;
    }
    // Whole numbers below 10^upperExponent (so of no more digits than `significant`): as they are.
    if (upperExponent <= significant && magnitude < static_cast<double>(kPowersOfTen[upperExponent]) &&
        magnitude == std::trunc(magnitude)) {
        text.Number(static_cast<uint64_t>(magnitude));
        return;
    }
    Digits d;
    RoundedDigits(magnitude, significant, d);
    const char* digit = d.digit;
    if (d.exponent >= upperExponent || d.exponent < -5) {
        text.Add(digit[0]);
        if (d.count > 1) {
            text.Add(point);
            text.Add(digit + 1, digit + d.count);
        }
        text.Add('E');
        text.Add(d.exponent < 0 ? '-' : '+');
        const int exponent = std::abs(d.exponent);
        if (exponent < 10) text.Add('0');
        text.Number(static_cast<uint64_t>(exponent));
    } else if (d.exponent < 0) {
        text.Add('0');
        text.Add(point);
        text.Zeros(-d.exponent - 1);
        text.Add(digit, digit + d.count);
    } else {
        const int whole = d.exponent + 1;
        if (d.count <= whole) {
            text.Add(digit, digit + d.count);
            text.Zeros(whole - d.count);
        } else {
            text.Add(digit, digit + whole);
            text.Add(point);
            text.Add(digit + whole, digit + d.count);
        }
    }
}

QString WithPoint(QString text, const QString& point) { return text.replace(QLatin1Char('.'), point); }

// Zero, and the numbers VBScript does not write itself, which are written as their own texts.
bool IsSpecial(double value) { return value == 0 || !std::isfinite(value); }

QString SpecialText(double value) { return value == 0 ? QStringLiteral("0") : QString::number(value); }

// The text of a number written in `text`, or nothing written and the text returned whole where
// the decimal separator is too long for it (or the number is zero or not finite).
std::optional<QString> SignificantText(Text& text, double value, int significant, int upperExponent) {
    if (IsSpecial(value)) return SpecialText(value);
    const QString& point = CurrentDecimalPoint();
    if (!FitsText(point)) {
        Text dotted;
        WriteSignificant(dotted, value, significant, upperExponent, QStringLiteral("."));
        return WithPoint(dotted.ToString(), point);
    }
    WriteSignificant(text, value, significant, upperExponent, point);
    return std::nullopt;
}

QString SignificantText(double value, int significant, int upperExponent) {
    Text text;
    if (std::optional<QString> whole = SignificantText(text, value, significant, upperExponent))
        return *whole;
    return text.ToString();
}

// An amount's magnitude in whole units and ten-thousandths: (1234, 5000) for -1234.5.
struct CurrencyParts {
    uint64_t whole;
    unsigned fraction;
};

CurrencyParts PartsOf(Currency amount) {
    const int64_t units = amount.Units();
    const uint64_t magnitude = units < 0 ? 0 - static_cast<uint64_t>(units) : static_cast<uint64_t>(units);
    return {magnitude / Currency::Scale, static_cast<unsigned>(magnitude % Currency::Scale)};
}

void WriteCurrency(Text& text, Currency amount, const QString& point) {
    const auto [whole, fraction] = PartsOf(amount);
    if (amount.Units() < 0) text.Add('-');
    text.Number(whole);
    if (fraction != 0) {
        text.Add(point);
        text.Fraction(fraction, 4);
    }
}

void WriteMask(Text& text, Currency rounded, const QString& point, bool groupBlank) {
    const auto [whole, fraction] = PartsOf(rounded);
    if (rounded.Units() < 0) text.Add('-');
    // "### ###": the last three digits after the blank, everything before it in front; a whole
    // part of 0 writes no digit, as '#' writes none of its own.
    char digits[24];
    const char* end = whole == 0 ? digits : std::to_chars(digits, digits + sizeof digits, whole).ptr;
    const char* split = end - digits > 3 ? end - 3 : digits;
    text.Add(digits, split);
    if (groupBlank) text.Add(' ');
    text.Add(split, end);
    text.Add(point);
    text.Places(fraction / 100, 2);
}

// The text of an amount written in `text` by `write`, with the locale's decimal separator.
template <class Write>
void WriteWithPoint(Text& text, QString& out, Write write) {
    const QString& point = CurrentDecimalPoint();
    if (FitsText(point)) {
        write(text, point);
        text.AppendTo(out);
    } else {
        Text dotted;
        write(dotted, QStringLiteral("."));
        out += WithPoint(dotted.ToString(), point);
    }
}

}  // namespace

QString NumberToText(double value) { return SignificantText(value, 15, 15); }

QString NumberToText(Currency amount) {
    QString text;
    AppendNumberText(text, amount);
    return text;
}

qsizetype NumberTextRoom() { return kMostNumberCharacters + CurrentDecimalPoint().size(); }

// Written whole with the separator in place: the text that the dotted form with each '.' replaced gives.
char16_t* WriteNumberText(char16_t* out, double value) {
    Text text(out);
    if (IsSpecial(value))
        text.Add(SpecialText(value));
    else
        WriteSignificant(text, value, 15, 15, CurrentDecimalPoint());
    return text.End();
}

char16_t* WriteNumberText(char16_t* out, Currency amount) {
    Text text(out);
    WriteCurrency(text, amount, CurrentDecimalPoint());
    return text.End();
}

namespace {
// A number text written at the end of `text`, in room made for it and then cut to its length.
template <class Number>
void AppendWritten(QString& text, Number number) {
    const qsizetype at = text.size();
    text.resize(at + NumberTextRoom());
    char16_t* const begin = reinterpret_cast<char16_t*>(text.data());
    text.resize(WriteNumberText(begin + at, number) - begin);
}
}  // namespace

void AppendNumberText(QString& text, double value) { AppendWritten(text, value); }

void AppendNumberText(QString& text, Currency amount) { AppendWritten(text, amount); }

void AppendCStr(QString& text, const Variant& v) {
    if (v.Type() == VarType::Double)
        AppendNumberText(text, v.AsDouble());
    else if (v.Type() == VarType::Currency)
        AppendNumberText(text, v.AsCurrency());
    else
        text += CStr(v);
}

QString CStr(const Variant& v) {
    switch (v.Type()) {
        case VarType::Empty:
            return {};
        case VarType::Null:
            Raise(ErrInvalidUseOfNull);
        case VarType::Boolean:
            return v.AsBool() ? QStringLiteral("True") : QStringLiteral("False");
        case VarType::Integer:
            return QString::number(v.AsInteger());
        case VarType::Long:
            return QString::number(v.AsLong());
        case VarType::Byte:
            return QString::number(v.AsByte());
        case VarType::Single:
            return SignificantText(v.AsSingle(), 7, 7);
        case VarType::Double:
            return NumberToText(v.AsDouble());
        case VarType::Currency:
            return NumberToText(v.AsCurrency());
        case VarType::Date:
            return DateToText(v.AsDate());
        case VarType::String:
            return v.AsString();
        case VarType::Error:
            return QStringLiteral("Error %1").arg(v.AsError().code);
        default:
            Raise(ErrTypeMismatch);
    }
}

QString FormatMask(Currency amount) { return FormatMask(amount, QStringLiteral("### ###.00")); }

QString FormatMask(Currency amount, const QString& mask) {
    const bool groupBlank = mask == u"### ###.00";
    if (!groupBlank && mask != u"###.00") Raise(ErrInvalidProcedureCall);
    QString text;
    Text digits;
    const Currency rounded = amount.Rounded(2);
    WriteWithPoint(digits, text, [rounded, groupBlank](Text& t, const QString& point) {
        WriteMask(t, rounded, point, groupBlank);
    });
    return text;
}

void AppendFormatMask(QString& text, Currency amount) {
    Text digits;
    const Currency rounded = amount.Rounded(2);
    WriteWithPoint(digits, text,
                   [rounded](Text& t, const QString& point) { WriteMask(t, rounded, point, true); });
}

}  // namespace vb
