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

namespace {

// Members whose names share their length, their first letter or their letters but for case.
class Lookalikes : public HostObject {
  public:
    Lookalikes() {
        for (const char16_t* name : {u"MD1", u"MD2", u"md3", u"M1L", u"Ação", u"ÉPOCA", u"época2", u"X"})
            AddProperty(QString::fromUtf16(name), [] { return Variant(); });
    }
    QString TypeName() const override { return "Lookalikes"; }
};

}  // namespace

TEST(HostObject, FindsEachNameAmongLookalikes) {
    const Lookalikes object;
    const struct {
        const char16_t* name;
        int id;
    } cases[] = {
        {u"MD1", 0},   {u"md2", 1},    {u"MD3", 2}, {u"m1l", 3}, {u"AÇÃO", 4},  {u"ação", 4},
        {u"época", 5}, {u"ÉPOCA2", 6}, {u"x", 7},   {u"MD", -1}, {u"MD4", -1},  {u"M1", -1},
        {u"Acao", -1}, {u"epoca", -1}, {u"", -1},   {u"XX", -1}, {u"MD1 ", -1}, {u"ÉPOCA3", -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(object.MemberId(QStringView(c.name)), c.id) << QString::fromUtf16(c.name).toStdString();
}

// A name outside the Basic Multilingual Plane is found wherever the comparison without regard to
// case finds it.
TEST(HostObject, NamesBeyondTheBasicPlaneMatchAsTheComparisonSays) {
    class Wide : public HostObject {
      public:
        Wide() {
            AddProperty(QString::fromUtf16(u"\U00010400x"), [] { return Variant(); });
        }
        QString TypeName() const override { return "Wide"; }
    } object;
    const QString registered = QString::fromUtf16(u"\U00010400x");
    for (const char16_t* name : {u"\U00010400x", u"\U00010400X", u"\U00010428x", u"\U00010401x"}) {
        const QString text = QString::fromUtf16(name);
        const int expected = text.compare(registered, Qt::CaseInsensitive) == 0 ? 0 : -1;
        EXPECT_EQ(object.MemberId(text), expected) << text.toStdString();
    }
    EXPECT_EQ(object.MemberId(registered), 0);
}
