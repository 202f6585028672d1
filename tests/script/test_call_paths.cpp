// Calls of the scripts' procedures give the same values, kinds, side effects and errors whether
// their value is wanted as a number (inside an operation), stored, or discarded by a statement.
#include <gtest/gtest.h>

#include "ScriptTestSupport.h"
#include "script/ScriptControl.h"

namespace {

using vb::Variant;

const char* const kProcedures = R"(
Dim g, lent(1)
g = 1
Function Bump(n)
  n = n + 10
  Bump = n
End Function
Function BumpCopy(ByVal n)
  n = n + 10
  BumpCopy = n
End Function
Function Change(a)
  a(0) = 5
  Change = a(0)
End Function
Function ChangeCopy(ByVal a)
  a(0) = 5
  ChangeCopy = a(0)
End Function
Function Text()
  Text = "2"
End Function
Sub Idle()
End Sub
Function Add(a, b)
  Add = a + b
End Function
Function Fib(n)
  If n < 2 Then
    Fib = n
  Else
    Fib = Fib(n - 1) + Fib(n - 2)
  End If
End Function
Function Fact(n)
  If n <= 1 Then Fact = 1 Else Fact = n * Fact(n - 1)
End Function
Function Endless(n)
  Endless = Endless(n + 1) + 1
End Function
Function Broken()
  Broken = 1 / 0
End Function
Function Self(n)
  Self = n
  Bump Self
End Function

Function ByRefLocal()
  Dim v
  v = 1
  ByRefLocal = Bump(v) + v
End Function
Function ByValLocal()
  Dim v
  v = 1
  ByValLocal = BumpCopy(v) + v
End Function
Function ByRefArray()
  Dim a(0)
  a(0) = 1
  ByRefArray = Change(a) + a(0)
End Function
Function ByValArray()
  Dim a(0)
  a(0) = 1
  ByValArray = ChangeCopy(a) + a(0)
End Function
Function ByRefElement()
  ByRefElement = Bump(lent(0)) + lent(0)
End Function
Function ByRefGlobal()
  g = 1
  ByRefGlobal = Bump(g) + g
End Function
Function ByRefUndeclared()
  u = 1
  ByRefUndeclared = Bump(u) + u
End Function
Function ByRefParameter(p)
  ByRefParameter = Bump(p) + p
End Function
Function Literals()
  Literals = Add(1.5, 2) + Add("1", 2)
End Function
Function TextResult()
  TextResult = Text() + 1
End Function
Function SubResult()
  SubResult = Idle() + 1
End Function
Function Stored()
  Dim x
  x = Add(1, 2)
  Stored = x
End Function
Function Discarded()
  Dim v
  v = 1
  Bump v
  Call Bump(v)
  Discarded = v
End Function
Function TooFew()
  TooFew = Add(1) + 1
End Function
Function TooFewStored()
  TooFewStored = Add(1)
End Function
Function Recursion()
  Recursion = Fib(15) + 0
End Function
Function Widening()
  Widening = Fact(13)
End Function
Function Exhausted()
  Exhausted = Endless(1)
End Function
Function Trapped()
  On Error Resume Next
  Trapped = Broken() + 1
  Trapped = Err.Number
End Function
Function OwnValue()
  OwnValue = Self(1) + 0
End Function
Function Builtins()
  Builtins = Len("abc") + Round(2.567, 2) + Int(2.5) + Eval("1 + 1")
End Function
Function BuiltinTooFew()
  BuiltinTooFew = Len() + 1
End Function
Function BuiltinText()
  BuiltinText = Mid("a1234", 2) + 1
End Function
)";

Outcome OutcomeOf(vbs::ScriptControl& control, const char* name) {
    return ::OutcomeOf([&] { return control.Run(name); });
}

TEST(CallPaths, ArgumentsResultsAndErrorsAreTheSameInEveryContext) {
    vbs::ScriptControl control;
    control.AddCode(kProcedures);
    const std::pair<const char*, Outcome> cases[] = {
        {"ByRefLocal", {I(22)}},
        {"ByValLocal", {I(12)}},
        {"ByRefArray", {I(10)}},
        {"ByValArray", {I(6)}},
        {"ByRefElement", {I(20)}},
        {"ByRefGlobal", {I(22)}},
        {"ByRefUndeclared", {I(22)}},
        {"Literals", {D(6.5)}},
        {"TextResult", {D(3)}},
        {"SubResult", {I(1)}},
        {"Stored", {I(3)}},
        {"Discarded", {I(21)}},
        {"TooFew", {Variant(), 450}},
        {"TooFewStored", {Variant(), 450}},
        {"Recursion", {I(610)}},
        {"Widening", {D(6227020800.0)}},
        {"Exhausted", {Variant(), 28}},
        {"Trapped", {L(11)}},
        {"OwnValue", {I(11)}},
        {"Builtins", {D(9.57)}},
        {"BuiltinTooFew", {Variant(), 450}},
        {"BuiltinText", {D(1235)}},
    };
    for (const auto& [name, expected] : cases) EXPECT_EQ(OutcomeOf(control, name), expected) << name;
}

TEST(CallPaths, AParameterPassedOnByRefReachesTheOuterCallersVariable) {
    vbs::ScriptControl control;
    control.AddCode(kProcedures);
    Variant args[] = {I(1)};
    EXPECT_EQ(control.Run("ByRefParameter", args), I(22));
    EXPECT_EQ(args[0], I(11));
}

TEST(CallPaths, ARedefinedProcedureIsCalledFromCodeCompiledBefore) {
    vbs::ScriptControl control;
    control.AddCode(
        "Function Twice(n)\nTwice = n * 2\nEnd Function\nFunction Use()\nUse = Twice(3) + 1\nEnd Function");
    EXPECT_EQ(control.Run("Use"), I(7));
    control.AddCode("Function Twice(n)\nTwice = n * 20\nEnd Function");
    EXPECT_EQ(control.Run("Use"), I(61));
    control.AddCode("Dim Twice(5)\nTwice(3) = 4");
    EXPECT_EQ(control.Run("Use"), I(5));
}

// The text's own procedures and global variables are the same names for the code a procedure
// compiles at run time as for the procedure's own code.
TEST(CallPaths, CodeCompiledInsideAProcedureReachesTheTextsOwnNames) {
    vbs::ScriptControl control;
    control.AddCode(
        "Dim total\nFunction Twice(n)\nTwice = n * 2\nEnd Function\n"
        "Function Use(n)\nExecute \"total = Twice(n) + 1\"\nUse = Eval(\"total + Twice(1)\") + total\n"
        "End Function");
    Variant args[] = {I(3)};
    EXPECT_EQ(control.Run("Use", args), I(16));
    EXPECT_EQ(control.Eval("total"), I(7));
}

// Calls count towards the time-out by themselves: a recursion with no loop in it still stops.
TEST(CallPaths, ARecursionWithoutLoopsStopsAtTheTimeout) {
    vbs::ScriptControl control;
    control.Timeout(50);
    control.AddCode(kProcedures);
    control.AddCode("Function Slow()\nSlow = Fib(40)\nEnd Function");
    EXPECT_EQ(OutcomeOf(control, "Slow"), (Outcome{Variant(), 6000}));
    EXPECT_EQ(control.Error().Description, "Script execution timed out");
    control.Timeout(10000);
    EXPECT_EQ(control.Run("Recursion"), I(610));
}

}  // namespace
