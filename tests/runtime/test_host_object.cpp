#include <gtest/gtest.h>

#include "runtime/Object.h"
#include "support/RaisedError.h"

using namespace vb;

namespace {

class Sample : public HostObject {
  public:
    Sample() {
        AddProperty(
            "Largura", [this] { return Variant(width); }, [this](const Variant& v) { width = v.AsDouble(); });
        AddProperty("PI", [] { return Variant(3.141); });
        AddMethod("Dobro", 1, [](std::span<Variant> args) { return Variant(args[0].AsDouble() * 2); });
        AddMethod("Troca", 1, [](std::span<Variant> args) {
            args[0] = Variant("trocado");
            return Variant();
        });
    }
    QString TypeName() const override { return "Sample"; }
    double width = 0;
};

}  // namespace

TEST(HostObject, NamesIgnoreLetterCase) {
    Sample s;
    EXPECT_EQ(s.MemberId(u"largura"), s.MemberId(u"LARGURA"));
    EXPECT_GE(s.MemberId(u"Largura"), 0);
    EXPECT_EQ(s.MemberId(u"Altura"), -1);
}

TEST(HostObject, PropertiesAndMethods) {
    Sample s;
    s.Assign(s.MemberId(u"largura"), {}, Variant(2.5));
    EXPECT_EQ(s.width, 2.5);
    EXPECT_EQ(s.Invoke(s.MemberId(u"Largura"), {}), Variant(2.5));
    std::vector<Variant> args{Variant(4.0)};
    EXPECT_EQ(s.Invoke(s.MemberId(u"dobro"), args), Variant(8.0));
    s.Invoke(s.MemberId(u"troca"), args);
    EXPECT_EQ(args[0], Variant("trocado"));
}

TEST(HostObject, ErrorsOfMisuse) {
    Sample s;
    std::vector<Variant> one{Variant(1.0)};
    std::vector<Variant> two{Variant(1.0), Variant(2.0)};
    const int pi = s.MemberId(u"pi");
    const int dobro = s.MemberId(u"dobro");
    const int largura = s.MemberId(u"largura");
    EXPECT_EQ(RaisedNumber([&] { s.Assign(pi, {}, Variant(1.0)); }), 438);
    EXPECT_EQ(RaisedNumber([&] { s.Assign(dobro, {}, Variant(1.0)); }), 438);
    EXPECT_EQ(RaisedNumber([&] { s.Invoke(-1, {}); }), 438);
    EXPECT_EQ(RaisedNumber([&] { s.Invoke(99, {}); }), 438);
    EXPECT_EQ(RaisedNumber([&] { s.Assign(-1, {}, Variant()); }), 438);
    EXPECT_EQ(RaisedNumber([&] { s.Invoke(largura, one); }), 450);
    EXPECT_EQ(RaisedNumber([&] { s.Assign(largura, one, Variant(1.0)); }), 450);
    EXPECT_EQ(RaisedNumber([&] { s.Invoke(dobro, {}); }), 450);
    EXPECT_EQ(RaisedNumber([&] { s.Invoke(dobro, two); }), 450);
}
