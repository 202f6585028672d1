// SetLocale holds for the script's own engine while it runs: the program's locale (its grid's
// amounts, its conversions) is back as soon as a call returns, whatever the script chose.
#include <gtest/gtest.h>

#include "runtime/Conversions.h"
#include "runtime/VbError.h"
#include "script/ScriptControl.h"

namespace {

using vb::Variant;
using vbs::ScriptControl;

class ScriptLocaleTest : public ::testing::Test {
  protected:
    void SetUp() override {
        saved_ = vb::CurrentLocale();
        vb::SetCurrentLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    void TearDown() override { vb::SetCurrentLocale(saved_); }

    static QString ProgramText(double value) { return vb::CStr(Variant(value)); }

  private:
    QLocale saved_;
};

TEST_F(ScriptLocaleTest, TheScriptsChoiceLastsBetweenCallsAndNeverLeaksIntoTheProgram) {
    ScriptControl control;
    control.AddCode("Function Shown(x)\n Shown = CStr(x)\nEnd Function\nSetLocale 2070");
    EXPECT_EQ(ProgramText(1.5), "1.5");
    EXPECT_EQ(control.Eval("CStr(1.5)"), Variant("1,5"));
    Variant args[] = {Variant(2.5)};
    EXPECT_EQ(control.Run("Shown", args), Variant("2,5"));
    EXPECT_EQ(ProgramText(1.5), "1.5");
    EXPECT_EQ(control.Eval("GetLocale()"), Variant(int32_t{2070}));
}

TEST_F(ScriptLocaleTest, AFailingCallRestoresTheProgramsLocaleToo) {
    ScriptControl control;
    EXPECT_THROW(control.ExecuteStatement("SetLocale \"pt-br\"\nx = 1 / 0"), vb::Error);
    EXPECT_EQ(control.Error().Number, 11);
    EXPECT_EQ(ProgramText(0.25), "0.25");
    EXPECT_EQ(control.Eval("CStr(0.25)"), Variant("0,25"));
}

TEST_F(ScriptLocaleTest, ResetGoesBackToTheProgramsLocale) {
    ScriptControl control;
    control.ExecuteStatement("SetLocale 1046");
    control.Reset();
    EXPECT_EQ(control.Eval("CStr(1.5)"), Variant("1.5"));
    EXPECT_EQ(control.Eval("GetLocale()"), Variant(int32_t{1033}));
}

TEST_F(ScriptLocaleTest, SetLocaleZeroReturnsToTheProgramsLocaleWithinTheScript) {
    ScriptControl control;
    EXPECT_EQ(control.Eval("SetLocale(2070) & \"|\" & CStr(1.5) & \"|\" & SetLocale(0) & \"|\" & CStr(1.5)"),
              Variant("1033|1,5|2070|1.5"));
    EXPECT_EQ(ProgramText(1.5), "1.5");
}

}  // namespace
