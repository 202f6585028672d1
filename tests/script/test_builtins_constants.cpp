#include <set>

#include "ScriptTestSupport.h"
#include "runtime/UiServices.h"

using vb::Variant;

namespace {

Variant Constant(const char* name) {
    for (const vbs::ConstantDef& def : vbs::BuiltinConstants())
        if (QString::fromLatin1(def.name).compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return def.value();
    ADD_FAILURE() << "no constant " << name;
    return {};
}

}  // namespace

TEST(BuiltinConstants, NamesAreUniqueAcrossFunctionsAndConstants) {
    std::set<QString> names;
    for (const vbs::BuiltinDef& def : vbs::BuiltinFunctions()) {
        EXPECT_TRUE(names.insert(QString::fromLatin1(def.name).toLower()).second) << def.name;
        EXPECT_LE(def.minArgs, def.maxArgs) << def.name;
        EXPECT_NE(def.function, nullptr) << def.name;
    }
    for (const vbs::ConstantDef& def : vbs::BuiltinConstants())
        EXPECT_TRUE(names.insert(QString::fromLatin1(def.name).toLower()).second) << def.name;
}

TEST(BuiltinConstants, EveryRequiredFunctionIsRegistered) {
    const char* required[] = {
        "Abs",       "Atn",      "Cos",     "Exp",    "Fix",        "Int",      "Log",        "Rnd",
        "Randomize", "Round",    "Sgn",     "Sin",    "Sqr",        "Tan",      "Asc",        "AscW",
        "CBool",     "CByte",    "CCur",    "CDate",  "CDbl",       "Chr",      "ChrW",       "CInt",
        "CLng",      "CSng",     "CStr",    "Hex",    "Oct",        "InStr",    "InStrRev",   "Join",
        "LCase",     "Left",     "Len",     "LTrim",  "Mid",        "Replace",  "Right",      "RTrim",
        "Space",     "Split",    "StrComp", "String", "StrReverse", "Trim",     "UCase",      "FormatNumber",
        "IsArray",   "IsDate",   "IsEmpty", "IsNull", "IsNumeric",  "IsObject", "TypeName",   "VarType",
        "Array",     "LBound",   "UBound",  "Filter", "Date",       "Now",      "Time",       "Year",
        "Month",     "Day",      "Hour",    "Minute", "Second",     "Weekday",  "DateSerial", "TimeSerial",
        "DateAdd",   "DateDiff", "DatePart"};
    for (const char* name : required) EXPECT_NE(FindBuiltin(name), nullptr) << name;
    EXPECT_NE(FindBuiltin("instr"), nullptr);
}

TEST(BuiltinConstants, ValuesAndKinds) {
    EXPECT_EQ(Constant("vbCrLf"), T("\r\n"));
    EXPECT_EQ(Constant("vbNewLine"), T("\r\n"));
    EXPECT_EQ(Constant("vbCr"), T("\r"));
    EXPECT_EQ(Constant("vbLf"), T("\n"));
    EXPECT_EQ(Constant("vbTab"), T("\t"));
    EXPECT_EQ(Constant("vbNullString"), T(""));
    EXPECT_EQ(Constant("vbNullChar").AsString().size(), 1);
    EXPECT_EQ(Constant("vbNullChar").AsString()[0], QChar(0));
    const struct {
        const char* name;
        int32_t value;
    } numbers[] = {
        {"vbEmpty", 0},
        {"vbNull", 1},
        {"vbInteger", 2},
        {"vbLong", 3},
        {"vbSingle", 4},
        {"vbDouble", 5},
        {"vbCurrency", 6},
        {"vbDate", 7},
        {"vbString", 8},
        {"vbObject", 9},
        {"vbError", 10},
        {"vbBoolean", 11},
        {"vbVariant", 12},
        {"vbByte", 17},
        {"vbArray", 8192},
        {"vbBinaryCompare", 0},
        {"vbTextCompare", 1},
        {"vbUseDefault", -2},
        {"vbTrue", -1},
        {"vbFalse", 0},
        {"vbOKOnly", 0},
        {"vbOKCancel", 1},
        {"vbYesNo", 4},
        {"vbCritical", 16},
        {"vbQuestion", 32},
        {"vbExclamation", 48},
        {"vbInformation", 64},
        {"vbDefaultButton2", 256},
        {"vbOK", 1},
        {"vbCancel", 2},
        {"vbYes", 6},
        {"vbNo", 7},
        {"vbSunday", 1},
        {"vbSaturday", 7},
        {"vbUseSystemDayOfWeek", 0},
        {"vbFirstJan1", 1},
        {"vbFirstFourDays", 2},
        {"vbFirstFullWeek", 3},
        {"vbGeneralDate", 0},
        {"vbShortTime", 4},
        {"vbRed", 0xFF},
        {"vbBlue", 0xFF0000},
        {"vbWhite", 0xFFFFFF},
        {"vbObjectError", -2147221504},
    };
    for (const auto& n : numbers) EXPECT_EQ(Constant(n.name), L(n.value)) << n.name;
}

TEST(BuiltinConstants, OmittedOptionalArgumentsTakeTheirDefaults) {
    LocaleGuard guard(LocaleGuard::English());
    const Variant missing(vb::ErrorValue{static_cast<int32_t>(0x80020004)});
    EXPECT_EQ(Call("Mid", {T("abc"), I(2), missing}), T("bc"));
    EXPECT_EQ(Call("Round", {D(2.5), missing}), D(2));
    EXPECT_EQ(Call("InStrRev", {T("abcabc"), T("b"), missing, I(1)}), L(5));
    EXPECT_EQ(Call("Replace", {T("a-b"), T("-"), T("+"), missing, missing, I(0)}), T("a+b"));
    EXPECT_EQ(Call("Split", {T("a b"), missing, missing, missing}).AsArray()->Size(), 2u);
    EXPECT_EQ(Call("Join", {Array({T("a"), T("b")}), missing}), T("a b"));
    EXPECT_EQ(Call("FormatNumber", {D(1234.5), missing, missing, missing, I(0)}), T("1234.50"));
    EXPECT_EQ(Call("DatePart", {T("ww"), Date(36526), missing, I(1)}), I(1));
    EXPECT_EQ(Call("UBound", {Array({I(1)}), missing}), L(0));
    EXPECT_EQ(Call("Rnd", {missing}).Type(), vb::VarType::Single);
}

// Every built-in, with every combination of a few awkward values as its arguments, either returns
// or raises a VBScript error: nothing else escapes.
TEST(BuiltinConstants, AwkwardArgumentsRaiseOnlyVBScriptErrors) {
    vb::RecordingUi ui;
    vb::SetUi(&ui);
    const Variant values[] = {Variant(), Null(), I(-1), D(1e300), T(""), T("x"), Date(-700000), Array({})};
    constexpr size_t kCount = std::size(values);
    for (const vbs::BuiltinDef& def : vbs::BuiltinFunctions()) {
        const int most = std::min(def.maxArgs, 3);
        for (int n = def.minArgs; n <= most; ++n) {
            size_t combinations = 1;
            for (int i = 0; i < n; ++i) combinations *= kCount;
            for (size_t k = 0; k < combinations; ++k) {
                std::vector<Variant> args;
                for (size_t rest = k; static_cast<int>(args.size()) < n; rest /= kCount)
                    args.push_back(values[rest % kCount]);
                try {
                    def.function(args);
                } catch (const vb::Error&) {
                } catch (const std::exception& e) {
                    ADD_FAILURE() << def.name << " with " << n << " arguments, combination " << k << ": "
                                  << e.what();
                }
            }
        }
    }
    vb::SetUi(nullptr);
}
