#include "runtime/Conversions.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "runtime/DecimalDigits.h"
#include "runtime/LocaleText.h"
#include "runtime/VbError.h"

namespace vb {
namespace {

// The conversions' locale and its decimal separator, read once when the locale is set.
struct LocaleState {
    std::optional<QLocale> locale;
    QString decimalPoint;

    void Set(const QLocale& l) {
        locale = l;
        decimalPoint = l.decimalPoint();
    }
};

// Set up before any code runs (no guard on each use): every number text reads it.
constinit LocaleState gLocaleState;

LocaleState& LocaleSlot() { return gLocaleState; }

[[noreturn]] void Mismatch() { Raise(ErrTypeMismatch); }

// "&H1F" / "&O17": a 16-bit value when it fits four hex (six octal) digits, as VBScript reads them.
std::optional<double> ParseRadix(QStringView text) {
    const QChar radix = text[1].toUpper();
    if (radix != QLatin1Char('H') && radix != QLatin1Char('O')) return std::nullopt;
    const bool hex = radix == QLatin1Char('H');
    const int base = hex ? 16 : 8;
    const QStringView digits = text.mid(2);
    if (digits.isEmpty() || digits.size() > (hex ? 8 : 11)) return std::nullopt;
    bool ok = false;
    const qulonglong value = digits.toULongLong(&ok, base);
    if (!ok || value > 0xFFFFFFFFull) return std::nullopt;
    if (value <= 0xFFFF && digits.size() <= (hex ? 4 : 6))
        return static_cast<double>(static_cast<int16_t>(value));
    return static_cast<double>(static_cast<int32_t>(static_cast<uint32_t>(value)));
}

// Copies a number written by the locale's rules into the plain form that from_chars reads
// ("-1234.5e3"): sign, digits with group separators, decimal separator, digits, exponent.
class PlainNumber {
  public:
    explicit PlainNumber(QStringView text) : text_(text) {}

    std::optional<double> Read(const QString& decimal, const QString& group) {
        Sign();
        int digits = Digits(group);
        if (!decimal.isEmpty() && Next(decimal)) {
            plain_ += '.';
            digits += Digits({});
        }
        if (digits == 0) return std::nullopt;
        if (Next(u"E") || Next(u"e") || Next(u"D") || Next(u"d")) {
            plain_ += 'e';
            Sign();
            if (Digits({}) == 0) return std::nullopt;
        }
        if (at_ != text_.size()) return std::nullopt;
        double value = 0;
        const char* first = plain_.data() + (plain_[0] == '+' ? 1 : 0);
        const auto [end, ec] = std::from_chars(first, plain_.data() + plain_.size(), value);
        if (ec != std::errc() || end != plain_.data() + plain_.size()) return std::nullopt;
        return value;
    }

  private:
    // Consumes `s` when the text continues with it.
    bool Next(QStringView s) {
        if (!text_.mid(at_).startsWith(s)) return false;
        at_ += s.size();
        return true;
    }
    void Sign() {
        if (Next(u"+"))
            plain_ += '+';
        else if (Next(u"-"))
            plain_ += '-';
    }
    // Copies a run of digits, group separators allowed after the first; returns the digits' count.
    int Digits(const QString& group) {
        int count = 0;
        while (at_ < text_.size()) {
            if (text_[at_].isDigit()) {
                plain_ += static_cast<char>('0' + text_[at_++].digitValue());
                ++count;
            } else if (count == 0 || group.isEmpty() || !Next(group)) {
                break;
            }
        }
        return count;
    }

    QStringView text_;
    qsizetype at_ = 0;
    std::string plain_;
};

template <class Int>
Int ToInteger(const Variant& v) {
    double rounded = 0;
    if (v.Type() == VarType::Currency) {
        rounded = static_cast<double>(v.AsCurrency().Rounded(0).Units() / Currency::Scale);
    } else {
        rounded = std::nearbyint(CDbl(v));  // the default rounding mode takes halves to even
    }
    if (!(rounded >= std::numeric_limits<Int>::min() && rounded <= std::numeric_limits<Int>::max()))
        Raise(ErrOverflow);
    return static_cast<Int>(rounded);
}

}  // namespace

const QLocale& CurrentLocale() {
    auto& slot = LocaleSlot();
    if (!slot.locale) slot.Set(QLocale::system());
    return *slot.locale;
}

const QString& CurrentDecimalPoint() {
    auto& slot = LocaleSlot();
    if (!slot.locale) slot.Set(QLocale::system());
    return slot.decimalPoint;
}

void SetCurrentLocale(const QLocale& locale) { LocaleSlot().Set(locale); }

std::optional<double> ParseNumber(QStringView text) {
    text = text.trimmed();
    if (text.size() > 2 && text[0] == QLatin1Char('&')) return ParseRadix(text);
    return PlainNumber(text).Read(CurrentDecimalPoint(), CurrentLocale().groupSeparator());
}

double CDbl(const Variant& v) {
    switch (v.Type()) {
        case VarType::Empty:
            return 0;
        case VarType::Null:
            Raise(ErrInvalidUseOfNull);
        case VarType::Boolean:
            return v.AsBool() ? -1 : 0;
        case VarType::Integer:
            return v.AsInteger();
        case VarType::Long:
            return v.AsLong();
        case VarType::Byte:
            return v.AsByte();
        case VarType::Single:
            return v.AsSingle();
        case VarType::Double:
            return v.AsDouble();
        case VarType::Currency:
            return v.AsCurrency().ToDouble();
        case VarType::Date:
            return v.AsDate().serial;
        case VarType::String: {
            const auto number = ParseNumber(v.AsString());
            if (!number) Mismatch();
            return *number;
        }
        default:
            Mismatch();
    }
}

float CSng(const Variant& v) {
    const double value = CDbl(v);
    if (std::isfinite(value) && std::fabs(value) > std::numeric_limits<float>::max()) Raise(ErrOverflow);
    return static_cast<float>(value);
}

int32_t CLng(const Variant& v) { return ToInteger<int32_t>(v); }
int16_t CInt(const Variant& v) { return ToInteger<int16_t>(v); }
// True is the byte 255 (its 16 bits of -1 cut to 8), as OLE Automation converts it.
uint8_t CByte(const Variant& v) {
    if (v.Type() == VarType::Boolean) return v.AsBool() ? 255 : 0;
    return ToInteger<uint8_t>(v);
}

bool CBool(const Variant& v) {
    switch (v.Type()) {
        case VarType::Boolean:
            return v.AsBool();
        case VarType::Currency:
            return v.AsCurrency().Units() != 0;
        case VarType::String: {
            // "True" and "False", bare or in the #True# form that Write gives a Boolean.
            const QString trimmed = v.AsString().trimmed();
            QStringView text(trimmed);
            if (text.size() > 2 && text.startsWith(u'#') && text.endsWith(u'#'))
                text = text.mid(1, text.size() - 2);
            if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) return true;
            if (text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) return false;
            return CDbl(v) != 0;
        }
        default:
            return CDbl(v) != 0;
    }
}

Currency CCur(const Variant& v) {
    switch (v.Type()) {
        case VarType::Currency:
            return v.AsCurrency();
        case VarType::Boolean:
            return Currency::FromInteger(v.AsBool() ? -1 : 0);
        case VarType::Integer:
            return Currency::FromInteger(v.AsInteger());
        case VarType::Long:
            return Currency::FromInteger(v.AsLong());
        case VarType::Byte:
            return Currency::FromInteger(v.AsByte());
        case VarType::Single: {
            // A Single is read by its own shortest decimal form: CCur(CSng(0.1)) is 0.1.
            int64_t units = 0;
            if (!std::isfinite(v.AsSingle()) || !DecimalDigits::ScaledInteger(v.AsSingle(), 4, units))
                Raise(ErrOverflow);
            return Currency::FromUnits(units);
        }
        default:
            return Currency::FromDouble(CDbl(v));
    }
}

bool IsNumeric(const Variant& v) {
    switch (v.Type()) {
        case VarType::Empty:
            return true;
        case VarType::String:
            return ParseNumber(v.AsString()).has_value();
        default:
            return v.IsNumericKind();
    }
}

double RoundHalfEven(double value, int decimals) {
    if (decimals < 0) Raise(ErrInvalidProcedureCall);
    if (!std::isfinite(value)) return value;
    // A whole count of 10^-decimals below 2^53 divided back, rounded once: the double that the
    // rounded digits read as.
    static constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8, 1e9,
                                              1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18};
    constexpr int64_t kExactBelow = int64_t{1} << 53;
    int64_t scaled = 0;
    if (decimals <= 18 && DecimalDigits::ScaledInteger(value, decimals, scaled) && scaled < kExactBelow &&
        scaled > -kExactBelow)
        return static_cast<double>(scaled) / kPowersOfTen[decimals];
    return DecimalDigits::Of(value).RoundedAt(decimals).ToDouble();
}

}  // namespace vb
