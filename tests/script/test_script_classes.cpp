// Instances of the scripts' classes as the host meets them: their members through the object
// interface, and Class_Terminate when the last reference goes, at Reset and with the engine.
#include <gtest/gtest.h>

#include "runtime/Conversions.h"
#include "runtime/Object.h"
#include "runtime/VbError.h"
#include "script/ScriptControl.h"

namespace {

using vb::Variant;
using vbs::ScriptControl;

// Records what the scripts report through Log.Note.
class Log final : public vb::HostObject {
  public:
    QStringList notes;
    Log() {
        AddMethod("Note", 1, [this](std::span<Variant> args) {
            notes << vb::CStr(args[0]);
            return Variant();
        });
    }
    QString TypeName() const override { return "Log"; }
};

const char* kDoor =
    "Class Door\n"
    "  Public Name\n"
    "  Public Default Function Area(w, h)\n"
    "    Area = w * h\n"
    "  End Function\n"
    "  Private Sub Class_Terminate()\n"
    "    Log.Note \"bye \" & Name\n"
    "    x = 1 / 0\n"
    "  End Sub\n"
    "End Class\n"
    "Function Make(n)\n"
    "  Set Make = New Door\n"
    "  Make.Name = n\n"
    "End Function\n";

class ScriptClasses : public ::testing::Test {
  protected:
    void SetUp() override {
        control.AddObject("Log", log);
        control.AddCode(kDoor);
    }
    std::shared_ptr<Log> log = std::make_shared<Log>();
    ScriptControl control;
};

TEST_F(ScriptClasses, TerminatorsRunInTheOrderTheReferencesGoAndTheirErrorsStayInside) {
    control.AddCode(
        "Dim a, b\nSet a = Make(\"a\")\nSet b = Make(\"b\")\nSet b = Nothing\nLog.Note \"between\"\n"
        "Set a = Nothing\nLog.Note \"end\"");
    EXPECT_EQ(log->notes, QStringList({"bye b", "between", "bye a", "end"}));
    EXPECT_EQ(control.Error().Number, 0);
}

// An instance that is only a condition's value ends once it is tested (its terminator runs after
// the next statement), whether or not the test fails.
TEST_F(ScriptClasses, AnInstanceTestedAsAConditionEndsOnceTested) {
    control.AddCode(
        "Class Flag\n  Public Default Function Value()\n    Value = True\n  End Function\n"
        "  Private Sub Class_Terminate()\n    Log.Note \"bye flag\"\n  End Sub\nEnd Class\n"
        "Sub Test()\n  If New Flag Then Log.Note \"then\"\n  Log.Note \"after\"\n"
        "  Do While New Flag\n    Log.Note \"loop\"\n    Exit Do\n  Loop\n  Log.Note \"end\"\nEnd Sub\n"
        "Sub Failing()\n  On Error Resume Next\n  If New Door Then Log.Note \"not reached\"\n"
        "  Log.Note Err.Number\nEnd Sub");
    control.Run("Test");
    EXPECT_EQ(log->notes, QStringList({"then", "bye flag", "after", "loop", "bye flag", "end"}));
    log->notes.clear();
    control.Run("Failing");
    EXPECT_EQ(log->notes, QStringList({"450", "bye "}));
}

TEST_F(ScriptClasses, GlobalInstancesEndAtResetAndWithTheEngine) {
    control.AddCode("Dim kept\nSet kept = Make(\"kept\")");
    EXPECT_TRUE(log->notes.isEmpty());
    control.Reset();
    EXPECT_EQ(log->notes, QStringList({"bye kept"}));
    {
        ScriptControl other;
        other.AddObject("Log", log);
        other.AddCode(kDoor);
        other.AddCode("Dim last\nSet last = Make(\"last\")");
    }
    EXPECT_EQ(log->notes, QStringList({"bye kept", "bye last"}));
}

TEST_F(ScriptClasses, TheHostReachesPublicMembersAndTheDefault) {
    const Variant door = control.Eval("Make(\"front\")");
    ASSERT_TRUE(door.IsObject());
    const vb::ObjectRef object = door.AsObject();
    EXPECT_EQ(object->TypeName(), "Door");
    const int name = object->MemberId(u"NAME");
    ASSERT_GE(name, 0);
    EXPECT_EQ(object->Invoke(name, {}), Variant(QStringLiteral("front")));
    object->Assign(name, {}, Variant(QStringLiteral("back")));
    EXPECT_EQ(object->Invoke(name, {}), Variant(QStringLiteral("back")));
    EXPECT_EQ(object->MemberId(u"Class_Terminate"), -1);
    Variant sides[] = {Variant(int16_t{2}), Variant(int16_t{3})};
    EXPECT_EQ(object->Invoke(object->DefaultMemberId(), sides), Variant(int16_t{6}));
    // After a reset the instance's code is gone: its members fail instead of running.
    control.Reset();
    EXPECT_THROW(object->Invoke(name, {}), vb::Error);
}

}  // namespace
