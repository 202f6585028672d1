// Numbers of a few decimals, as a build log is full of, written as the digits that printf rounds
// to 15 (a Single: 7) significant digits give them: decimals of up to eight places and their
// neighbouring doubles, the limits of the plain form, products and sums of such numbers, in
// locales whose decimal separator is a dot, a comma and a character beyond ASCII.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "LocaleGuard.h"
#include "runtime/Conversions.h"

using namespace vb;

namespace {

// A finite number rounded by printf to `significant` digits, in VBScript's plain or exponent form.
QString PrintfText(double value, int significant) {
    if (value == 0) return QStringLiteral("0");  // either sign
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*e", significant - 1, std::fabs(value));
    QString digits = QString::fromLatin1(buffer, 1) + QString::fromLatin1(buffer + 2, significant - 1);
    while (digits.size() > 1 && digits.endsWith(QLatin1Char('0'))) digits.chop(1);
    const int exponent = std::atoi(std::strchr(buffer, 'e') + 1);
    const QString point = CurrentLocale().decimalPoint();
    QString text;
    if (exponent >= significant || exponent < -5) {
        text = digits.left(1) + (digits.size() > 1 ? point + digits.mid(1) : QString()) +
               QStringLiteral("E%1%2")
                   .arg(exponent < 0 ? '-' : '+')
                   .arg(std::abs(exponent), 2, 10, QLatin1Char('0'));
    } else if (exponent < 0) {
        text = QStringLiteral("0") + point + QString(-exponent - 1, QLatin1Char('0')) + digits;
    } else {
        text = digits.left(exponent + 1).leftJustified(exponent + 1, QLatin1Char('0'));
        if (digits.size() > exponent + 1) text += point + digits.mid(exponent + 1);
    }
    return std::signbit(value) ? QStringLiteral("-") + text : text;
}

void AddWithNeighbours(std::vector<double>& values, double x) {
    values.push_back(x);
    values.push_back(std::nextafter(x, std::numeric_limits<double>::infinity()));
    values.push_back(std::nextafter(x, -std::numeric_limits<double>::infinity()));
}

std::vector<double> Values() {
    std::vector<double> v;
    for (const char* text : {"0.00001",
                             "0.000010000001",
                             "0.0000099999999",
                             "0.00000999999999999999",
                             "0.00001234",
                             "0.0001",
                             "9999999",
                             "9999999.99999999",
                             "9999999.999999995",
                             "9999999.999999994",
                             "10000000",
                             "10000000.5",
                             "12345678.12345678",
                             "0.12345678",
                             "0.123456789",
                             "1.00000001",
                             "1.000000005",
                             "0.99999999",
                             "0.999999995",
                             "4.1",
                             "22.60125",
                             "169.509375",
                             "2.255",
                             "0.3",
                             "0.7",
                             "1e-8",
                             "5e-9",
                             "99999999999999.9",
                             "999999.999999999"})
        AddWithNeighbours(v, std::strtod(text, nullptr));
    std::mt19937_64 random(11);
    for (int places = 0; places <= 9; ++places) {  // decimals of each length, from 1 to 15 digits
        for (int digits = 1; digits <= 15; ++digits) {
            const auto limit = static_cast<uint64_t>(std::pow(10.0, digits));
            for (int i = 0; i < 30; ++i)
                AddWithNeighbours(v, static_cast<double>(random() % limit) / std::pow(10.0, places));
        }
    }
    // Quantities times costs and their running sums, as an item line and a total write them.
    const double costs[] = {4.1, 22.60125, 2.255, 4.2025, 8.405, 2.1525, 0.37, 1234.5678, 1.0 / 3, 0.1};
    double sum = 0;
    for (int q = 1; q <= 400; ++q) {
        for (const double cost : costs) {
            const double quantity = q * 0.25;
            v.push_back(quantity * cost);
            sum += quantity * cost;
            v.push_back(sum);
        }
    }
    const size_t count = v.size();
    for (size_t i = 0; i < count; ++i) v.push_back(-v[i]);
    return v;
}

}  // namespace

TEST(NumberTextShortDecimals, DoublesAndSinglesAsPrintfRoundsThem) {
    const std::vector<double> values = Values();
    for (const QLocale& locale :
         {LocaleGuard::English(), LocaleGuard::Portuguese(), QLocale(QLocale::Arabic, QLocale::Egypt)}) {
        LocaleGuard guard(locale);
        int mismatches = 0;
        for (const double value : values) {
            const QString expected = PrintfText(value, 15);
            if (NumberToText(value) != expected && ++mismatches <= 20)
                ADD_FAILURE() << value << ": " << qPrintable(NumberToText(value)) << " instead of "
                              << qPrintable(expected);
            QString line = QStringLiteral("x ");
            AppendNumberText(line, value);
            if (line != QStringLiteral("x ") + expected && ++mismatches <= 20)
                ADD_FAILURE() << "appended " << value;
            const auto single = static_cast<float>(value);
            if (CStr(Variant(single)) != PrintfText(single, 7) && ++mismatches <= 20)
                ADD_FAILURE() << "Single " << single << ": " << qPrintable(CStr(Variant(single)));
        }
        EXPECT_EQ(mismatches, 0) << qPrintable(locale.name());
    }
}
