#include <cmath>

#include "ScriptTestSupport.h"

using vb::Variant;

TEST(BuiltinsMath, AbsIntFixRoundKeepTheKind) {
    LocaleGuard guard(LocaleGuard::English());
    CheckBuiltins({
        {"Abs", {I(-5)}, I(5)},
        {"Abs", {I(-32768)}, L(32768)},
        {"Abs", {D(-2.5)}, D(2.5)},
        {"Abs", {T("-2.5")}, D(2.5)},
        {"Abs", {C(-1.5)}, C(1.5)},
        {"Abs", {Variant(true)}, I(1)},
        {"Abs", {Variant()}, I(0)},
        {"Abs", {Null()}, Null()},
        {"Int", {D(-2.5)}, D(-3)},
        {"Fix", {D(-2.5)}, D(-2)},
        {"Int", {D(2.9)}, D(2)},
        {"Int", {I(7)}, I(7)},
        {"Int", {S(-0.5f)}, S(-1)},
        {"Int", {C(-1.5)}, C(-2)},
        {"Fix", {C(-1.5)}, C(-1)},
        {"Int", {Date(3.75)}, Date(3)},
        {"Int", {Null()}, Null()},
        {"Fix", {T("9.99")}, D(9)},
        {"Round", {D(2.5)}, D(2)},
        {"Round", {D(3.5)}, D(4)},
        {"Round", {D(-2.5)}, D(-2)},
        {"Round", {D(0.125), I(2)}, D(0.12)},
        {"Round", {D(1.2345), I(3)}, D(1.234)},
        {"Round", {I(7), I(2)}, I(7)},
        {"Round", {C(2.5)}, C(2)},
        {"Round", {C(1.23456), I(6)}, C(1.2346)},
        {"Round", {Null()}, Null()},
        {"Sgn", {D(-3.2)}, I(-1)},
        {"Sgn", {I(0)}, I(0)},
        {"Sgn", {C(0.01)}, I(1)},
        {"Sgn", {Variant()}, I(0)},
    });
}

TEST(BuiltinsMath, RealFunctionsAndTheirDomains) {
    EXPECT_EQ(Call("Sqr", {I(16)}), D(4));
    EXPECT_DOUBLE_EQ(Call("Atn", {I(1)}).AsDouble() * 4, M_PI);
    EXPECT_DOUBLE_EQ(Call("Cos", {I(0)}).AsDouble(), 1);
    EXPECT_DOUBLE_EQ(Call("Sin", {I(0)}).AsDouble(), 0);
    EXPECT_DOUBLE_EQ(Call("Tan", {D(M_PI / 4)}).AsDouble(), std::tan(M_PI / 4));
    EXPECT_DOUBLE_EQ(Call("Exp", {I(1)}).AsDouble(), M_E);
    EXPECT_DOUBLE_EQ(Call("Log", {D(M_E)}).AsDouble(), 1);
    const struct {
        const char* name;
        Variant arg;
        int number;
    } errors[] = {
        {"Sqr", D(-1), 5},   {"Log", I(0), 5},    {"Log", D(-1), 5},   {"Exp", I(1000), 6},
        {"Sqr", Null(), 94}, {"Sgn", Null(), 94}, {"Sin", T("x"), 13}, {"Abs", T("x"), 13},
    };
    for (const auto& e : errors) EXPECT_EQ(RaisedNumber([&] { Call(e.name, {e.arg}); }), e.number) << e.name;
    EXPECT_EQ(RaisedNumber([] { Call("Round", {D(1.5), I(-1)}); }), 5);
}

TEST(BuiltinsMath, RndFollowsVBScriptsSequence) {
    // A negative argument seeds: the same seed gives the same number; VBScript's Rnd(-1) is 0.224007.
    const Variant first = Call("Rnd", {I(-1)});
    ASSERT_EQ(first.Type(), vb::VarType::Single);
    EXPECT_NEAR(first.AsSingle(), 0.224007, 1e-6);
    EXPECT_EQ(Call("Rnd", {I(-1)}), first);
    // Zero repeats the last number; a positive argument or none goes on.
    EXPECT_EQ(Call("Rnd", {I(0)}), first);
    const Variant next = Call("Rnd", {});
    EXPECT_NE(next, first);
    EXPECT_EQ(Call("Rnd", {I(0)}), next);
    // The sequence after a seed repeats.
    Call("Rnd", {D(-7)});
    std::vector<float> a;
    for (int i = 0; i < 5; ++i) a.push_back(Call("Rnd", {I(1)}).AsSingle());
    Call("Rnd", {D(-7)});
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Call("Rnd", {}).AsSingle(), a[i]);
    for (float x : a) {
        EXPECT_GE(x, 0.0f);
        EXPECT_LT(x, 1.0f);
    }
}

TEST(BuiltinsMath, RandomizeWithANumberAfterANegativeRndRepeats) {
    auto sequence = [] {
        Call("Rnd", {I(-1)});
        Call("Randomize", {I(42)});
        std::vector<float> values;
        for (int i = 0; i < 3; ++i) values.push_back(Call("Rnd", {}).AsSingle());
        return values;
    };
    const std::vector<float> a = sequence();
    EXPECT_EQ(sequence(), a);
    Call("Rnd", {I(-1)});
    Call("Randomize", {I(43)});
    EXPECT_NE(Call("Rnd", {}).AsSingle(), a[0]);
    EXPECT_TRUE(Call("Randomize", {}).IsEmpty());
}
