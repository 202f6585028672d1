// Rounding a double at a number of decimals straight from the double, against the same rounding
// done on its shortest digits: exact halves of every scale and the doubles next to them, values
// on both sides of where the direct way gives up, money as a build sums it, and random values.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "runtime/Conversions.h"
#include "runtime/Currency.h"
#include "runtime/DecimalDigits.h"
#include "support/RaisedError.h"

using vb::DecimalDigits;

namespace {

double PowerOfTen(int n) { return std::pow(10.0, static_cast<double>(n)); }

void AddWithNeighbours(std::vector<double>& values, double x) {
    values.push_back(x);
    values.push_back(std::nextafter(x, std::numeric_limits<double>::infinity()));
    values.push_back(std::nextafter(x, -std::numeric_limits<double>::infinity()));
}

std::vector<double> Values() {
    std::vector<double> v = {0,       0.5,     1.5,    2.5,    0.125,  0.00005, 0.00015,        0.00025,
                             1.00005, 2.00015, 12.345, 1e-300, 5e-324, 1e12,    999999999999.5, 1e12 - 0.5,
                             9.2e18,  9.3e18,  1e300};
    std::mt19937_64 random(7);
    // Exact halves of the last kept decimal, at each scale and magnitude, and their neighbours.
    for (int scale = 0; scale <= 18; ++scale) {
        for (int digits = 1; digits <= 16; ++digits) {
            for (int i = 0; i < 6; ++i) {
                const auto n = static_cast<int64_t>(random() % static_cast<uint64_t>(PowerOfTen(digits)));
                AddWithNeighbours(v, static_cast<double>(2 * n + 1) / (2 * PowerOfTen(scale)));
                AddWithNeighbours(v, static_cast<double>(n) / PowerOfTen(scale));
                // A hair off the half: a digit beyond it, above and below.
                AddWithNeighbours(v, (static_cast<double>(n) + 0.5000001) / PowerOfTen(scale));
                AddWithNeighbours(v, (static_cast<double>(n) + 0.4999999) / PowerOfTen(scale));
                AddWithNeighbours(v, (static_cast<double>(n) + 0.51) / PowerOfTen(scale));
            }
        }
    }
    // Line totals as a build sums them: quantities times unit costs, added in double precision.
    std::uniform_real_distribution<double> cost(0.01, 500), quantity(0, 40);
    double total = 0;
    for (int i = 0; i < 4000; ++i) {
        const double q = std::round(quantity(random) * 1000) / 1000;
        const double c = i % 2 == 0 ? std::round(cost(random) * 10000) / 10000 : cost(random);
        total = total + q * c;
        v.push_back(q * c);
        v.push_back(total);
        v.push_back(std::round(total * 10000) / 10000 + 0.00005);
    }
    for (int i = 0; i < 4000; ++i) {  // any bit pattern of a finite double
        const double x = std::bit_cast<double>(random());
        if (std::isfinite(x)) v.push_back(x);
    }
    const size_t count = v.size();
    for (size_t i = 0; i < count; ++i) v.push_back(-v[i]);
    return v;
}

}  // namespace

TEST(RoundingFromDouble, ScaledIntegerIsThatOfTheShortestDigits) {
    const std::vector<double> values = Values();
    for (int scale = 0; scale <= 18; ++scale) {
        for (const double value : values) {
            int64_t direct = -1, viaDigits = -1;
            const bool fits = DecimalDigits::ScaledInteger(value, scale, direct);
            ASSERT_EQ(fits, DecimalDigits::Of(value).ScaledInteger(scale, viaDigits))
                << value << " " << scale;
            if (fits) {
                ASSERT_EQ(direct, viaDigits) << value << " " << scale;
            }
        }
    }
}

TEST(RoundingFromDouble, RoundHalfEvenIsTheRoundedDigitsReadBack) {
    const std::vector<double> values = Values();
    for (int decimals = 0; decimals <= 20; ++decimals) {
        for (const double value : values) {
            const double expected = DecimalDigits::Of(value).RoundedAt(decimals).ToDouble();
            ASSERT_EQ(std::bit_cast<uint64_t>(vb::RoundHalfEven(value, decimals)),
                      std::bit_cast<uint64_t>(expected))
                << value << " " << decimals;
        }
    }
}

TEST(RoundingFromDouble, CurrencyOfTiesNearTiesAndOutOfRange) {
    const struct {
        double value;
        int64_t units;
    } cases[] = {
        {0.00005, 0},        {0.00015, 2},
        {-0.00015, -2},      {0.000050000000000001, 1},
        {1.23455, 12346},    {1.23465, 12346},
        {-1.23465, -12346},  {99999999.99995, 1000000000000},
        {4.1 * 5.5, 225500}, {22.60125 * 7.5, 1695094},
        {0.1 + 0.2, 3000},   {-0.0, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(vb::Currency::FromDouble(c.value).Units(), c.units) << c.value;
    for (const double bad :
         {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
          -std::numeric_limits<double>::infinity(), 9.3e14, -9.3e14, 1e300}) {
        EXPECT_EQ(RaisedNumber([bad] { vb::Currency::FromDouble(bad); }), vb::ErrOverflow) << bad;
    }
}
