// Numbers written as text: CStr, the number texts and the display mask.
#include "runtime/Conversions.h"

#include "runtime/VbError.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <algorithm>

namespace vb {
namespace {

// A number with a given count of significant digits, written in plain form, or in exponent form
// ("1E+20", "1.5E-07") from 10^upperExponent upwards and below 1E-5, as VBScript writes it.
QString SignificantText(double value, int significant, int upperExponent) {
    if (value == 0 || !std::isfinite(value)) return value == 0 ? QStringLiteral("0") : QString::number(value);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%+.*e", significant - 1, value);
    // buffer: sign, digit, '.', digits, 'e', exponent
    const bool negative = buffer[0] == '-';
    QString digits = QString::fromLatin1(buffer + 1, 1);
    const char* e = std::strchr(buffer, 'e');
    digits += QString::fromLatin1(buffer + 3, static_cast<qsizetype>(e - (buffer + 3)));
    const int exponent = std::atoi(e + 1);
    while (digits.size() > 1 && digits.endsWith(QLatin1Char('0'))) digits.chop(1);
    const QString point = CurrentLocale().decimalPoint();
    QString text;
    if (exponent >= upperExponent || exponent < -5) {
        text = digits.left(1);
        if (digits.size() > 1) text += point + digits.mid(1);
        text += QStringLiteral("E%1%2").arg(exponent < 0 ? '-' : '+').arg(std::abs(exponent), 2, 10, QLatin1Char('0'));
    } else if (exponent < 0) {
        text = QStringLiteral("0") + point + QString(-exponent - 1, QLatin1Char('0')) + digits;
    } else {
        const qsizetype whole = exponent + 1;
        text = digits.left(whole).leftJustified(whole, QLatin1Char('0'));
        if (digits.size() > whole) text += point + digits.mid(whole);
    }
    return negative ? QStringLiteral("-") + text : text;
}

// The integer and fraction digits of an amount's magnitude: ("1234", "5000") for -1234.5.
std::pair<QString, QString> CurrencyDigits(Currency amount) {
    const __int128 units = amount.Units();
    const unsigned __int128 magnitude = static_cast<unsigned __int128>(units < 0 ? -units : units);
    const auto whole = static_cast<unsigned long long>(magnitude / Currency::Scale);
    const auto fraction = static_cast<unsigned long long>(magnitude % Currency::Scale);
    return {QString::number(whole), QStringLiteral("%1").arg(fraction, 4, 10, QLatin1Char('0'))};
}

}  // namespace

QString NumberToText(double value) { return SignificantText(value, 15, 15); }

QString NumberToText(Currency amount) {
    auto [whole, fraction] = CurrencyDigits(amount);
    while (fraction.endsWith(QLatin1Char('0'))) fraction.chop(1);
    QString text = amount.Units() < 0 ? QStringLiteral("-") + whole : whole;
    if (!fraction.isEmpty()) text += CurrentLocale().decimalPoint() + fraction;
    return text;
}

QString CStr(const Variant& v) {
    switch (v.Type()) {
    case VarType::Empty: return {};
    case VarType::Null: Raise(ErrInvalidUseOfNull);
    case VarType::Boolean: return v.AsBool() ? QStringLiteral("True") : QStringLiteral("False");
    case VarType::Integer: return QString::number(v.AsInteger());
    case VarType::Long: return QString::number(v.AsLong());
    case VarType::Byte: return QString::number(v.AsByte());
    case VarType::Single: return SignificantText(v.AsSingle(), 7, 7);
    case VarType::Double: return NumberToText(v.AsDouble());
    case VarType::Currency: return NumberToText(v.AsCurrency());
    case VarType::Date: return DateToText(v.AsDate());
    case VarType::String: return v.AsString();
    case VarType::Error: return QStringLiteral("Error %1").arg(v.AsError().code);
    default: Raise(ErrTypeMismatch);
    }
}

QString FormatMask(Currency amount) {
    const Currency rounded = amount.Rounded(2);
    auto [whole, fraction] = CurrencyDigits(rounded);
    if (whole == QLatin1String("0")) whole.clear();  // '#' writes no digit of its own
    // "### ###": the last three digits after the blank, everything before it in front.
    const qsizetype split = std::max<qsizetype>(0, whole.size() - 3);
    QString text = whole.left(split) + QLatin1Char(' ') + whole.mid(split);
    text += CurrentLocale().decimalPoint() + fraction.left(2);
    return rounded.Units() < 0 ? QStringLiteral("-") + text : text;
}

}  // namespace vb
