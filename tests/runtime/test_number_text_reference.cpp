// The number texts compared, over a large set of values, with the first implementation, kept here
// as the reference: a faster writer must not change a single character of what CStr writes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "LocaleGuard.h"
#include "runtime/Conversions.h"
#include "runtime/VbError.h"

using namespace vb;

namespace {

// --- The reference: the first implementation, as it was written. ---

QString ReferenceSignificantText(double value, int significant, int upperExponent) {
    if (value == 0 || !std::isfinite(value)) return value == 0 ? QStringLiteral("0") : QString::number(value);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%+.*e", significant - 1, value);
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
        text += QStringLiteral("E%1%2")
                    .arg(exponent < 0 ? '-' : '+')
                    .arg(std::abs(exponent), 2, 10, QLatin1Char('0'));
    } else if (exponent < 0) {
        text = QStringLiteral("0") + point + QString(-exponent - 1, QLatin1Char('0')) + digits;
    } else {
        const qsizetype whole = exponent + 1;
        text = digits.left(whole).leftJustified(whole, QLatin1Char('0'));
        if (digits.size() > whole) text += point + digits.mid(whole);
    }
    return negative ? QStringLiteral("-") + text : text;
}

// Currency::Rounded as first written, on 128 bits; the error number 6 when it overflows.
int64_t ReferenceRounded(int64_t units, int decimals, bool& overflow) {
    __int128 divisor = 1;
    for (int i = decimals; i < 4; ++i) divisor *= 10;
    const __int128 value = units;
    __int128 quotient = value / divisor;
    const __int128 remainder = value % divisor;
    const __int128 twice = (remainder < 0 ? -remainder : remainder) * 2;
    if (twice > divisor || (twice == divisor && quotient % 2 != 0)) quotient += value < 0 ? -1 : 1;
    const __int128 result = quotient * divisor;
    overflow = result > std::numeric_limits<int64_t>::max() || result < std::numeric_limits<int64_t>::min();
    return overflow ? 0 : static_cast<int64_t>(result);
}

std::pair<QString, QString> ReferenceCurrencyDigits(Currency amount) {
    const __int128 units = amount.Units();
    const unsigned __int128 magnitude = static_cast<unsigned __int128>(units < 0 ? -units : units);
    const auto whole = static_cast<unsigned long long>(magnitude / Currency::Scale);
    const auto fraction = static_cast<unsigned long long>(magnitude % Currency::Scale);
    return {QString::number(whole), QStringLiteral("%1").arg(fraction, 4, 10, QLatin1Char('0'))};
}

QString ReferenceCurrencyText(Currency amount) {
    auto [whole, fraction] = ReferenceCurrencyDigits(amount);
    while (fraction.endsWith(QLatin1Char('0'))) fraction.chop(1);
    QString text = amount.Units() < 0 ? QStringLiteral("-") + whole : whole;
    if (!fraction.isEmpty()) text += CurrentLocale().decimalPoint() + fraction;
    return text;
}

QString ReferenceFormatMask(Currency amount) {
    const Currency rounded = amount.Rounded(2);
    auto [whole, fraction] = ReferenceCurrencyDigits(rounded);
    if (whole == QLatin1String("0")) whole.clear();
    const qsizetype split = std::max<qsizetype>(0, whole.size() - 3);
    QString text = whole.left(split) + QLatin1Char(' ') + whole.mid(split);
    text += CurrentLocale().decimalPoint() + fraction.left(2);
    return rounded.Units() < 0 ? QStringLiteral("-") + text : text;
}

// --- The values. ---

void AddAround(std::vector<double>& values, double x, int steps) {
    double up = x, down = x;
    values.push_back(x);
    for (int i = 0; i < steps; ++i) {
        up = std::nextafter(up, std::numeric_limits<double>::infinity());
        down = std::nextafter(down, -std::numeric_limits<double>::infinity());
        values.push_back(up);
        values.push_back(down);
    }
}

std::vector<double> Doubles() {
    std::vector<double> v;
    for (int i = 0; i <= 3000; ++i) v.push_back(i);
    for (int i = 0; i <= 4000; ++i) v.push_back(i + 0.5);
    for (int i = 1; i <= 2000; ++i) {
        v.push_back(i / 4.0);
        v.push_back(i / 8.0);
        v.push_back(i / 10.0);
        v.push_back(i / 100.0);
        v.push_back(i / 1000.0);
        v.push_back(i / 3.0);
        v.push_back(i / 7.0);
        v.push_back(i * 0.01 * 1.23);
    }
    for (int e = -330; e <= 308; ++e) {
        const double p = std::pow(10.0, e);
        for (double m : {1.0, 1.5, 2.5, 9.9, 9.99999999999999, 9.999999999999995, 9.9999999999999995,
                         1.23456789012345, 1.234567890123456, 1.2345678901234567, 5.0, 0.5})
            v.push_back(m * p);
        v.push_back(std::strtod(("1e" + std::to_string(e)).c_str(), nullptr));
        v.push_back(std::strtod(("9.999999999999995e" + std::to_string(e)).c_str(), nullptr));
        v.push_back(std::strtod(("9.9999999999999949e" + std::to_string(e)).c_str(), nullptr));
        v.push_back(std::strtod(("9.9999999999999951e" + std::to_string(e)).c_str(), nullptr));
    }
    for (double x : {1e15, 1e14, 1e16, 1e-5, 1e-6, 1e-4, 999999999999999.5, 99999999999999.95,
                     0.0000099999999999999995, 0.000009999999999999995, 1e7, 1e6, 0.1, 0.3, 2.0 / 3})
        AddAround(v, x, 40);
    for (const char* t : {"123456789012345", "1234567890123456", "12345678901234567", "999999999999999",
                          "9999999999999999", "99999999999999999", "123456789012345.5", "12345678901234.55",
                          "0.123456789012345", "0.1234567890123455", "0.12345678901234549",
                          "0.12345678901234551", "4503599627370495.5", "9007199254740993"})
        AddAround(v, std::strtod(t, nullptr), 5);
    v.push_back(std::numeric_limits<double>::min());
    v.push_back(std::numeric_limits<double>::max());
    v.push_back(std::numeric_limits<double>::denorm_min());
    v.push_back(std::numeric_limits<double>::epsilon());
    v.push_back(std::numeric_limits<double>::infinity());
    v.push_back(std::numeric_limits<double>::quiet_NaN());
    v.push_back(-0.0);
    std::mt19937_64 random(20261219);
    for (int i = 0; i < 30000; ++i) {  // any bit pattern
        const uint64_t bits = random();
        double x;
        std::memcpy(&x, &bits, sizeof x);
        v.push_back(x);
    }
    for (int digits = 1; digits <= 18; ++digits) {  // integers and decimals of each length
        const uint64_t limit = static_cast<uint64_t>(std::pow(10.0, digits));
        for (int i = 0; i < 800; ++i) {
            const double n = static_cast<double>(random() % limit);
            v.push_back(n);
            v.push_back(n / std::pow(10.0, static_cast<double>(random() % 24)));
            v.push_back(n * std::pow(10.0, static_cast<double>(random() % 24)));
        }
    }
    for (int i = 0; i < 4000; ++i) {  // exact halves at the sixteenth digit: ties rounded to even
        const double n14 = static_cast<double>(100000000000000 + random() % 900000000000000);
        const double n13 = static_cast<double>(10000000000000 + random() % 90000000000000);
        const double n12 = static_cast<double>(1000000000000 + random() % 9000000000000);
        v.push_back(n14 + 0.5);
        v.push_back(std::floor(n14 / 10) + 0.25 + 0.5 * static_cast<double>(random() % 2));
        v.push_back(std::floor(n13 / 10) + 0.125 + 0.25 * static_cast<double>(random() % 4));
        v.push_back(n13 + 0.5);
        v.push_back(n12 + 0.25);
        v.push_back(std::ldexp(n14 + 0.5, -static_cast<int>(random() % 60)));
        v.push_back(
            std::ldexp(static_cast<double>(random() % 10000000) + 0.5, -static_cast<int>(random() % 40)));
    }
    std::uniform_real_distribution<double> price(0, 100000);
    for (int i = 0; i < 10000; ++i) {
        const double p = price(random);
        v.push_back(p);
        v.push_back(std::round(p * 100) / 100);
        v.push_back(p * 1.23);
    }
    const size_t count = v.size();
    for (size_t i = 0; i < count; ++i) v.push_back(-v[i]);
    return v;
}

std::vector<int64_t> CurrencyUnits() {
    std::vector<int64_t> u;
    for (int64_t i = -30000; i <= 30000; ++i) u.push_back(i);
    // Each power of ten that 64 bits hold, and its multiples that they hold too.
    constexpr int64_t kMost = std::numeric_limits<int64_t>::max();
    for (int64_t p = 1;; p *= 10) {
        for (int64_t d = -3; d <= 3; ++d) {
            u.push_back(p + d);
            u.push_back(-p + d);
            u.push_back(p * 9 + d);
            u.push_back(-(p * 9) + d);
        }
        u.push_back(p * 5);
        if (p <= kMost / 15) u.push_back(p * 15);
        u.push_back(-p * 5);
        if (p > kMost / 10) break;
    }
    for (int64_t d = 0; d < 100; ++d) {
        u.push_back(std::numeric_limits<int64_t>::max() - d);
        u.push_back(std::numeric_limits<int64_t>::min() + d);
    }
    std::mt19937_64 random(1219);
    for (int i = 0; i < 30000; ++i) {
        u.push_back(static_cast<int64_t>(random()));
        u.push_back(static_cast<int64_t>(random() % 100000000000) - 50000000000);
        u.push_back((static_cast<int64_t>(random() % 10000000000) - 5000000000) * 50);
        u.push_back((static_cast<int64_t>(random() % 10000000) - 5000000) * 100);
    }
    return u;
}

// A text, or the number of the error raised while making it.
template <class Make>
QString TextOrError(Make&& make) {
    try {
        return make();
    } catch (const Error& e) {
        return QStringLiteral("error %1").arg(e.Number());
    }
}

QString Show(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.17g", value);
    return QString::fromLatin1(buffer);
}

const QLocale kLocales[] = {LocaleGuard::English(), LocaleGuard::Portuguese()};

}  // namespace

TEST(NumberTextReference, DoublesAsTheReferenceWritesThem) {
    const std::vector<double> values = Doubles();
    for (const QLocale& locale : kLocales) {
        LocaleGuard guard(locale);
        int mismatches = 0;
        for (double value : values) {
            const QString expected = ReferenceSignificantText(value, 15, 15);
            if (NumberToText(value) != expected && ++mismatches <= 20)
                ADD_FAILURE() << qPrintable(Show(value)) << ": " << qPrintable(NumberToText(value))
                              << " instead of " << qPrintable(expected);
            if (mismatches == 0 && CStr(Variant(value)) != expected && ++mismatches <= 20)
                ADD_FAILURE() << "CStr " << qPrintable(Show(value));
        }
        EXPECT_EQ(mismatches, 0);
    }
}

TEST(NumberTextReference, SinglesAsTheReferenceWritesThem) {
    std::vector<float> values;
    for (double value : Doubles())
        if (!(std::fabs(value) > std::numeric_limits<float>::max()))
            values.push_back(static_cast<float>(value));
    std::mt19937 random(7);
    for (int i = 0; i < 30000; ++i) {
        const uint32_t bits = random();
        float x;
        std::memcpy(&x, &bits, sizeof x);
        values.push_back(x);
    }
    for (int i = 0; i < 4000; ++i) {  // exact halves at the eighth digit
        const float n = static_cast<float>(1000000 + random() % 9000000);
        values.push_back(n + 0.5f);
        values.push_back(std::ldexp(n + 0.5f, -static_cast<int>(random() % 30)));
        values.push_back(std::floor(n / 10) + 0.25f);
    }
    for (float x : {1234567.0f, 12345678.0f, 9999999.0f, 9999999.5f, 0.00001f, 0.0000099999f})
        for (int i = -20; i <= 20; ++i)
            values.push_back(std::nextafter(x, i < 0 ? 0.0f : 1e30f) * (i % 2 ? -1 : 1));
    for (const QLocale& locale : kLocales) {
        LocaleGuard guard(locale);
        int mismatches = 0;
        for (float value : values) {
            const QString expected = ReferenceSignificantText(value, 7, 7);
            const QString text = CStr(Variant(value));
            if (text != expected && ++mismatches <= 20)
                ADD_FAILURE() << qPrintable(Show(value)) << ": " << qPrintable(text) << " instead of "
                              << qPrintable(expected);
        }
        EXPECT_EQ(mismatches, 0);
    }
}

TEST(NumberTextReference, CurrencyAndMaskAsTheReferenceWritesThem) {
    const std::vector<int64_t> units = CurrencyUnits();
    for (const QLocale& locale : kLocales) {
        LocaleGuard guard(locale);
        int mismatches = 0;
        for (int64_t u : units) {
            const Currency amount = Currency::FromUnits(u);
            const QString text = NumberToText(amount);
            const QString expected = ReferenceCurrencyText(amount);
            if (text != expected && ++mismatches <= 20)
                ADD_FAILURE() << u << ": " << qPrintable(text) << " instead of " << qPrintable(expected);
            if (CStr(Variant(amount)) != expected && ++mismatches <= 20) ADD_FAILURE() << "CStr " << u;
            const QString mask = TextOrError([&] { return FormatMask(amount); });
            const QString expectedMask = TextOrError([&] { return ReferenceFormatMask(amount); });
            if (mask != expectedMask && ++mismatches <= 20)
                ADD_FAILURE() << u << ": mask " << qPrintable(mask) << " instead of "
                              << qPrintable(expectedMask);
        }
        EXPECT_EQ(mismatches, 0);
    }
}

TEST(NumberTextReference, FollowsAChangeOfLocale) {
    for (int round = 0; round < 3; ++round)
        for (const QLocale& locale : kLocales) {
            LocaleGuard guard(locale);
            for (double value : {12.5, -1.5e-7, 0.001, 1e20, 1.25e20})
                EXPECT_EQ(NumberToText(value), ReferenceSignificantText(value, 15, 15));
            const Currency amount = Currency::FromUnits(-123456789);
            EXPECT_EQ(NumberToText(amount), ReferenceCurrencyText(amount));
            EXPECT_EQ(FormatMask(amount), ReferenceFormatMask(amount));
        }
}

TEST(NumberTextReference, CurrencyRoundedAsTheReferenceRoundsIt) {
    int mismatches = 0;
    for (int64_t u : CurrencyUnits())
        for (int decimals = 0; decimals <= 4; ++decimals) {
            bool overflow = false;
            const int64_t expected = ReferenceRounded(u, decimals, overflow);
            int64_t rounded = 0;
            int error = 0;
            try {
                rounded = Currency::FromUnits(u).Rounded(decimals).Units();
            } catch (const Error& e) {
                error = e.Number();
            }
            if ((overflow ? error != 6 : error != 0 || rounded != expected) && ++mismatches <= 20)
                ADD_FAILURE() << u << " at " << decimals << ": " << rounded << " (error " << error
                              << ") instead of " << expected;
        }
    EXPECT_EQ(mismatches, 0);
}
