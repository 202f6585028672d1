// Every built-in called with the edge values of every kind (infinities, NaN, the ends of each
// subtype, huge counts): each one returns a value or raises a VBScript error, and a finite input
// never gives a non-finite number.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

#include "ScriptTestSupport.h"
#include "runtime/UiServices.h"

namespace {

using vb::Variant;

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct Edge {
    const char* label;
    Variant value;
    bool finite = true;  // no infinity or NaN inside
};

std::vector<Edge> Edges() {
    return {
        {"Empty", Variant()},
        {"Null", Null()},
        {"True", Variant(true)},
        {"Integer min", I(INT16_MIN)},
        {"Integer max", I(INT16_MAX)},
        {"Long min", L(INT32_MIN)},
        {"Long max", L(INT32_MAX)},
        {"Long -1", L(-1)},
        {"Byte max", B(255)},
        {"Single max", S(FLT_MAX)},
        {"Single -inf", S(-std::numeric_limits<float>::infinity()), false},
        {"Single NaN", S(std::numeric_limits<float>::quiet_NaN()), false},
        {"Double max", D(DBL_MAX)},
        {"Double lowest", D(-DBL_MAX)},
        {"Double denormal", D(std::numeric_limits<double>::denorm_min())},
        {"Double -0", D(-0.0)},
        {"Double 1E307", D(1E307)},
        {"Double inf", D(kInf), false},
        {"Double -inf", D(-kInf), false},
        {"Double NaN", D(kNaN), false},
        {"Currency min", Variant(vb::Currency::FromUnits(INT64_MIN))},
        {"Currency max", Variant(vb::Currency::FromUnits(INT64_MAX))},
        {"Date first", Date(-657434)},
        {"Date last", Date(2958465.99999)},
        {"Date far", Date(1E300)},
        {"Date inf", Date(kInf), false},
        {"Date NaN", Date(kNaN), false},
        {"text empty", T("")},
        {"text", T("abc")},
        {"text 1E309", T("1E309")},
        {"text -1E400", T("-1E400")},
        {"text nan", T("nan")},
        {"text hex", T("&HFFFFFFFF")},
        {"Error", Variant(vb::ErrorValue{5})},
        {"Nothing", Variant::Nothing()},
        {"array", Array({I(1), T("x")})},
        {"undimensioned array", Variant(std::make_shared<vb::Array>())},
    };
}

bool Finite(const Variant& v) {
    switch (v.Type()) {
        case vb::VarType::Double:
            return std::isfinite(v.AsDouble());
        case vb::VarType::Single:
            return std::isfinite(v.AsSingle());
        case vb::VarType::Date:
            return std::isfinite(v.AsDate().serial);
        default:
            return true;
    }
}

// Calls the built-in; a crash ends the test, a VBScript error is a proper answer.
void Probe(const vbs::BuiltinDef& def, const std::vector<Variant>& args, const std::string& what,
           bool finite) {
    try {
        const Variant result = def.function(args);
        if (finite) {
            EXPECT_TRUE(Finite(result)) << what;
        }
    } catch (const vb::Error&) {
    }
}

TEST(BuiltinEdges, EveryBuiltinAnswersEveryEdgeValue) {
    LocaleGuard locale(LocaleGuard::English());
    vb::ScopedRecordingUi ui;
    const std::vector<Edge> edges = Edges();
    for (const vbs::BuiltinDef& def : vbs::BuiltinFunctions()) {
        const int most = std::min(def.maxArgs, 4);
        for (int count = std::max(def.minArgs, 1); count <= most; ++count) {
            for (const Edge& edge : edges) {
                const std::string what =
                    std::string(def.name) + "/" + std::to_string(count) + " " + edge.label;
                Probe(def, std::vector<Variant>(static_cast<size_t>(count), edge.value), what + " everywhere",
                      edge.finite);
                for (int at = 0; at < count; ++at) {
                    std::vector<Variant> args(static_cast<size_t>(count), I(1));
                    args[static_cast<size_t>(at)] = edge.value;
                    Probe(def, args, what + " at " + std::to_string(at), edge.finite);
                }
            }
        }
    }
}

TEST(BuiltinEdges, FormattingAnOverflowingPercentRaisesOverflow) {
    EXPECT_EQ(RaisedNumber([] { Call("FormatPercent", {D(1E307)}); }), vb::ErrOverflow);
    EXPECT_EQ(RaisedNumber([] { Call("FormatNumber", {D(kInf)}); }), vb::ErrOverflow);
    EXPECT_EQ(RaisedNumber([] { Call("FormatCurrency", {D(kNaN)}); }), vb::ErrOverflow);
}

}  // namespace
