#include "ScriptTestSupport.h"

using vb::Variant;

namespace {

struct ErrorCase {
    const char* function;
    std::vector<Variant> args;
    int number;
};

void CheckErrors(std::initializer_list<ErrorCase> cases) {
    for (const ErrorCase& c : cases) {
        const vbs::BuiltinDef* def = FindBuiltin(c.function);
        ASSERT_NE(def, nullptr) << c.function;
        EXPECT_EQ(RaisedNumber([&] { def->function(c.args); }), c.number)
            << c.function << " case " << (&c - cases.begin());
    }
}

// The elements of an array result.
std::vector<Variant> Elements(const Variant& v) {
    return v.IsArray() ? v.AsArray()->Elements() : std::vector<Variant>{};
}

}  // namespace

TEST(BuiltinsStrings, InStrWithAndWithoutStartAndCompare) {
    CheckBuiltins({
        {"InStr", {T("abcabc"), T("c")}, L(3)},
        {"InStr", {L(4), T("abcabc"), T("c")}, L(6)},
        {"InStr", {L(1), T("abcABC"), T("B"), L(1)}, L(2)},
        {"InStr", {L(1), T("abcABC"), T("B"), L(0)}, L(5)},
        {"InStr", {T("abc"), T("x")}, L(0)},
        {"InStr", {T("abc"), T("")}, L(1)},
        {"InStr", {L(3), T("abc"), T("")}, L(3)},
        {"InStr", {L(4), T("abc"), T("")}, L(0)},
        {"InStr", {L(9), T("abc"), T("a")}, L(0)},
        {"InStr", {T(""), T("")}, L(0)},
        {"InStr", {Null(), T("a")}, Null()},
        {"InStr", {T("a"), Null()}, Null()},
        {"InStr", {I(12345), I(34)}, L(3)},
        {"InStr", {Variant(vb::ErrorValue{static_cast<int32_t>(0x80020004)}), T("abc"), T("c")}, L(3)},
        {"InStrRev", {T("abcabc"), T("c")}, L(6)},
        {"InStrRev", {T("abcabc"), T("c"), L(5)}, L(3)},
        {"InStrRev", {T("abcabc"), T("bc"), L(2)}, L(0)},
        {"InStrRev", {T("abcabc"), T("bc"), L(3)}, L(2)},
        {"InStrRev", {T("abcABC"), T("b"), L(-1), L(1)}, L(5)},
        {"InStrRev", {T("abc"), T(""), L(2)}, L(2)},
        {"InStrRev", {T("abc"), T("a"), L(4)}, L(0)},
    });
    CheckErrors({
        {"InStr", {L(0), T("abc"), T("a")}, 5},
        {"InStr", {Null(), T("abc"), T("a")}, 94},
        {"InStr", {L(1), T("abc"), T("a"), L(2)}, 5},
        {"InStrRev", {T("abc"), T("a"), L(0)}, 5},
        {"InStrRev", {T("abc"), T("a"), L(-2)}, 5},
        {"InStrRev", {Null(), T("a")}, 94},
        {"InStrRev", {T("a"), Null()}, 94},
    });
}

TEST(BuiltinsStrings, LeftRightMidLenCountUtf16Units) {
    const Variant emoji(QStringLiteral("a\U0001F600b"));  // the face is two UTF-16 units
    CheckBuiltins({
        {"Len", {emoji}, L(4)},
        {"Len", {T("")}, L(0)},
        {"Len", {Null()}, Null()},
        {"Len", {Variant()}, L(0)},
        {"Len", {I(1234)}, L(4)},
        {"Left", {T("abcdef"), I(2)}, T("ab")},
        {"Left", {T("ab"), I(5)}, T("ab")},
        {"Left", {Null(), I(1)}, Null()},
        {"Right", {T("abcdef"), I(2)}, T("ef")},
        {"Right", {T("ab"), I(0)}, T("")},
        {"Right", {Null(), I(1)}, Null()},
        {"Mid", {T("abcdef"), I(2), I(3)}, T("bcd")},
        {"Mid", {T("abcdef"), I(4)}, T("def")},
        {"Mid", {T("abc"), I(5)}, T("")},
        {"Mid", {T("abc"), I(2), I(0)}, T("")},
        {"Mid", {emoji, I(3)}, Variant(QString(QChar(0xDE00)) + QLatin1Char('b'))},
        {"Mid", {Null(), I(1)}, Null()},
    });
    CheckErrors({
        {"Left", {T("a"), I(-1)}, 5},
        {"Left", {T("a"), Null()}, 94},
        {"Right", {T("a"), I(-1)}, 5},
        {"Mid", {T("a"), I(0)}, 5},
        {"Mid", {T("a"), I(1), I(-1)}, 5},
        {"Mid", {T("a"), Null()}, 94},
    });
}

TEST(BuiltinsStrings, CaseTrimSpaceStringReverse) {
    CheckBuiltins({
        {"LCase", {T("AbC")}, T("abc")},
        {"UCase", {Variant(QStringLiteral("\u00e7a"))}, Variant(QStringLiteral("\u00c7A"))},
        {"LCase", {Null()}, Null()},
        {"UCase", {Null()}, Null()},
        {"Trim", {T("  a b  ")}, T("a b")},
        {"LTrim", {T("  a  ")}, T("a  ")},
        {"RTrim", {T("  a  ")}, T("  a")},
        {"Trim", {T("\ta\t")}, T("\ta\t")},
        {"Trim", {T("   ")}, T("")},
        {"Trim", {Null()}, Null()},
        {"Space", {I(3)}, T("   ")},
        {"Space", {I(0)}, T("")},
        {"String", {I(3), T("xy")}, T("xxx")},
        {"String", {I(2), I(65)}, T("AA")},
        {"String", {I(2), I(321)}, T("AA")},
        {"String", {I(2), Null()}, Null()},
        {"String", {Null(), T("a")}, Null()},
        {"StrReverse", {T("abc")}, T("cba")},
        {"StrReverse", {T("")}, T("")},
    });
    CheckErrors({
        {"Space", {I(-1)}, 5},
        {"String", {I(-1), T("a")}, 5},
        {"String", {I(1), T("")}, 5},
        {"StrReverse", {Null()}, 94},
    });
}

TEST(BuiltinsStrings, StrCompModes) {
    LocaleGuard guard(LocaleGuard::Portuguese());
    CheckBuiltins({
        {"StrComp", {T("a"), T("b")}, I(-1)},
        {"StrComp", {T("b"), T("a")}, I(1)},
        {"StrComp", {T("a"), T("A")}, I(1)},
        {"StrComp", {T("a"), T("A"), I(1)}, I(0)},
        {"StrComp", {T(""), Variant()}, I(0)},
        {"StrComp", {Variant(QStringLiteral("\u00e9")), T("f"), I(1)}, I(-1)},
        {"StrComp", {Variant(QStringLiteral("\u00e9")), T("f"), I(0)}, I(1)},
        {"StrComp", {T("B"), T("a"), I(1)}, I(1)},
        {"StrComp", {T("B"), T("a")}, I(-1)},
        {"StrComp", {Variant(QStringLiteral("\u00c7A")), Variant(QStringLiteral("\u00e7a")), I(1)}, I(0)},
        {"StrComp", {Null(), T("a")}, Null()},
    });
    CheckErrors({{"StrComp", {T("a"), T("b"), I(3)}, 5}});
}

TEST(BuiltinsStrings, ReplaceStartCountAndCompare) {
    CheckBuiltins({
        {"Replace", {T("a-b-c"), T("-"), T("+")}, T("a+b+c")},
        {"Replace", {T("a-b-c"), T("-"), T("")}, T("abc")},
        {"Replace", {T("a-b-c"), T("-"), T("+"), I(3)}, T("b+c")},
        {"Replace", {T("a-b-c"), T("-"), T("+"), I(1), I(1)}, T("a+b-c")},
        {"Replace", {T("a-b-c"), T("-"), T("+"), I(1), I(0)}, T("a-b-c")},
        {"Replace", {T("aAa"), T("a"), T("x"), I(1), I(-1), I(1)}, T("xxx")},
        {"Replace", {T("aAa"), T("a"), T("x"), I(1), I(-1), I(0)}, T("xAx")},
        {"Replace", {T("abc"), T(""), T("x")}, T("abc")},
        {"Replace", {T("abc"), T("b"), T("x"), I(4)}, T("")},
        {"Replace", {T("aaa"), T("aa"), T("b")}, T("ba")},
        {"Replace", {T(""), T("a"), T("b")}, T("")},
    });
    CheckErrors({
        {"Replace", {T("a"), T("a"), T("b"), I(0)}, 5},
        {"Replace", {T("a"), T("a"), T("b"), I(1), I(-2)}, 5},
        {"Replace", {Null(), T("a"), T("b")}, 94},
        {"Replace", {T("a"), Null(), T("b")}, 94},
    });
}

TEST(BuiltinsStrings, SplitAndJoin) {
    EXPECT_EQ(Elements(Call("Split", {T("a b c")})), (std::vector<Variant>{T("a"), T("b"), T("c")}));
    EXPECT_EQ(Elements(Call("Split", {T("a,,b"), T(",")})), (std::vector<Variant>{T("a"), T(""), T("b")}));
    EXPECT_EQ(Elements(Call("Split", {T("a,b,c"), T(","), I(2)})), (std::vector<Variant>{T("a"), T("b,c")}));
    EXPECT_EQ(Elements(Call("Split", {T("aXbxc"), T("x"), I(-1), I(1)})),
              (std::vector<Variant>{T("a"), T("b"), T("c")}));
    EXPECT_EQ(Elements(Call("Split", {T("aXbxc"), T("x")})), (std::vector<Variant>{T("aXb"), T("c")}));
    EXPECT_EQ(Elements(Call("Split", {T("abc"), T("")})), (std::vector<Variant>{T("abc")}));
    EXPECT_EQ(Elements(Call("Split", {T("a,"), T(",")})), (std::vector<Variant>{T("a"), T("")}));
    const Variant none = Call("Split", {T("")});
    ASSERT_TRUE(none.IsArray());
    EXPECT_EQ(none.AsArray()->Bounds()[0].upper, -1);
    EXPECT_EQ(Call("Split", {T("a b"), T(" "), I(0)}).AsArray()->Size(), 0u);
    EXPECT_EQ(Call("Split", {T("a")}).AsArray()->Bounds()[0].lower, 0);

    EXPECT_EQ(Call("Join", {Array({T("a"), T("b"), I(3)})}), T("a b 3"));
    EXPECT_EQ(Call("Join", {Array({T("a"), T("b")}), T(", ")}), T("a, b"));
    EXPECT_EQ(Call("Join", {Array({T("a"), Variant()}), T("")}), T("a"));
    EXPECT_EQ(Call("Join", {Array({})}), T(""));
    CheckErrors({
        {"Join", {T("a")}, 13},
        {"Join", {Null()}, 94},
        {"Split", {T("a"), T(" "), I(-2)}, 5},
        {"Split", {Null()}, 94},
    });
}

TEST(BuiltinsStrings, EscapeAndUnescape) {
    CheckBuiltins({
        {"Escape", {T("a b&c")}, T("a%20b%26c")},
        {"Escape", {T("@*_+-./09AZaz")}, T("@*_+-./09AZaz")},
        {"Escape", {Variant(QStringLiteral("\u00e7\u20ac"))}, T("%E7%u20AC")},
        {"Escape", {Null()}, Null()},
        {"Unescape", {T("a%20b%26c")}, T("a b&c")},
        {"Unescape", {T("%E7%u20ac")}, Variant(QStringLiteral("\u00e7\u20ac"))},
        {"Unescape", {T("100% %zz %u12")}, T("100% %zz %u12")},
        {"Unescape", {Null()}, Null()},
    });
}
