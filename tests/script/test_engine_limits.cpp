// The engine at its limits: long chains of one operator, code that re-enters the engine without
// end, deeply nested arrays, the time-out over long built-ins and over compiling, and the size
// of texts and arrays. Each ends in a VBScript error or a result, never in a crash.
#include <gtest/gtest.h>

#include "runtime/VbError.h"
#include "script/Engine.h"
#include "script/Parser.h"
#include "script/ScriptControl.h"

namespace {

using vb::Variant;
using vbs::ScriptControl;

// The error number that adding `code` leaves in the record (0: none).
int32_t AddCodeError(ScriptControl& control, const QString& code) {
    try {
        control.AddCode(code);
    } catch (const vb::Error&) {
    }
    return control.Error().Number;
}

// head followed by `count` times tail: "1" and "+1" make 1+1+...+1.
struct ChainCase {
    const char* label;
    const char* head;
    const char* tail;
    int count;
    QString Text() const { return QString::fromUtf8(head) + QString::fromUtf8(tail).repeated(count); }
};

TEST(EngineLimits, LongOperatorAndMemberChainsEndInOutOfStackSpace) {
    const ChainCase cases[] = {
        {"sum", "1", "+1", 90000},
        {"concatenation", "\"a\"", "&\"a\"", 90000},
        {"And", "1", " And 1", 90000},
        {"power", "1", "^1", 90000},
        {"Is", "Nothing", " Is Nothing", 90000},
        {"members", "Host", ".Member", 100000},
        {"indices", "Array(1)", "(0)", 90000},
    };
    for (const ChainCase& c : cases) {
        ScriptControl control;
        EXPECT_EQ(AddCodeError(control, "On Error Resume Next\nx = " + c.Text()), vb::ErrOutOfStackSpace)
            << c.label;
        // The engine stays usable.
        EXPECT_EQ(control.Eval("1 + 1"), Variant(int16_t{2})) << c.label;
    }
}

TEST(EngineLimits, ChainsThatFitAreEvaluated) {
    ScriptControl control;
    control.AddCode("Function Total()\nTotal = 1" + QString("+1").repeated(4999) + "\nEnd Function");
    EXPECT_EQ(control.Run("Total"), Variant(int16_t{5000}));
}

TEST(EngineLimits, AHugeChainIsFreedWithoutRecursion) {
    std::shared_ptr<vbs::Unit> unit = vbs::Compile(
        "Sub Never()\nx = 1" + QString("+1").repeated(999999) + "\nEnd Sub", vbs::UnitKind::Code);
    ASSERT_EQ(unit->procedures.size(), 1u);
    unit.reset();
    SUCCEED();
}

TEST(EngineLimits, CodeThatReentersTheEngineWithoutEndRaisesOutOfStackSpace) {
    const char* scripts[] = {
        "s = \"Eval(s)\"\nx = Eval(s)",
        "s = \"Execute s\"\nExecute s",
        "s = \"ExecuteGlobal s\"\nExecuteGlobal s",
        "Function F()\nF = Eval(\"F()\")\nEnd Function\nx = F()",
        "Sub S()\nExecute \"S\"\nEnd Sub\nS",
    };
    for (const char* script : scripts) {
        ScriptControl control;
        EXPECT_EQ(AddCodeError(control, QString::fromUtf8(script)), vb::ErrOutOfStackSpace) << script;
    }
}

TEST(EngineLimits, EvalInsideEvalInsideAFunction) {
    ScriptControl control;
    control.AddCode("Function F()\nDim n\nn = 3\nF = Eval(\"Eval(\"\"n * 2\"\")\")\nEnd Function");
    EXPECT_EQ(control.Run("F"), Variant(int16_t{6}));
    control.AddCode(
        "Function G()\nExecute \"Execute \"\"y = Eval(\"\"\"\"Len(1)\"\"\"\")\"\"\"\nG = 1\nEnd Function");
    EXPECT_EQ(control.Run("G"), Variant(int16_t{1}));
    EXPECT_EQ(control.Error().Number, 0);
}

TEST(EngineLimits, DeeplyNestedArraysAreCopiedAndFreed) {
    ScriptControl control;
    control.AddCode("Dim a, b, i\nFor i = 1 To 100000\na = Array(a)\nNext\nb = a\na = Empty");
    EXPECT_EQ(control.Eval("UBound(b(0)(0)(0))"), Variant(int32_t{0}));
    control.ExecuteStatement("b = Empty");
    EXPECT_EQ(control.Error().Number, 0);
}

TEST(EngineLimits, LongBuiltinsCountTowardsTheTimeout) {
    ScriptControl control;
    control.AddCode(
        "Function Go(s)\nDim i, r\nFor i = 1 To 1500\nr = Replace(s, \"a\", \"b\")\nNext\nGo = Len(r)\nEnd "
        "Function");
    control.Timeout(1);
    Variant args[] = {Variant(QString(100000, u'a'))};
    EXPECT_THROW(control.Run("Go", args), vb::Error);
    EXPECT_EQ(control.Error().Number, vbs::ErrScriptTimeout);
    // A short call after it has a clock of its own.
    control.Timeout(10000);
    EXPECT_EQ(control.Eval("Len(\"ab\")"), Variant(int32_t{2}));
}

// A library of `count` functions and as many global variables, different for each `seed`.
QString Library(int count, int seed) {
    QString text;
    for (int i = 0; i < count; ++i) {
        const QString n = QString::number(i) + "_" + QString::number(seed);
        text += "Dim v" + n + "\nFunction F" + n + "()\nF" + n + " = v" + n + " + 1\nEnd Function\n";
    }
    return text;
}

TEST(EngineLimits, CompilingCountsTowardsTheTimeout) {
    ScriptControl control;
    control.AddCode("Sub Load(t)\nExecuteGlobal t\nEnd Sub");
    control.Timeout(1);
    EXPECT_EQ(AddCodeError(control, Library(30000, 1)), vbs::ErrScriptTimeout);
    Variant args[] = {Variant(Library(30000, 2))};
    EXPECT_THROW(control.Run("Load", args), vb::Error);
    EXPECT_EQ(control.Error().Number, vbs::ErrScriptTimeout);
}

TEST(EngineLimits, ALargeLibraryCompilesWithItsRedefinitionsFound) {
    ScriptControl control;
    control.AddCode(Library(20000, 3));
    EXPECT_EQ(control.Run("F19999_3"), Variant(int16_t{1}));
    EXPECT_EQ(AddCodeError(control, Library(2, 4) + "Dim v1_4"), 1041);  // Name redefined
    EXPECT_EQ(AddCodeError(control, Library(2, 5) + "Sub F0_5()\nEnd Sub"), 1041);
}

TEST(EngineLimits, TextsAndArraysPastTheirLimitAreOutOfMemory) {
    const char* statements[] = {
        "x = String(2147483647, \"a\")",
        "x = Space(2147483647)",
        "x = String(1048576, \"a\")\nDo While Err.Number = 0\nx = x & x\nLoop",
        "x = Replace(String(1048576, \"a\"), \"a\", String(64, \"b\"))",
        "Dim parts(100)\nFor i = 0 To 100\nparts(i) = String(1048576, \"a\")\nNext\nx = Join(parts, \"\")",
        "x = Split(String(20000000, \",\"), \",\")",
        "ReDim x(20000000)",
    };
    for (const char* statement : statements) {
        ScriptControl control;
        const QString text = "On Error Resume Next\n" + QString::fromUtf8(statement) + "\nn = Err.Number";
        EXPECT_EQ(AddCodeError(control, text), 0) << statement;
        EXPECT_EQ(control.Eval("n"), Variant(int32_t{vb::ErrOutOfMemory})) << statement;
    }
}

}  // namespace
