// Host objects that lend their numeric properties as plain Doubles: scripts read the same values
// as through the members' getters, whatever object a site meets.
#include <gtest/gtest.h>

#include "runtime/Conversions.h"
#include "runtime/Object.h"
#include "runtime/VbError.h"
#include "script/NumericMembers.h"
#include "script/ScriptControl.h"

namespace {

using vb::Variant;

class Lending final : public vb::HostObject, public vbs::NumericMembers {
  public:
    double width = 0;
    int reads = 0;
    explicit Lending(double w = 0) : width(w) {
        AddProperty(
            "Width", [this] { return ++reads, Variant(width); },
            [this](const Variant& v) { width = vb::CDbl(v); });
        AddProperty("Name", [] { return Variant("lending"); });
        AddMethod("Twice", 1, [](std::span<Variant> args) { return Variant(vb::CDbl(args[0]) * 2); });
    }
    QString TypeName() const override { return "Lending"; }
    const double* NumberAt(int memberId) const override { return memberId == 0 ? &width : nullptr; }
};

class Plain final : public vb::HostObject {
  public:
    Plain() {
        AddProperty("Width", [] { return Variant(int16_t{7}); });
    }
    QString TypeName() const override { return "Plain"; }
};

TEST(NumericMembers, ReadsFollowTheObjectsValue) {
    vbs::ScriptControl control;
    auto object = std::make_shared<Lending>(1.5);
    control.AddObject("Env", object);
    control.AddCode("Function W()\nW = Env.Width * 2\nEnd Function");
    EXPECT_EQ(control.Run("W"), Variant(3.0));
    object->width = 4;
    EXPECT_EQ(control.Run("W"), Variant(8.0));
    EXPECT_EQ(control.Eval("Env.Width"), Variant(4.0));
    EXPECT_EQ(control.Eval("TypeName(Env.Width)"), Variant("Double"));
    EXPECT_EQ(control.Eval("Env.Name & Env.Twice(Env.Width)"), Variant("lending8"));
    // Writes still go through the member.
    control.ExecuteStatement("Env.Width = Env.Width + 1");
    EXPECT_EQ(object->width, 5.0);
    EXPECT_EQ(control.Eval("Env.Width"), Variant(5.0));
    control.ExecuteStatement("With Env\n.Width = .Width * 2\nEnd With");
    EXPECT_EQ(object->width, 10.0);
}

TEST(NumericMembers, ASiteThatMeetsAnotherObjectReadsThatObject) {
    vbs::ScriptControl control;
    control.AddObject("A", std::make_shared<Lending>(1));
    control.AddObject("B", std::make_shared<Lending>(2));
    control.AddObject("C", std::make_shared<Plain>());
    control.AddCode("Function W(o)\nW = o.Width\nEnd Function\nFunction G()\nG = cur.Width\nEnd Function");
    std::vector<Variant> args{Variant()};
    const char* names[] = {"A", "B", "C", "A"};
    const Variant expected[] = {Variant(1.0), Variant(2.0), Variant(int16_t{7}), Variant(1.0)};
    for (int i = 0; i < 4; ++i) {
        control.ExecuteStatement(QStringLiteral("Set cur = ") + names[i]);
        EXPECT_EQ(control.Run("G"), expected[i]) << names[i];
        args[0] = control.Eval(names[i]);
        EXPECT_EQ(control.Run("W", args), expected[i]) << names[i];
    }
    // A fresh object of the same class in place of an old one.
    for (double w : {3.0, 4.0, 5.0}) {
        control.ExecuteStatement("Set cur = Nothing");
        args[0] = Variant(vb::ObjectRef(std::make_shared<Lending>(w)));
        EXPECT_EQ(control.Run("W", args), Variant(w));
    }
    control.ExecuteStatement("Set cur = Nothing");
    EXPECT_THROW(control.Run("G"), vb::Error);
    EXPECT_EQ(control.Error().Number, 424);
}

}  // namespace
