// Number texts: ns per call of NumberToText(double), NumberToText(Currency) and FormatMask over
// values like those of a price table's build log. Run by hand; not a test.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include "runtime/Conversions.h"

namespace {

template <class Value, class Make>
void Measure(const char* name, const std::vector<Value>& values, Make&& make) {
    size_t total = 0;
    for (const Value& v : values) total += static_cast<size_t>(make(v).size());  // warm up
    const int rounds = 20;
    const auto start = std::chrono::steady_clock::now();
    for (int r = 0; r < rounds; ++r)
        for (const Value& v : values) total += static_cast<size_t>(make(v).size());
    const auto elapsed =
        std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
    std::printf("%-28s %8.1f ns/call  (%zu)\n", name, elapsed / (rounds * static_cast<double>(values.size())),
                total);
}

}  // namespace

int main(int argc, char** argv) {
    const int count = argc > 1 ? std::atoi(argv[1]) : 100000;
    vb::SetCurrentLocale(QLocale(QLocale::Portuguese, QLocale::Portugal));
    std::mt19937_64 random(42);
    std::uniform_real_distribution<double> price(1, 5000);
    std::vector<double> prices, sizes, any;
    std::vector<vb::Currency> amounts;
    for (int i = 0; i < count; ++i) {
        const double p = price(random);
        prices.push_back(static_cast<double>(std::llround(p * 100)) / 100);
        sizes.push_back(static_cast<double>(600 + 10 * (random() % 100)));
        any.push_back(p * 1.23);
        amounts.push_back(vb::Currency::FromUnits(std::llround(p * 1.23 * 10000)));
    }
    Measure("NumberToText(price 2 dec)", prices, [](double v) { return vb::NumberToText(v); });
    Measure("NumberToText(integer size)", sizes, [](double v) { return vb::NumberToText(v); });
    Measure("NumberToText(15 digits)", any, [](double v) { return vb::NumberToText(v); });
    Measure("NumberToText(Currency)", amounts, [](vb::Currency v) { return vb::NumberToText(v); });
    Measure("FormatMask", amounts, [](vb::Currency v) { return vb::FormatMask(v); });
    return 0;
}
