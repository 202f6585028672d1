// FormatNumber and FormatPercent: fixed decimals with the current locale's separators.
#include "script/Builtins_support.h"

#include "runtime/Conversions.h"
#include "runtime/VbError.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace vbs::builtins {

using vb::Variant;

namespace {

constexpr int kDefaultDecimals = 2;

struct Fixed {
    std::string whole;     // at least one digit
    std::string fraction;  // exactly the decimals asked for
    bool IsZero() const { return whole.find_first_not_of('0') == std::string::npos &&
                                 fraction.find_first_not_of('0') == std::string::npos; }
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

QString FormatFixed(double value, Args args) {
    const int32_t decimals = IsMissing(args, 1) ? -1 : LongArg(args[1]);
    if (decimals < -1 || decimals > 255) InvalidCall();
    const bool leadingDigit = TristateArg(args, 2, true);
    const bool parentheses = TristateArg(args, 3, false);
    const bool grouping = TristateArg(args, 4, true);
    const QLocale& locale = vb::CurrentLocale();
    const Fixed fixed = ToFixed(std::fabs(value), decimals == -1 ? kDefaultDecimals : decimals);
    QString text;
    if (!(fixed.whole == "0" && !leadingDigit && !fixed.fraction.empty()))
        text = grouping ? Grouped(fixed.whole, locale.groupSeparator()) : QString::fromStdString(fixed.whole);
    if (!fixed.fraction.empty()) text += locale.decimalPoint() + QString::fromStdString(fixed.fraction);
    if (value >= 0 || fixed.IsZero()) return text;
    return parentheses ? QLatin1Char('(') + text + QLatin1Char(')') : locale.negativeSign() + text;
}

Variant FormatNumber(Args args) { return Variant(FormatFixed(vb::CDbl(args[0]), args)); }

Variant FormatPercent(Args args) { return Variant(FormatFixed(vb::CDbl(args[0]) * 100, args) + QLatin1Char('%')); }

const BuiltinDef kFormat[] = {
    {"FormatNumber", 1, 5, FormatNumber},
    {"FormatPercent", 1, 5, FormatPercent},
};

}  // namespace

std::span<const BuiltinDef> FormatFunctions() { return kFormat; }

}  // namespace vbs::builtins
