// FormatNumber, FormatPercent and FormatCurrency (fixed decimals with the current locale's separators)
// and FormatDateTime.
#include <QRegularExpression>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "runtime/Conversions.h"
#include "runtime/VbError.h"
#include "script/Builtins_support.h"

namespace vbs::builtins {

using vb::Variant;

namespace {

constexpr int kDefaultDecimals = 2;

struct Fixed {
    std::string whole;     // at least one digit
    std::string fraction;  // exactly the decimals asked for
    bool IsZero() const {
        return whole.find_first_not_of('0') == std::string::npos &&
               fraction.find_first_not_of('0') == std::string::npos;
    }
};

// The value's 15 significant digits, rounded halves away from zero to the given decimals, as the
// regional number formatting does it on the text of the number.
Fixed ToFixed(double magnitude, int decimals) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.14e", magnitude);
    std::string digits(1, buffer[0]);
    digits.append(buffer + 2, 14);
    int point = std::atoi(std::strchr(buffer, 'e') + 1) + 1;  // digits before the decimal point
    if (point < 1) {
        digits.insert(0, static_cast<size_t>(1 - point), '0');
        point = 1;
    }
    const size_t keep = static_cast<size_t>(point + decimals);
    if (digits.size() <= keep) digits.resize(keep + 1, '0');
    const bool up = digits[keep] >= '5';
    digits.resize(keep);
    for (size_t i = keep; up && i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            break;
        }
        digits[i] = '0';
        if (i == 0) {
            digits.insert(0, 1, '1');
            ++point;
        }
    }
    std::string whole = digits.substr(0, static_cast<size_t>(point));
    whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size() - 1));
    return {whole, digits.substr(static_cast<size_t>(point))};
}

QString Grouped(const std::string& whole, const QString& separator) {
    QString text;
    for (size_t i = 0; i < whole.size(); ++i) {
        if (i > 0 && (whole.size() - i) % 3 == 0) text += separator;
        text += QLatin1Char(whole[i]);
    }
    return text;
}

// A Tristate argument: missing or vbUseDefault (-2) takes the default.
bool TristateArg(Args args, size_t index, bool byDefault) {
    if (IsMissing(args, index)) return byDefault;
    const int32_t value = LongArg(args[index]);
    return value == -2 ? byDefault : value != 0;
}

// The number without its sign, as the options ask, and whether it is negative once rounded.
struct Formatted {
    QString text;
    bool negative = false;
};

Formatted FormatUnsigned(double value, Args args) {
    // An infinity (a Double that overflowed, such as 1E307 as a percent) or NaN has no digits.
    if (!std::isfinite(value)) vb::Raise(vb::ErrOverflow);
    const int32_t decimals = IsMissing(args, 1) ? -1 : LongArg(args[1]);
    if (decimals < -1 || decimals > 255) InvalidCall();
    const bool leadingDigit = TristateArg(args, 2, true);
    const bool grouping = TristateArg(args, 4, true);
    const QLocale& locale = vb::CurrentLocale();
    const Fixed fixed = ToFixed(std::fabs(value), decimals == -1 ? kDefaultDecimals : decimals);
    Formatted formatted;
    if (!(fixed.whole == "0" && !leadingDigit && !fixed.fraction.empty()))
        formatted.text =
            grouping ? Grouped(fixed.whole, locale.groupSeparator()) : QString::fromStdString(fixed.whole);
    if (!fixed.fraction.empty())
        formatted.text += locale.decimalPoint() + QString::fromStdString(fixed.fraction);
    formatted.negative = value < 0 && !fixed.IsZero();
    return formatted;
}

// The Format functions take no Null: a type mismatch.
double AmountArg(const Variant& value) {
    if (value.IsNull()) vb::Raise(vb::ErrTypeMismatch);
    return vb::CDbl(value);
}

// A negative amount in parentheses or after the locale's minus sign. The option is read, and a Null
// refused, whatever the sign.
QString Signed(const Formatted& formatted, Args args) {
    const bool parentheses = TristateArg(args, 3, false);
    if (!formatted.negative) return formatted.text;
    if (parentheses) return QLatin1Char('(') + formatted.text + QLatin1Char(')');
    return vb::CurrentLocale().negativeSign() + formatted.text;
}

Variant FormatNumber(Args args) { return Variant(Signed(FormatUnsigned(AmountArg(args[0]), args), args)); }

Variant FormatPercent(Args args) {
    return Variant(Signed(FormatUnsigned(AmountArg(args[0]) * 100, args), args) + QLatin1Char('%'));
}

// The amount as FormatNumber writes it, with the locale's currency symbol on the side where the
// locale puts it.
// The amount between the texts that the locale writes before and after one unit of its currency
// ("$1", "R$\u00A01", "1\u00A0€"), so that the symbol keeps its side and its spacing.
Variant FormatCurrency(Args args) {
    const QLocale& locale = vb::CurrentLocale();
    const QString unit = locale.toCurrencyString(1.0, locale.currencySymbol(), 0);
    const qsizetype one = unit.indexOf(locale.toString(1));
    Formatted formatted = FormatUnsigned(AmountArg(args[0]), args);
    if (one < 0)
        formatted.text = locale.currencySymbol() + formatted.text;
    else
        formatted.text = unit.left(one) + formatted.text + unit.mid(one + 1);
    return Variant(Signed(formatted, args));
}

// FormatDateTime(date[, format]): 0 general, 1 long date, 2 short date, 3 long time, 4 hours and minutes.
Variant FormatDateTime(Args args) {
    if (args[0].IsNull()) vb::Raise(vb::ErrTypeMismatch);
    const vb::DateValue date = vb::CDate(args[0]);
    const int32_t format = IsMissing(args, 1) ? 0 : LongArg(args[1]);
    const QLocale& locale = vb::CurrentLocale();
    const QDateTime moment = vb::ToDateTime(date);
    static const QRegularExpression zone(QStringLiteral("\\s*t+"));
    switch (format) {
        case 0:
            return Variant(vb::DateToText(date));
        case 1:
            return Variant(locale.toString(moment.date(), QLocale::LongFormat));
        case 2:
            return Variant(vb::DateToText(vb::DateValue{std::trunc(date.serial)}));
        case 3:
            return Variant(locale.toString(moment.time(),
                                           locale.timeFormat(QLocale::LongFormat).remove(zone).trimmed()));
        case 4:
            return Variant(moment.time().toString(QStringLiteral("HH:mm")));
        default:
            InvalidCall();
    }
}

const BuiltinDef kFormat[] = {
    {"FormatNumber", 1, 5, FormatNumber},
    {"FormatPercent", 1, 5, FormatPercent},
    {"FormatCurrency", 1, 5, FormatCurrency},
    {"FormatDateTime", 1, 2, FormatDateTime},
};

}  // namespace

std::span<const BuiltinDef> FormatFunctions() { return kFormat; }

}  // namespace vbs::builtins
