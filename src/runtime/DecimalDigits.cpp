#include "runtime/DecimalDigits.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace vb {
namespace {

void Normalize(DecimalDigits& d) {
    while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
    size_t leading = 0;
    while (leading + 1 < d.digits.size() && d.digits[leading] == '0') ++leading;
    d.digits.erase(0, leading);
    d.exponent -= static_cast<int>(leading);
    if (d.digits == "0") {
        d.negative = false;
        d.exponent = 0;
    }
}

template <class Floating>
DecimalDigits Split(Floating value) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    const std::string text(buffer, result.ptr);
    DecimalDigits d;
    d.digits.clear();
    size_t pos = 0;
    if (text[0] == '-') {
        d.negative = true;
        pos = 1;
    }
    const size_t e = text.find('e');
    for (size_t i = pos; i < e; ++i)
        if (text[i] != '.') d.digits += text[i];
    d.exponent = std::atoi(text.c_str() + e + 1) + 1;
    Normalize(d);
    return d;
}

// The shortest text's digits of a finite value, rounded at `scale` decimals halves to even, as
// a whole number of 10^-scale; false beyond 64 bits. Out of line, so that the direct way tried
// first needs no stack frame of its own.
template <class Floating>
[[gnu::noinline]] bool ScaledShortest(Floating value, int scale, int64_t& result) {
    char text[64];
    const char* const end = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific).ptr;
    const char* p = text;
    const bool negative = *p == '-';
    if (negative) ++p;
    char digit[32];
    int count = 0;
    for (; *p != 'e'; ++p)
        if (*p != '.') digit[count++] = *p;
    const bool negativeExponent = *++p == '-';
    int exponent = 0;
    std::from_chars(p + 1, end, exponent);
    // value = d0.d1d2... * 10^exponent: the digits that stay in front of the point once scaled.
    const int keep = (negativeExponent ? -exponent : exponent) + 1 + scale;
    result = 0;
    if (keep < 0) return true;
    if (keep > 19) return false;
    __int128 magnitude = 0;
    for (int i = 0; i < keep; ++i) magnitude = magnitude * 10 + (i < count ? digit[i] - '0' : 0);
    if (keep < count) {
        const char first = digit[keep];
        bool more = false;
        for (int i = keep + 1; i < count; ++i) more = more || digit[i] != '0';
        if (first > '5' || (first == '5' && (more || magnitude % 2 != 0))) ++magnitude;
    }
    const __int128 limit = static_cast<__int128>(std::numeric_limits<int64_t>::max()) + (negative ? 1 : 0);
    if (magnitude > limit) return false;
    result = static_cast<int64_t>(negative ? -magnitude : magnitude);
    return true;
}

constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8, 1e9,
                                   1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18};

// The scaled value rounded to a whole number straight from the double, for a scaled value below
// 10^12 (false, nothing decided, for larger ones). There the double times 10^scale is within
// 2^-12 of its shortest digits times 10^scale, so a scaled value further than 0.01 from a half
// rounds as they do. Nearer, the digits are compared with the half itself: a decimal of at most 14
// digits, which they are exactly when it reads back as this very double (no two decimals of 15
// digits read as the same double), and below or above which they are as the double is below or
// above the half read back.
bool RoundedFromDouble(double value, int scale, int64_t& result) {
    const double scaled = value * kPowersOfTen[scale];
    if (!(std::fabs(scaled) < 1e12)) return false;
    auto below = static_cast<int64_t>(scaled);  // toward zero, then down
    if (static_cast<double>(below) > scaled) --below;
    const double fraction = scaled - static_cast<double>(below);
    if (std::fabs(fraction - 0.5) > 0.01) {
        result = fraction > 0.5 ? below + 1 : below;
        return true;
    }
    const double half = static_cast<double>(2 * below + 1) / (2 * kPowersOfTen[scale]);
    const bool up = value > half || (value == half && (below & 1) != 0);
    result = up ? below + 1 : below;
    return true;
}

}  // namespace

bool DecimalDigits::ScaledInteger(double value, int scale, int64_t& result) {
    return RoundedFromDouble(value, scale, result) || ScaledShortest(value, scale, result);
}
bool DecimalDigits::ScaledInteger(float value, int scale, int64_t& result) {
    return ScaledShortest(value, scale, result);
}

DecimalDigits DecimalDigits::Of(double value) { return Split(value); }
DecimalDigits DecimalDigits::Of(float value) { return Split(value); }

DecimalDigits DecimalDigits::RoundedAt(int decimals) const {
    const int keep = exponent + decimals;  // digits that stay
    if (keep >= static_cast<int>(digits.size())) return *this;
    DecimalDigits r;
    if (keep < 0) return r;
    r.negative = negative;
    r.exponent = exponent;
    r.digits = "0" + digits.substr(0, static_cast<size_t>(keep));  // a spare digit for the carry
    ++r.exponent;
    const char first = digits[static_cast<size_t>(keep)];
    const bool more = digits.size() > static_cast<size_t>(keep) + 1;
    const bool odd = (r.digits.back() - '0') % 2 != 0;
    if (first > '5' || (first == '5' && (more || odd))) {
        size_t i = r.digits.size() - 1;
        while (r.digits[i] == '9') r.digits[i--] = '0';
        ++r.digits[i];
    }
    Normalize(r);
    return r;
}

double DecimalDigits::ToDouble() const {
    const std::string text = (negative ? "-0." : "0.") + digits + "e" + std::to_string(exponent);
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

bool DecimalDigits::ScaledInteger(int scale, int64_t& result) const {
    const DecimalDigits r = RoundedAt(scale);
    result = 0;
    if (r.digits == "0") return true;
    const int whole = r.exponent + scale;
    if (whole > 19) return false;
    __int128 magnitude = 0;
    for (int i = 0; i < whole; ++i)
        magnitude = magnitude * 10 +
                    (i < static_cast<int>(r.digits.size()) ? r.digits[static_cast<size_t>(i)] - '0' : 0);
    const __int128 limit = static_cast<__int128>(std::numeric_limits<int64_t>::max()) + (negative ? 1 : 0);
    if (magnitude > limit) return false;
    result = static_cast<int64_t>(negative ? -magnitude : magnitude);
    return true;
}

}  // namespace vb
