#include "runtime/Currency.h"

#include <cmath>
#include <limits>

#include "runtime/DecimalDigits.h"
#include "runtime/VbError.h"

namespace vb {
namespace {

// Quotient of an exact value by a power-of-ten divisor, halves to even.
__int128 DivideHalfEven(__int128 value, __int128 divisor) {
    __int128 quotient = value / divisor;
    __int128 remainder = value % divisor;
    const __int128 twice = (remainder < 0 ? -remainder : remainder) * 2;
    if (twice > divisor || (twice == divisor && quotient % 2 != 0)) quotient += value < 0 ? -1 : 1;
    return quotient;
}

// A double in ten-thousandths, halves to even; false where it is not finite or does not fit.
bool UnitsOf(double value, int64_t& units) {
    return std::isfinite(value) && DecimalDigits::ScaledInteger(value, 4, units);
}

Currency Checked(__int128 units) {
    if (units > std::numeric_limits<int64_t>::max() || units < std::numeric_limits<int64_t>::min())
        Raise(ErrOverflow);
    return Currency::FromUnits(static_cast<int64_t>(units));
}

}  // namespace

Currency Currency::FromDouble(double value) {
    int64_t units = 0;
    if (!UnitsOf(value, units)) Raise(ErrOverflow);
    return FromUnits(units);
}

std::optional<Currency> Currency::FromDoubleInRange(double value) {
    int64_t units = 0;
    if (!UnitsOf(value, units)) return std::nullopt;
    return FromUnits(units);
}

Currency Currency::FromInteger(int64_t value) {
    int64_t units = 0;
    if (__builtin_mul_overflow(value, Scale, &units)) Raise(ErrOverflow);
    return FromUnits(units);
}

Currency Currency::Rounded(int decimals) const {
    if (decimals < 0 || decimals > 4) Raise(ErrInvalidProcedureCall);
    static constexpr int64_t kDivisors[] = {10000, 1000, 100, 10, 1};
    const int64_t divisor = kDivisors[decimals];
    // In 64 bits: the quotient and remainder cannot overflow; only the product back can.
    int64_t quotient = units_ / divisor;
    const int64_t remainder = units_ % divisor;
    const int64_t twice = (remainder < 0 ? -remainder : remainder) * 2;
    if (twice > divisor || (twice == divisor && quotient % 2 != 0)) quotient += units_ < 0 ? -1 : 1;
    int64_t units = 0;
    if (__builtin_mul_overflow(quotient, divisor, &units)) Raise(ErrOverflow);
    return FromUnits(units);
}

Currency operator+(Currency a, Currency b) { return Checked(static_cast<__int128>(a.units_) + b.units_); }

Currency operator-(Currency a, Currency b) { return Checked(static_cast<__int128>(a.units_) - b.units_); }

Currency operator*(Currency a, Currency b) {
    return Checked(DivideHalfEven(static_cast<__int128>(a.units_) * b.units_, Currency::Scale));
}

Currency Currency::operator-() const { return Checked(-static_cast<__int128>(units_)); }

}  // namespace vb
