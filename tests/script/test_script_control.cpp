// The engine's face as the script host uses it: code added, procedures run, expressions evaluated,
// and the error record describing the last call.
#include <gtest/gtest.h>

#include <functional>
#include <string_view>

#include "runtime/Conversions.h"
#include "runtime/Object.h"
#include "runtime/VbError.h"
#include "script/ScriptControl.h"

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
QT_END_NAMESPACE

namespace {

using vb::Variant;
using vbs::ScriptControl;

// A small stand-in for the formula environment: two variables, one read-only constant, a request.
class Environment final : public vb::HostObject {
  public:
    double md1 = 0, md2 = 0;
    int requests = 0;
    bool failRequest = false;
    Environment() {
        AddProperty(
            "MD1", [this] { return Variant(md1); }, [this](const Variant& v) { md1 = vb::CDbl(v); });
        AddProperty(
            "MD2", [this] { return Variant(md2); }, [this](const Variant& v) { md2 = vb::CDbl(v); });
        AddProperty("cPI", [] { return Variant(3.141); });
        AddMethod("QuantidadeDoItem", 1, [this](std::span<Variant> args) -> Variant {
            ++requests;
            if (failRequest) vb::Raise(20001, "no such line", "Ficha de Estrutura::Quantidade");
            return Variant(vb::CStr(args[0]) == "1.16.2." ? 7.5 : 0.0);
        });
    }
    QString TypeName() const override { return "cAmbiente"; }
};

class ScriptControlTest : public ::testing::Test {
  protected:
    void SetUp() override { control.AddObject("Ambiente", env); }

    // The error number the call fails with, 0 when it succeeds.
    template <class Call>
    int FailureOf(Call call) {
        try {
            call();
        } catch (const vb::Error& error) {
            EXPECT_EQ(error.Number(), control.Error().Number);
            return error.Number();
        }
        EXPECT_EQ(control.Error().Number, 0);
        return 0;
    }

    ScriptControl control;
    std::shared_ptr<Environment> env = std::make_shared<Environment>();
};

TEST_F(ScriptControlTest, DefaultsAreVBScriptAndTenSeconds) {
    EXPECT_EQ(control.Language(), "VBScript");
    EXPECT_EQ(control.Timeout(), 10000);
    EXPECT_THROW(control.Language("JScript"), vb::Error);
}

TEST_F(ScriptControlTest, RunsALibraryFunctionOverTheEnvironment) {
    env->md2 = 3;
    control.AddCode(
        "Function Paineis()\r\n  If Ambiente.MD2 > 2.5 Then Paineis = 5 Else Paineis = 4\r\nEnd Function");
    EXPECT_EQ(control.Run("Paineis"), Variant(int16_t{5}));
    env->md2 = 2;
    EXPECT_EQ(control.Run("PAINEIS"), Variant(int16_t{4}));
    EXPECT_EQ(control.Error().Number, 0);
}

TEST_F(ScriptControlTest, EvaluatesInlineExpressions) {
    env->md1 = 2;
    env->md2 = 3;
    EXPECT_EQ(control.Eval("Ambiente.MD1 * Ambiente.MD2"), Variant(6.0));
    EXPECT_EQ(control.Eval("Ambiente.cPI"), Variant(3.141));
}

TEST_F(ScriptControlTest, TextsReachTheHostAsTheirWholeUnits) {
    control.AddCode(
        "Function Odd(text)\r\n  text = ChrB(65)\r\n  Odd = ChrB(104) & ChrB(0) & ChrB(105)\r\nEnd Function");
    Variant args[] = {Variant("x")};
    const struct {
        Variant value;
        QString units;
    } cases[] = {
        {control.Run("Odd", args), "h"},
        {args[0], ""},  // written back by reference
        {control.Eval("ChrB(104) & ChrB(0) & ChrB(105)"), "h"},
        {control.Eval("MidB(\"abc\", 2)"), QStringView(u"\u6200\u6300").toString()},
    };
    for (const auto& [value, units] : cases) {
        EXPECT_FALSE(value.HasOddByte()) << units.toStdString();
        EXPECT_EQ(value, Variant(units));
    }
    // Inside the engine the odd byte stays.
    EXPECT_EQ(control.Eval("LenB(ChrB(104) & ChrB(0) & ChrB(105))"), Variant(int32_t{3}));
}

TEST_F(ScriptControlTest, ObjectMembersAreNotGlobalNames) {
    env->md1 = 2;
    // MD1 alone is no name of the environment's: an expression cannot use it.
    EXPECT_EQ(FailureOf([&] { control.Eval("MD1"); }), 500);
    EXPECT_EQ(FailureOf([&] { control.Eval("MD1(1)"); }), 13);
    EXPECT_EQ(control.Error().Description, "Type mismatch: 'MD1'");
}

TEST_F(ScriptControlTest, ALaterProcedureReplacesTheEarlierOne) {
    control.AddCode("Function F()\nF = 1\nEnd Function");
    control.AddCode("Function G()\nG = F() + 10\nEnd Function");
    control.AddCode("Function F()\nF = 2\nEnd Function");
    EXPECT_EQ(control.Run("G"), Variant(int16_t{12}));
}

TEST_F(ScriptControlTest, ReAddingTheSameTextKeepsWorking) {
    const QString text = "Function Q()\n  Q = Ambiente.MD1 + 1\nEnd Function";
    for (int i = 0; i < 3; ++i) {
        env->md1 = i;
        control.AddCode(text);
        EXPECT_EQ(control.Run("Q"), Variant(i + 1.0));
    }
}

// The same string added again, after its names came to mean something else, means its own again;
// and the error record of the call before is cleared.
TEST_F(ScriptControlTest, ReAddingTheSameStringGivesItsNamesBackTheirMeaning) {
    const QString text = "Dim Total\nClass Caixa\nEnd Class\nFunction F()\nF = 1\nEnd Function";
    const std::pair<const char*, QString> changes[] = {
        {"another text", "Function F()\nF = 2\nEnd Function"},
        {"run-time code", "ExecuteGlobal \"Function F() : F = 3 : End Function\""},
        {"a class replaced", "Class Caixa\nPublic Outra\nEnd Class"},
        {"a variable redefined", "Function Total()\nTotal = 4\nEnd Function"},
    };
    for (const auto& [what, change] : changes) {
        control.AddCode(text);
        control.ExecuteStatement(change);
        EXPECT_NE(FailureOf([&] { control.Run("Nada"); }), 0);
        control.AddCode(text);
        EXPECT_EQ(control.Error().Number, 0) << what;
        EXPECT_EQ(control.Run("F"), Variant(int16_t{1})) << what;
        EXPECT_EQ(control.Eval("IsEmpty(Total) And TypeName(New Caixa) = \"Caixa\""), Variant(true)) << what;
        EXPECT_EQ(FailureOf([&] { control.Eval("(New Caixa).Outra"); }), 438) << what;
    }
}

TEST_F(ScriptControlTest, CompileErrorIsRecordedWithPlaceAndLeavesEarlierCodeUsable) {
    control.AddCode("Function One()\nOne = 1\nEnd Function");
    EXPECT_EQ(FailureOf([&] { control.AddCode("Function Bad()\r\n  Bad = (1 + \r\nEnd Function"); }), 1023);
    const vbs::ScriptError& error = control.Error();
    EXPECT_EQ(error.Description, "Expected expression");
    EXPECT_EQ(error.Source, "Microsoft VBScript compilation error");
    EXPECT_EQ(error.Line, 2);
    EXPECT_EQ(error.Column, 13);
    EXPECT_EQ(error.Text, "  Bad = (1 + ");
    EXPECT_EQ(control.Run("One"), Variant(int16_t{1}));
    EXPECT_EQ(control.Error().Number, 0);
}

TEST_F(ScriptControlTest, CompileErrorNumbers) {
    const struct {
        const char* code;
        int number;
    } cases[] = {
        {"x = 1 2", 1025},
        {"Dim 5", 1010},
        {"Function F()\nF = 1", 1014},
        {"If x Then\nx = 1\n", 1014},
        {"x = \"abc", 1033},
        {"For i = 1 2\nNext", 1013},
        {"Do\nx = 1\n", 1019},
        {"While x\nx = 1\n", 1018},
        {"x = 1 +", 1023},
        {"Exit Do", 1039},
        {"Property Get P\nEnd Property", 1048},
        {"Class C\nPublic Default Function A\nEnd Function\nPublic Default Sub B\nEnd Sub\nEnd Class", 1052},
        {"Class C\nSub Class_Initialize(a)\nEnd Sub\nEnd Class", 1053},
        {"Class C\nPublic Sub A\nEnd Function\nEnd Class", 1016},
        {"Dim C\nClass C\nEnd Class", 1041},
        {"Class C\nEnd Class\nDim C", 1041},
        {"Sub C\nEnd Sub\nClass C\nEnd Class", 1041},
        {"x = ?", 1032},
        {"Const a = b", 1045},
    };
    for (const auto& c : cases) EXPECT_EQ(FailureOf([&] { control.AddCode(c.code); }), c.number) << c.code;
}

TEST_F(ScriptControlTest, RunOfAFunctionWithAParameterFailsWithWrongArguments) {
    control.AddCode("Function Needs(a)\nNeeds = a\nEnd Function");
    EXPECT_EQ(FailureOf([&] { control.Run("Needs"); }), 450);
    EXPECT_EQ(FailureOf([&] { control.Run("Missing"); }), 35);
}

TEST_F(ScriptControlTest, AFunctionThatNeverAssignsReturnsEmpty) {
    control.AddCode("Function Nothing_()\nEnd Function");
    EXPECT_EQ(control.Run("Nothing_"), Variant());
}

TEST_F(ScriptControlTest, RuntimeErrorRecordsTheFaultyLine) {
    control.AddCode("Function D()\r\n  Dim z\r\n  D = 1 / z\r\nEnd Function");
    EXPECT_EQ(FailureOf([&] { control.Run("D"); }), 11);
    EXPECT_EQ(control.Error().Description, "Division by zero");
    EXPECT_EQ(control.Error().Source, "Microsoft VBScript runtime error");
    EXPECT_EQ(control.Error().Line, 3);
    EXPECT_EQ(control.Error().Column, 2);
    EXPECT_EQ(control.Error().Text, "  D = 1 / z");
}

TEST_F(ScriptControlTest, HostErrorsPropagateAndCanBeTrapped) {
    env->failRequest = true;
    EXPECT_EQ(FailureOf([&] { control.Eval("Ambiente.QuantidadeDoItem(\"1.16.2.\")"); }), 20001);
    EXPECT_EQ(control.Error().Description, "no such line");
    control.AddCode(
        "Function T()\nOn Error Resume Next\nT = Ambiente.QuantidadeDoItem(\"x\")\nT = Err.Number\nEnd "
        "Function");
    EXPECT_EQ(control.Run("T"), Variant(int32_t{20001}));
    env->failRequest = false;
    EXPECT_EQ(control.Eval("Ambiente.QuantidadeDoItem(\"1.16.2.\")"), Variant(7.5));
}

TEST_F(ScriptControlTest, HostMemberFaults) {
    EXPECT_EQ(FailureOf([&] { control.ExecuteStatement("Ambiente.cPI = 3"); }), 438);
    EXPECT_EQ(FailureOf([&] { control.Eval("Ambiente.Nope"); }), 438);
    EXPECT_EQ(control.Error().Description, "Object doesn't support this property or method: 'Ambiente.Nope'");
    EXPECT_EQ(FailureOf([&] { control.Eval("Nobody.Member"); }), 424);
    control.ExecuteStatement("Ambiente.MD1 = 4.5");
    EXPECT_EQ(env->md1, 4.5);
}

TEST_F(ScriptControlTest, AnExpressionNamingAnUnknownVariableFails) {
    env->md1 = 2;
    EXPECT_EQ(FailureOf([&] { control.Eval("MD1 * 2"); }), 500);
    EXPECT_EQ(control.Error().Description, "Variable is undefined: 'MD1'");
    EXPECT_EQ(control.Error().Source, "Microsoft VBScript runtime error");
    EXPECT_EQ(control.Error().Text, "MD1 * 2");
    // A text evaluated again fails again, and one that only reads known names still works.
    EXPECT_EQ(FailureOf([&] { control.Eval("MD1 * 2"); }), 500);
    EXPECT_EQ(control.Eval("Ambiente.MD1 * 2"), Variant(4.0));
    EXPECT_EQ(control.Error().Number, 0);
    // Passed to a function, the name is no more declared than in an operand.
    control.AddCode("Function Dobro(x)\nDobro = x * 2\nEnd Function");
    EXPECT_EQ(FailureOf([&] { control.Eval("Dobro(MD1)"); }), 500);
    EXPECT_EQ(FailureOf([&] { control.Eval("Abs(MD1)"); }), 500);
}

TEST_F(ScriptControlTest, AnExpressionReadsEveryKindOfKnownName) {
    control.AddCode("Dim g\ng = 3\nConst k = 4\nFunction F()\nF = 5\nEnd Function");
    EXPECT_EQ(vb::CDbl(control.Eval("g + k + F + F() + Len(vbCr) + Abs(-1)")), 19.0);
    EXPECT_EQ(control.Eval("Err"), Variant(int32_t{0}));
    EXPECT_EQ(control.Eval("IsObject(Ambiente)"), Variant(true));
    // A variable that statements declare implicitly is known afterwards.
    control.ExecuteStatement("later = 7");
    EXPECT_EQ(control.Eval("later * 2"), Variant(int16_t{14}));
}

TEST_F(ScriptControlTest, StatementsStillDeclareNamesImplicitly) {
    control.ExecuteStatement("fresh = fresh + 1");
    EXPECT_EQ(control.Eval("fresh"), Variant(int16_t{1}));
    control.AddCode("Function G()\nG = IsEmpty(unknown)\nEnd Function");
    EXPECT_EQ(control.Run("G"), Variant(true));
    // Eval inside a script keeps VBScript's rule: an unknown name is Empty there.
    control.AddCode("Function H()\nH = IsEmpty(Eval(\"other\"))\nEnd Function");
    EXPECT_EQ(control.Run("H"), Variant(true));
}

TEST_F(ScriptControlTest, OptionExplicitRefusesUndeclaredNames) {
    control.AddCode("Option Explicit\nFunction U()\nU = undeclared + 1\nEnd Function");
    EXPECT_EQ(FailureOf([&] { control.Run("U"); }), 500);
    EXPECT_EQ(control.Error().Description, "Variable is undefined: 'undeclared'");
}

TEST_F(ScriptControlTest, RegisteringANameTwiceFailsUntilReset) {
    EXPECT_THROW(control.AddObject("ambiente", env), vb::Error);
    control.AddCode("Function K()\nK = 1\nEnd Function");
    control.Reset();
    EXPECT_EQ(FailureOf([&] { control.Run("K"); }), 35);
    control.AddObject("Ambiente", env);
    EXPECT_EQ(control.Eval("Ambiente.cPI"), Variant(3.141));
}

TEST_F(ScriptControlTest, ARestorePointIsSavedOnlyWhileTheTextsAddedRanNoCodeAndNothingFailed) {
    const char* const procedures = "Const Dez = 10\nDim Soma\nFunction F()\nF = Dez\nEnd Function";
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"procedures and declarations", [] {}},
        {"a run", [&] { control.Run("F"); }},
        {"an evaluation", [&] { control.Eval("1"); }},
        {"global code", [&] { control.AddCode("Soma = 1"); }},
        {"a text that does not compile", [&] { EXPECT_THROW(control.AddCode("Soma = ("), vb::Error); }},
    };
    for (const auto& [what, call] : cases) {
        control.Reset();
        control.AddObject("Ambiente", env);
        control.AddCode(procedures);
        call();
        EXPECT_EQ(control.SaveRestorePoint(), std::string_view(what) == "procedures and declarations")
            << what;
    }
}

TEST_F(ScriptControlTest, RestoringWithoutAPointOrPastTheTextsKeptOnlyResets) {
    control.AddCode("Function K()\nK = 1\nEnd Function");
    EXPECT_FALSE(control.Restore());
    EXPECT_EQ(FailureOf([&] { control.Run("K"); }), 35);
    control.Reset();
    control.AddObject("Ambiente", env);
    control.AddCode("Function K()\nK = 1\nEnd Function");
    ASSERT_TRUE(control.SaveRestorePoint());
    // Texts made at run time, each bound anew: past what Reset keeps, the point goes.
    for (int i = 0; i < 300; ++i) control.ExecuteStatement(QStringLiteral("Dim v%1").arg(i));
    EXPECT_FALSE(control.Restore());
    EXPECT_EQ(FailureOf([&] { control.Run("K"); }), 35);
    EXPECT_FALSE(control.Restore());
}

TEST_F(ScriptControlTest, UnboundedRecursionEndsWithOutOfStackSpace) {
    control.AddCode("Function R(n)\nR = R(n + 1)\nEnd Function");
    EXPECT_EQ(FailureOf([&] { control.Eval("R(1)"); }), 28);
    control.AddCode("Function S()\nS = 2\nEnd Function");
    EXPECT_EQ(control.Run("S"), Variant(int16_t{2}));
}

TEST_F(ScriptControlTest, ARunawayScriptStopsAtTheTimeout) {
    control.Timeout(50);
    control.AddCode("Sub Forever()\nOn Error Resume Next\nDo\nLoop\nEnd Sub");
    EXPECT_EQ(FailureOf([&] { control.Run("Forever"); }), 6000);
    EXPECT_EQ(control.Error().Description, "Script execution timed out");
    EXPECT_EQ(control.Eval("1 + 1"), Variant(int16_t{2}));
}

}  // namespace
