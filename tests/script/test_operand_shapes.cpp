// The operators with a shortcut for plain numbers, and the elements of local arrays, give what
// the general path gives (values, kinds and errors alike) whatever the shape of their operands:
// local variables, a literal, elements of an array, global variables.
#include <gtest/gtest.h>

#include "ScriptTestSupport.h"
#include "runtime/Object.h"
#include "script/NumericMembers.h"
#include "script/Operators.h"
#include "script/ScriptControl.h"

namespace {

using vb::Variant;
using Operator = Variant (*)(const Variant&, const Variant&);

struct Operation {
    const char* symbol;
    Operator op;
};

const Operation kOperations[] = {
    {"+", vbs::OpAdd},        {"-", vbs::OpSubtract}, {"*", vbs::OpMultiply},   {"/", vbs::OpDivide},
    {"\\", vbs::OpIntDivide}, {"Mod", vbs::OpMod},    {"=", vbs::OpEqual},      {"<>", vbs::OpNotEqual},
    {"<", vbs::OpLess},       {">", vbs::OpGreater},  {"<=", vbs::OpLessEqual}, {">=", vbs::OpGreaterEqual},
};

std::vector<Variant> Operands() {
    return {I(7),         I(-7),         I(0),      I(32767), I(-32768), L(-1),          L(INT32_MIN),
            L(INT32_MAX), L(40000),      D(5.5),    D(-2.5),  D(0.4),    D(1E300),       D(-1E300),
            B(200),       Variant(true), Variant(), Null(),   T("3"),    D(2147483647.4)};
}

// Literals as the parser reads them, with the values they stand for.
const std::pair<const char*, Variant> kLiterals[] = {
    {"7", I(7)},           {"-7", I(-7)},   {"0", I(0)},       {"-1", I(-1)},           {"32767", I(32767)},
    {"100000", L(100000)}, {"2.5", D(2.5)}, {"-0.5", D(-0.5)}, {"True", Variant(true)},
};

// Functions of a and b computing a <op> b with the operands in several shapes.
QString ShapesOf(const Operation& operation) {
    const QString op = QString::fromLatin1(operation.symbol);
    QString text = QStringLiteral(
                       "Dim g1, g2\n"
                       "Function Locals(a, b)\n  Locals = a %1 b\nEnd Function\n"
                       "Function Elements(a, b)\n  Dim x(1)\n  x(0) = a\n  x(1) = b\n"
                       "  Elements = x(0) %1 x(1)\nEnd Function\n"
                       "Function Globals(a, b)\n  g1 = a\n  g2 = b\n  Globals = g1 %1 g2\nEnd Function\n")
                       .arg(op);
    for (size_t i = 0; i < std::size(kLiterals); ++i)
        text += QStringLiteral(
                    "Function Right%1(a)\n  Right%1 = a %2 %3\nEnd Function\n"
                    "Function Left%1(a)\n  Left%1 = %3 %2 a\nEnd Function\n")
                    .arg(i)
                    .arg(op, QString::fromLatin1(kLiterals[i].first));
    return text;
}

TEST(OperandShapes, EveryShapeOfOperandsGivesWhatTheOperatorGives) {
    for (const Operation& operation : kOperations) {
        vbs::ScriptControl control;
        control.AddCode(ShapesOf(operation));
        for (const Variant& a : Operands()) {
            for (const Variant& b : Operands()) {
                const Outcome expected = OutcomeOf([&] { return operation.op(a, b); });
                for (const char* shape : {"Locals", "Elements", "Globals"}) {
                    Variant args[] = {a, b};
                    EXPECT_EQ(OutcomeOf([&] { return control.Run(shape, args); }), expected)
                        << shape << ": " << testing::PrintToString(a) << ' ' << operation.symbol << ' '
                        << testing::PrintToString(b);
                }
            }
            for (size_t i = 0; i < std::size(kLiterals); ++i) {
                const Variant& literal = kLiterals[i].second;
                Variant args[] = {a};
                EXPECT_EQ(OutcomeOf([&] { return control.Run(QStringLiteral("Right%1").arg(i), args); }),
                          OutcomeOf([&] { return operation.op(a, literal); }))
                    << testing::PrintToString(a) << ' ' << operation.symbol << ' ' << kLiterals[i].first;
                EXPECT_EQ(OutcomeOf([&] { return control.Run(QStringLiteral("Left%1").arg(i), args); }),
                          OutcomeOf([&] { return operation.op(literal, a); }))
                    << kLiterals[i].first << ' ' << operation.symbol << ' ' << testing::PrintToString(a);
            }
        }
    }
}

// A host object whose property V holds any value and whose Double W it lends to scripts.
class Holder final : public vb::HostObject, public vbs::NumericMembers {
  public:
    Holder() {
        AddProperty(
            "V", [this] { return value; }, [this](const Variant& v) { value = v; });
        AddProperty("W", [this] { return Variant(number); });
        AddMethod("Same", 1, [](std::span<Variant> args) { return args[0]; });
    }
    QString TypeName() const override { return "Holder"; }
    const double* NumberAt(int memberId) const override { return memberId == 1 ? &number : nullptr; }
    Variant value;
    double number = 0;
};

// Members of objects as operands: a property read by the object's name, inside With, a method's
// value, a lent Double, a property of a class of the scripts, in either place.
TEST(OperandShapes, MembersOfObjectsGiveWhatTheOperatorGives) {
    for (const Operation& operation : kOperations) {
        vbs::ScriptControl control;
        auto left = std::make_shared<Holder>(), right = std::make_shared<Holder>();
        control.AddObject("L", left);
        control.AddObject("R", right);
        const QString op = QString::fromLatin1(operation.symbol);
        control.AddCode(
            QStringLiteral("Class K\n  Public V\nEnd Class\n"
                           "Function Members()\n  Members = L.V %1 R.V\nEnd Function\n"
                           "Function WithMembers()\n  With L\n    WithMembers = .V %1 R.V\n  End With\n"
                           "End Function\n"
                           "Function Methods()\n  Methods = L.Same(L.V) %1 R.Same(R.V)\nEnd Function\n"
                           "Function MemberAndLocal(b)\n  MemberAndLocal = L.V %1 b\nEnd Function\n"
                           "Function LocalAndMember(a)\n  LocalAndMember = a %1 R.V\nEnd Function\n"
                           "Function Lent()\n  Lent = L.W %1 R.W\nEnd Function\n"
                           "Function Instances(a, b)\n  Dim x, y\n  Set x = New K: Set y = New K\n"
                           "  x.V = a: y.V = b\n  Instances = x.V %1 y.V\nEnd Function\n")
                .arg(op));
        for (const Variant& a : Operands()) {
            for (const Variant& b : Operands()) {
                left->value = a, right->value = b;
                const Outcome expected = OutcomeOf([&] { return operation.op(a, b); });
                const std::string what =
                    testing::PrintToString(a) + ' ' + operation.symbol + ' ' + testing::PrintToString(b);
                for (const char* shape : {"Members", "WithMembers", "Methods"})
                    EXPECT_EQ(OutcomeOf([&] { return control.Run(shape, {}); }), expected)
                        << shape << ": " << what;
                Variant args[] = {a, b};
                EXPECT_EQ(OutcomeOf([&] { return control.Run("Instances", args); }), expected) << what;
                EXPECT_EQ(OutcomeOf([&] { return control.Run("MemberAndLocal", std::span(args + 1, 1)); }),
                          expected)
                    << what;
                EXPECT_EQ(OutcomeOf([&] { return control.Run("LocalAndMember", std::span(args, 1)); }),
                          expected)
                    << what;
                if (a.Type() != vb::VarType::Double || b.Type() != vb::VarType::Double) continue;
                left->number = a.AsDouble(), right->number = b.AsDouble();
                EXPECT_EQ(OutcomeOf([&] { return control.Run("Lent", {}); }), expected) << "Lent: " << what;
            }
        }
    }
}

// A local array read and written at an index, and the same through a global array (the general path).
TEST(OperandShapes, ElementsOfALocalArrayAreReadAndWrittenAsThoseOfAGlobalOne) {
    vbs::ScriptControl control;
    control.AddCode(
        "Dim g\n"
        "Function LocalRead(i)\n  Dim a(2)\n  a(0) = 10: a(1) = 11.5: a(2) = \"x\"\n  LocalRead = a(i)\nEnd "
        "Function\n"
        "Function GlobalRead(i)\n  ReDim g(2)\n  g(0) = 10: g(1) = 11.5: g(2) = \"x\"\n  GlobalRead = g(i)\n"
        "End Function\n"
        "Function LocalWrite(i)\n  Dim a(2)\n  a(i) = 5\n  LocalWrite = a(0) & a(1) & a(2)\nEnd Function\n"
        "Function GlobalWrite(i)\n  ReDim g(2)\n  g(i) = 5\n  GlobalWrite = g(0) & g(1) & g(2)\nEnd "
        "Function\n"
        "Function NoArrayRead(i)\n  Dim a\n  a = 5\n  NoArrayRead = a(i)\nEnd Function\n"
        "Function NoArrayWrite(i)\n  Dim a\n  a = 5\n  a(i) = 1\nEnd Function\n"
        "Function TwoDimensions(i)\n  Dim a(1, 1)\n  a(i) = 1\nEnd Function\n");
    const Variant indices[] = {I(0),   I(1),          I(2),   L(1),   L(3),   I(-1),     D(1.5), D(0.5),
                               D(2.6), Variant(true), T("1"), T("y"), Null(), Variant(), D(1E10)};
    for (const Variant& index : indices) {
        Variant args[] = {index};
        const std::string what = testing::PrintToString(index);
        EXPECT_EQ(OutcomeOf([&] { return control.Run("LocalRead", args); }),
                  OutcomeOf([&] { return control.Run("GlobalRead", args); }))
            << what;
        EXPECT_EQ(OutcomeOf([&] { return control.Run("LocalWrite", args); }),
                  OutcomeOf([&] { return control.Run("GlobalWrite", args); }))
            << what;
    }
    Variant args[] = {I(0)};
    EXPECT_EQ(OutcomeOf([&] { return control.Run("NoArrayRead", args); }).error, vb::ErrTypeMismatch);
    EXPECT_EQ(OutcomeOf([&] { return control.Run("NoArrayWrite", args); }).error, vb::ErrTypeMismatch);
    EXPECT_EQ(OutcomeOf([&] { return control.Run("TwoDimensions", args); }).error,
              vb::ErrSubscriptOutOfRange);
}

}  // namespace
