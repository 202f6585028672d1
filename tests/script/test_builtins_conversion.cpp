#include "ScriptTestSupport.h"

using vb::Variant;
using vb::VarType;

TEST(BuiltinsConversion, CharacterCodesUseTheWesternCodePage) {
    EXPECT_EQ(Call("Asc", {T("A")}), I(65));
    EXPECT_EQ(Call("Asc", {T("abc")}), I(97));
    EXPECT_EQ(Call("Asc", {Variant(QStringLiteral("\u00e9"))}), I(233));
    EXPECT_EQ(Call("Asc", {Variant(QStringLiteral("\u20ac"))}), I(128));
    EXPECT_EQ(Call("Asc", {Variant(QStringLiteral("\u4e2d"))}), I(63));
    EXPECT_EQ(Call("AscW", {Variant(QStringLiteral("\u20ac"))}), I(0x20AC));
    EXPECT_EQ(Call("AscW", {Variant(QStringLiteral("\uffff"))}), I(-1));
    EXPECT_EQ(Call("Asc", {I(7)}), I(55));  // the text "7"
    EXPECT_EQ(Call("Chr", {I(65)}), T("A"));
    EXPECT_EQ(Call("Chr", {I(128)}), Variant(QStringLiteral("\u20ac")));
    EXPECT_EQ(Call("Chr", {I(0)}), Variant(QString(QChar(0))));
    EXPECT_EQ(Call("ChrW", {L(0x20AC)}), Variant(QStringLiteral("\u20ac")));
    EXPECT_EQ(Call("ChrW", {I(-1)}), Variant(QStringLiteral("\uffff")));
    EXPECT_EQ(Call("Chr", {D(65.5)}), T("B"));  // rounded half to even: 66
    const struct {
        const char* name;
        Variant arg;
        int number;
    } errors[] = {{"Asc", T(""), 5},     {"Asc", Null(), 94},    {"AscW", T(""), 5},
                  {"Chr", I(256), 5},    {"Chr", I(-1), 5},      {"Chr", Null(), 94},
                  {"ChrW", L(65536), 5}, {"ChrW", L(-32769), 5}, {"ChrW", T("x"), 13}};
    for (const auto& e : errors) EXPECT_EQ(RaisedNumber([&] { Call(e.name, {e.arg}); }), e.number) << e.name;
}

TEST(BuiltinsConversion, HexAndOctAreSixteenBitsForSixteenBitKinds) {
    EXPECT_EQ(Call("Hex", {I(255)}), T("FF"));
    EXPECT_EQ(Call("Hex", {I(-1)}), T("FFFF"));
    EXPECT_EQ(Call("Hex", {L(-1)}), T("FFFFFFFF"));
    EXPECT_EQ(Call("Hex", {L(-32769)}), T("FFFF7FFF"));
    EXPECT_EQ(Call("Hex", {D(10.5)}), T("A"));
    EXPECT_EQ(Call("Hex", {D(11.5)}), T("C"));
    EXPECT_EQ(Call("Hex", {Variant()}), T("0"));
    EXPECT_EQ(Call("Hex", {Null()}), Null());
    EXPECT_EQ(Call("Oct", {I(8)}), T("10"));
    EXPECT_EQ(Call("Oct", {I(-1)}), T("177777"));
    EXPECT_EQ(Call("Oct", {L(-1)}), T("37777777777"));
    EXPECT_EQ(RaisedNumber([] { Call("Hex", {D(3e9)}); }), 6);
    EXPECT_EQ(RaisedNumber([] { Call("Hex", {T("x")}); }), 13);
}

TEST(BuiltinsConversion, TheCFunctionsReturnTheirKinds) {
    LocaleGuard guard(LocaleGuard::English());
    const struct {
        const char* name;
        VarType kind;
    } kinds[] = {{"CBool", VarType::Boolean}, {"CByte", VarType::Byte},  {"CCur", VarType::Currency},
                 {"CDate", VarType::Date},    {"CDbl", VarType::Double}, {"CInt", VarType::Integer},
                 {"CLng", VarType::Long},     {"CSng", VarType::Single}, {"CStr", VarType::String}};
    for (const auto& k : kinds) {
        EXPECT_EQ(Call(k.name, {k.kind == VarType::Date ? T("2024-02-29") : T("1")}).Type(), k.kind)
            << k.name;
        EXPECT_EQ(RaisedNumber([&] { Call(k.name, {Null()}); }), 94) << k.name;
    }
    EXPECT_EQ(Call("CInt", {D(2.5)}), I(2));
    EXPECT_EQ(Call("CLng", {D(-3.5)}), L(-4));
    EXPECT_EQ(Call("CStr", {D(1.5)}), T("1.5"));
    EXPECT_EQ(Call("CBool", {T("False")}), Variant(false));
    EXPECT_EQ(RaisedNumber([] { Call("CByte", {I(256)}); }), 6);
}

TEST(BuiltinsConversion, RgbPacksRedGreenBlue) {
    EXPECT_EQ(Call("RGB", {I(255), I(0), I(0)}), L(0xFF));
    EXPECT_EQ(Call("RGB", {I(1), I(2), I(3)}), L(0x030201));
    EXPECT_EQ(Call("RGB", {I(300), I(0), I(256)}), L(0xFF00FF));
    EXPECT_EQ(RaisedNumber([] { Call("RGB", {I(-1), I(0), I(0)}); }), 5);
}
