// Math: Abs, Atn, Cos, Exp, Fix, Int, Log, Rnd, Randomize, Round, Sgn, Sin, Sqr, Tan.
#include <QTime>
#include <bit>
#include <cmath>

#include "runtime/Conversions.h"
#include "runtime/VbError.h"
#include "script/Builtins_support.h"
#include "script/Operators_support.h"

namespace vbs::builtins {

using vb::Variant;
using vb::VarType;

namespace {

// The operand of Abs, Int, Fix and Round in the kind it is worked on: Boolean and Empty as
// Integer, a text as Double; a date stays a date only where keepDate says so.
Variant Numeric(const Variant& v, bool keepDate) {
    switch (v.Type()) {
        case VarType::Empty:
            return Variant(int16_t{0});
        case VarType::Boolean:
            return Variant(static_cast<int16_t>(v.AsBool() ? -1 : 0));
        case VarType::String:
            return Variant(vb::CDbl(v));
        case VarType::Date:
            return keepDate ? v : Variant(v.AsDate().serial);
        case VarType::Object:
            return Numeric(detail::DefaultValue(v), keepDate);
        case VarType::Byte:
        case VarType::Integer:
        case VarType::Long:
        case VarType::Single:
        case VarType::Double:
        case VarType::Currency:
            return v;
        default:
            vb::Raise(vb::ErrTypeMismatch);
    }
}

// Abs keeps the kind as Int and Fix do, a date included (OLE Automation's absolute value of a Date is a
// Date).
Variant Abs(Args args) {
    if (args[0].IsNull()) return args[0];
    const Variant v = Numeric(args[0], true);
    return Compare(v, Variant(int16_t{0})) == Comparison::Less ? OpNegate(v) : v;
}

// Int and Fix: the whole part, toward minus infinity (Int) or toward zero (Fix), in the operand's kind.
Variant WholePart(const Variant& arg, bool downward) {
    if (arg.IsNull()) return arg;
    const Variant v = Numeric(arg, true);
    auto whole = [downward](double x) { return downward ? std::floor(x) : std::trunc(x); };
    switch (v.Type()) {
        case VarType::Double:
            return Variant(whole(v.AsDouble()));
        case VarType::Single:
            return Variant(static_cast<float>(whole(v.AsSingle())));
        case VarType::Date:
            return Variant(vb::DateValue{whole(v.AsDate().serial)});
        case VarType::Currency: {
            const int64_t units = v.AsCurrency().Units();
            int64_t wholeUnits = units / vb::Currency::Scale;
            if (downward && units % vb::Currency::Scale < 0) --wholeUnits;
            return Variant(vb::Currency::FromInteger(wholeUnits));
        }
        default:
            return v;
    }
}

Variant Int(Args args) { return WholePart(args[0], true); }
Variant Fix(Args args) { return WholePart(args[0], false); }

// Int, Fix and Abs on plain numbers, as WholePart and Abs work them (Boolean as Integer).
template <bool downward>
bool PlainWholePart(const vbs::PlainNumber& n, vbs::PlainNumber& out) {
    if (n.kind == VarType::Double)
        return out = {downward ? std::floor(n.value) : std::trunc(n.value), VarType::Double}, true;
    out = {n.value, n.kind == VarType::Boolean ? VarType::Integer : n.kind};
    return true;
}
bool PlainAbs(const vbs::PlainNumber& n, vbs::PlainNumber& out) {
    if (n.kind != VarType::Double) return false;
    return out = {std::fabs(n.value), VarType::Double}, true;
}

// Round keeps the kind as OLE Automation's rounding does, a date included.
Variant Round(Args args) {
    const int32_t decimals = IsMissing(args, 1) ? 0 : LongArg(args[1]);
    if (decimals < 0) InvalidCall();
    if (args[0].IsNull()) return args[0];
    const Variant v = Numeric(args[0], true);
    switch (v.Type()) {
        case VarType::Double:
            return Variant(vb::RoundHalfEven(v.AsDouble(), decimals));
        case VarType::Date:
            return Variant(vb::DateValue{vb::RoundHalfEven(v.AsDate().serial, decimals)});
        case VarType::Single:
            return Variant(static_cast<float>(vb::RoundHalfEven(v.AsSingle(), decimals)));
        case VarType::Currency:
            return Variant(v.AsCurrency().Rounded(std::min(decimals, 4)));
        default:
            return v;
    }
}

Variant Sgn(Args args) {
    if (args[0].IsNull()) vb::Raise(vb::ErrInvalidUseOfNull);
    const Comparison c = Compare(Numeric(args[0], false), Variant(int16_t{0}));
    return Variant(static_cast<int16_t>(c == Comparison::Less ? -1 : c == Comparison::Greater ? 1 : 0));
}

// The functions of one Double argument; `valid` says whether the argument is in the domain (else error 5).
template <double (*F)(double), bool (*Valid)(double)>
Variant RealFunction(Args args) {
    const double x = vb::CDbl(args[0]);
    if (!Valid(x)) InvalidCall();
    return detail::CheckedDouble(F(x));
}

bool Anything(double) { return true; }
bool Positive(double x) { return x > 0; }
bool NotNegative(double x) { return x >= 0; }
double Atan(double x) { return std::atan(x); }
double Cosine(double x) { return std::cos(x); }
double Sine(double x) { return std::sin(x); }
double Tangent(double x) { return std::tan(x); }
double Exponential(double x) { return std::exp(x); }
double Logarithm(double x) { return std::log(x); }
double SquareRoot(double x) { return std::sqrt(x); }

// VBScript's generator: a 24-bit linear congruential sequence, the seed changed by Randomize and by
// a negative argument of Rnd.
struct RandomState {
    uint32_t seed = 0x50000;
};

RandomState& Random() {
    thread_local RandomState state;
    return state;
}

constexpr uint32_t kSeedMask = 0xFFFFFF;

float NextRandom(uint32_t& seed) {
    seed = (seed * 0x43FD43FDu + 0xC39EC3u) & kSeedMask;
    return static_cast<float>(seed) / 16777216.0f;
}

Variant Rnd(Args args) {
    uint32_t& seed = Random().seed;
    const float n = IsMissing(args, 0) ? 1.0f : vb::CSng(args[0]);
    if (n == 0) return Variant(static_cast<float>(seed) / 16777216.0f);
    if (n < 0) {
        const uint32_t bits = std::bit_cast<uint32_t>(n);
        seed = (bits + (bits >> 24)) & kSeedMask;
    }
    return Variant(NextRandom(seed));
}

// The middle bits of the seed come from the high half of the Double; without an argument, from the clock.
Variant Randomize(Args args) {
    const double n = IsMissing(args, 0)
                         ? static_cast<float>(QTime::currentTime().msecsSinceStartOfDay() / 1000.0)
                         : vb::CDbl(args[0]);
    const auto high = static_cast<uint32_t>(std::bit_cast<uint64_t>(n) >> 32);
    uint32_t& seed = Random().seed;
    seed = (seed & 0xFF0000FFu) | (((high ^ (high >> 16)) & 0xFFFFu) << 8);
    return {};
}

const BuiltinDef kMath[] = {
    {"Abs", 1, 1, Abs, PlainAbs},
    {"Atn", 1, 1, RealFunction<Atan, Anything>},
    {"Cos", 1, 1, RealFunction<Cosine, Anything>},
    {"Exp", 1, 1, RealFunction<Exponential, Anything>},
    {"Fix", 1, 1, Fix, PlainWholePart<false>},
    {"Int", 1, 1, Int, PlainWholePart<true>},
    {"Log", 1, 1, RealFunction<Logarithm, Positive>},
    {"Randomize", 0, 1, Randomize, nullptr, true},
    {"Rnd", 0, 1, Rnd},
    {"Round", 1, 2, Round},
    {"Sgn", 1, 1, Sgn},
    {"Sin", 1, 1, RealFunction<Sine, Anything>},
    {"Sqr", 1, 1, RealFunction<SquareRoot, NotNegative>},
    {"Tan", 1, 1, RealFunction<Tangent, Anything>},
};

}  // namespace

std::span<const BuiltinDef> MathFunctions() { return kMath; }

}  // namespace vbs::builtins
