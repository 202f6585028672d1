#pragma once
// Fixed-point money amount: a 64-bit count of ten-thousandths, as VB's Currency.
#include <QString>
#include <compare>
#include <cstdint>
#include <optional>

namespace vb {

class Currency {
  public:
    static constexpr int64_t Scale = 10000;

    constexpr Currency() = default;
    static constexpr Currency FromUnits(int64_t units) {
        Currency c;
        c.units_ = units;
        return c;
    }
    // Rounds halves to even at the fourth decimal; raises error 6 (overflow) outside the range.
    static Currency FromDouble(double value);
    // The same conversion, nothing where FromDouble raises.
    static std::optional<Currency> FromDoubleInRange(double value);
    static Currency FromInteger(int64_t value);  // error 6 when value * Scale overflows

    constexpr int64_t Units() const { return units_; }
    double ToDouble() const { return static_cast<double>(units_) / Scale; }

    // Rounded to the given number of decimals (0..4), halves to even: 12.345 -> 12.34, 12.355 -> 12.36.
    Currency Rounded(int decimals) const;

    // Arithmetic with overflow checks (error 6). A product is rounded back to four decimals, halves to even.
    friend Currency operator+(Currency a, Currency b);
    friend Currency operator-(Currency a, Currency b);
    friend Currency operator*(Currency a, Currency b);
    Currency operator-() const;
    Currency& operator+=(Currency other) { return *this = *this + other; }
    Currency& operator-=(Currency other) { return *this = *this - other; }

    friend constexpr auto operator<=>(Currency, Currency) = default;
    friend constexpr bool operator==(Currency, Currency) = default;

  private:
    int64_t units_ = 0;
};

}  // namespace vb
