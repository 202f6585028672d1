// What the engine found for a string, handed back with it (KnownText): two engines fed the same
// calls, one plain and one with known texts, give the same values and the same error records at
// every step; a known text is never taken for another string, another use or another engine.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "runtime/Conversions.h"
#include "runtime/VbError.h"
#include "script/ScriptControl.h"

namespace {

using vb::Variant;
using vbs::KnownText;
using vbs::ScriptControl;

// One call of the face with the strings it is given; `known` is null on the plain engine.
using Call = std::function<Variant(ScriptControl&, KnownText*)>;

struct Outcome {
    Variant value;
    vbs::ScriptError error;
};

Outcome Make(ScriptControl& control, const Call& call, KnownText* known) {
    Outcome outcome;
    try {
        outcome.value = call(control, known);
    } catch (const vb::Error&) {
    }
    outcome.error = control.Error();
    return outcome;
}

void ExpectSame(const Outcome& plain, const Outcome& known, size_t step) {
    EXPECT_EQ(known.value, plain.value) << "step " << step;
    EXPECT_EQ(known.error.Number, plain.error.Number) << "step " << step;
    EXPECT_EQ(known.error.Description, plain.error.Description) << "step " << step;
    EXPECT_EQ(known.error.Text, plain.error.Text) << "step " << step;
    EXPECT_EQ(known.error.Line, plain.error.Line) << "step " << step;
    EXPECT_EQ(known.error.Column, plain.error.Column) << "step " << step;
}

// The strings stay alive for the whole case, as a host's cached strings do.
const QString kF1 = QStringLiteral("Function F()\r\nF = 1 + 1\r\nEnd Function");
const QString kF2 = QStringLiteral("Function F()\r\nF = 40 + 2\r\nEnd Function");
const QString kCount = QStringLiteral("Dim n\r\nn = n + 1");
const QString kName = QStringLiteral("F");
const QString kExpression = QStringLiteral("F() * 10");
const QString kBroken = QStringLiteral("F() +");
const QString kFailing = QStringLiteral("1 / (F() - F())");
const QString kMissing = QStringLiteral("G");

Call AddCode(const QString& code) {
    return [&code](ScriptControl& control, KnownText* known) {
        control.AddCode(code, known);
        return Variant();
    };
}
Call Run(const QString& name) {
    return [&name](ScriptControl& control, KnownText* known) { return control.Run(name, {}, known); };
}
Call Eval(const QString& expression) {
    return
        [&expression](ScriptControl& control, KnownText* known) { return control.Eval(expression, known); };
}
Call Reset() {
    return [](ScriptControl& control, KnownText*) {
        control.Reset();
        return Variant();
    };
}
// Binds more texts than Reset keeps, so that the next Reset forgets every text and name.
Call BindManyTexts() {
    return [](ScriptControl& control, KnownText*) {
        for (int i = 0; i < 300; ++i) control.ExecuteStatement(QStringLiteral("Dim v%1").arg(i));
        return Variant();
    };
}

struct Case {
    const char* name;
    // Each step's call and the known text it uses on the second engine (its index; -1 for none).
    std::vector<std::pair<Call, int>> steps;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class KnownTexts : public ::testing::TestWithParam<Case> {};

TEST_P(KnownTexts, GiveWhatThePlainLookUpGivesAtEveryStep) {
    ScriptControl plain;
    ScriptControl withKnown;
    std::vector<KnownText> known(4);
    const std::vector<std::pair<Call, int>>& steps = GetParam().steps;
    for (size_t i = 0; i < steps.size(); ++i) {
        const auto& [call, which] = steps[i];
        const Outcome expected = Make(plain, call, nullptr);
        ExpectSame(expected, Make(withKnown, call, which < 0 ? nullptr : &known[which]), i);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, KnownTexts,
    ::testing::Values(
        Case{
            "a function added and run again and again",
            {{AddCode(kF1), 0}, {Run(kName), 1}, {AddCode(kF1), 0}, {Run(kName), 1}, {Eval(kExpression), 2}}},
        Case{"another text redefines the name run",
             {{AddCode(kF1), 0},
              {Run(kName), 1},
              {AddCode(kF2), 3},
              {Run(kName), 1},
              {AddCode(kF1), 0},
              {Run(kName), 1},
              {Eval(kExpression), 2}}},
        Case{"a name not defined yet, then defined",
             {{Run(kName), 1},
              {Eval(kExpression), 2},
              {AddCode(kF2), 0},
              {Run(kName), 1},
              {Eval(kExpression), 2}}},
        Case{"a reset drops the definitions the known texts point at",
             {{AddCode(kF1), 0},
              {Run(kName), 1},
              {Eval(kExpression), 2},
              {Reset(), -1},
              {Run(kName), 1},
              {Eval(kExpression), 2},
              {AddCode(kF2), 0},
              {Run(kName), 1},
              {Eval(kExpression), 2}}},
        Case{"the engine forgets every text it bound",
             {{AddCode(kF1), 0},
              {Run(kName), 1},
              {Eval(kExpression), 2},
              {BindManyTexts(), -1},
              {Reset(), -1},
              {Run(kName), 1},
              {Eval(kExpression), 2},
              {AddCode(kF2), 0},
              {Run(kName), 1},
              {Eval(kExpression), 2}}},
        Case{"statements run each time their text is added",
             {{AddCode(kCount), 0}, {AddCode(kCount), 0}, {AddCode(kCount), 0}, {Eval(kName), 2}}},
        Case{"errors are recorded the same each time",
             {{AddCode(kF1), 0},
              {Run(kMissing), 1},
              {Run(kMissing), 1},
              {Eval(kBroken), 2},
              {Eval(kBroken), 2},
              {Eval(kFailing), 3},
              {Eval(kFailing), 3},
              {Run(kName), 1}}},
        Case{"one known text passed for different strings and uses",
             {{AddCode(kF1), 0},
              {Run(kName), 0},
              {Eval(kExpression), 0},
              {Eval(kF1), 0},
              {Run(kF1), 0},
              {AddCode(kName), 0},
              {Eval(kExpression), 0},
              {Run(kName), 0}}},
        Case{"one string given to every use with one known text",
             {{AddCode(kF1), 1},
              {Eval(kName), 0},
              {Run(kName), 0},
              {AddCode(kName), 0},
              {Eval(kName), 0},
              {Run(kName), 0},
              {AddCode(kName), 0}}}));

TEST(KnownText, FromOneEngineIsNotTakenByAnother) {
    ScriptControl first;
    ScriptControl second;
    KnownText known;
    first.AddCode(kF2);
    EXPECT_EQ(first.Run(kName, {}, &known), Variant(int16_t{42}));
    second.AddCode(kF1);
    EXPECT_EQ(second.Run(kName, {}, &known), Variant(int16_t{2}));
    ScriptControl third;
    EXPECT_THROW(third.Run(kName, {}, &known), vb::Error);
    EXPECT_EQ(third.Error().Number, 35);
    EXPECT_EQ(first.Run(kName, {}, &known), Variant(int16_t{42}));
}

TEST(KnownText, AnEqualTextInAnotherStringIsLookedUpAsUsual) {
    ScriptControl control;
    KnownText known;
    control.AddCode(kF1);
    EXPECT_EQ(control.Eval(kExpression, &known), Variant(int16_t{20}));
    const QString copy(kExpression.constData(), kExpression.size());
    EXPECT_EQ(control.Eval(copy, &known), Variant(int16_t{20}));
    EXPECT_EQ(control.Eval(kExpression, &known), Variant(int16_t{20}));
}

}  // namespace
