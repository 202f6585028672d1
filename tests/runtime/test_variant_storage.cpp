#include <gtest/gtest.h>

#include <limits>

#include "runtime/Object.h"
#include "runtime/Variant.h"

using namespace vb;

namespace {

class Thing : public Object {
  public:
    QString TypeName() const override { return "Thing"; }
    int MemberId(QStringView) const override { return -1; }
    Variant Invoke(int, std::span<Variant>) override { return {}; }
    void Assign(int, std::span<Variant>, const Variant&) override {}
};

ArrayRef ArrayOf(std::initializer_list<Variant> elements) {
    auto array = std::make_shared<Array>(std::vector<Array::Bound>{{0, int32_t(elements.size()) - 1}});
    std::copy(elements.begin(), elements.end(), array->Elements().begin());
    return array;
}

// One value of every kind the storage tells apart, the owning ones last.
std::vector<Variant> OneOfEachKind() {
    return {Variant(),
            Variant::Null(),
            Variant(true),
            Variant(int16_t(-7)),
            Variant(int32_t(123456)),
            Variant(uint8_t(200)),
            Variant(1.5f),
            Variant(-2.25),
            Variant(Currency::FromUnits(std::numeric_limits<int64_t>::min())),
            Variant(DateValue{45000.75}),
            Variant(ErrorValue{448}),
            Variant(QString("a text long enough to live on the heap")),
            Variant(ObjectRef(std::make_shared<Thing>())),
            Variant::Nothing(),
            Variant(ArrayOf({Variant("inner"), Variant(int32_t(1))}))};
}

}  // namespace

TEST(VariantStorage, EveryKindKeepsItsTypeAndValue) {
    const std::vector<Variant> values = OneOfEachKind();
    const VarType types[] = {VarType::Empty,    VarType::Null,   VarType::Boolean, VarType::Integer,
                             VarType::Long,     VarType::Byte,   VarType::Single,  VarType::Double,
                             VarType::Currency, VarType::Date,   VarType::Error,   VarType::String,
                             VarType::Object,   VarType::Object, VarType::Array};
    ASSERT_EQ(values.size(), std::size(types));
    for (size_t i = 0; i < values.size(); ++i) EXPECT_EQ(values[i].Type(), types[i]) << i;
    EXPECT_EQ(values[4].AsLong(), 123456);
    EXPECT_EQ(values[8].AsCurrency().Units(), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(values[9].AsDate().serial, 45000.75);
    EXPECT_EQ(*values[11].If<QString>(), "a text long enough to live on the heap");
    EXPECT_EQ(values[11].If<double>(), nullptr);
    EXPECT_EQ(values[7].If<float>(), nullptr);
    EXPECT_EQ(*values[6].If<float>(), 1.5f);
    EXPECT_LE(sizeof(Variant), 32u);
}

TEST(VariantStorage, CopyAndMoveBetweenEveryPairOfKinds) {
    const std::vector<Variant> values = OneOfEachKind();
    for (size_t from = 0; from < values.size(); ++from) {
        const Variant& source = values[from];
        EXPECT_EQ(Variant(source), source) << from;
        for (size_t to = 0; to < values.size(); ++to) {
            SCOPED_TRACE(testing::Message() << from << " over " << to);
            Variant copied = values[to];
            copied = source;
            EXPECT_EQ(copied, source);
            Variant moved = values[to];
            Variant donor = source;
            moved = std::move(donor);
            EXPECT_EQ(moved, source);
            donor = values[to];  // a moved-from value takes a new one
            EXPECT_EQ(donor, values[to]);
            Variant constructed(std::move(moved));
            EXPECT_EQ(constructed, source);
            EXPECT_EQ(constructed == values[to], from == to);
        }
    }
}

TEST(VariantStorage, SelfAssignmentKeepsTheValue) {
    for (const Variant& value : OneOfEachKind()) {
        Variant v = value;
        Variant& alias = v;
        v = alias;
        EXPECT_EQ(v, value);
        v = std::move(alias);
        EXPECT_EQ(v, value);
    }
}

TEST(VariantStorage, OwnedValuesAreSharedAndReleased) {
    auto object = std::make_shared<Thing>();
    std::weak_ptr<Object> watch = object;
    ArrayRef array = ArrayOf({Variant(int32_t(1))});
    std::weak_ptr<Array> watchArray = array;
    QString text(40, u'x');
    {
        Variant a{ObjectRef(std::move(object))};
        Variant b = a;
        Variant c{ArrayRef(std::move(array))};
        Variant d{text};
        EXPECT_EQ(a.AsObject().use_count(), 2);
        EXPECT_EQ(d.AsString().constData(), text.constData());  // shared, not copied
        Variant e = std::move(b);
        EXPECT_EQ(e.AsObject().use_count(), 2);  // moved, not copied
        b = c;
        EXPECT_EQ(c.AsArray().use_count(), 2);
        b = Variant(3.0);
        EXPECT_EQ(c.AsArray().use_count(), 1);
        a = d;
        e = Variant::Null();
        EXPECT_TRUE(watch.expired());
        EXPECT_FALSE(watchArray.expired());
    }
    EXPECT_TRUE(watchArray.expired());
    EXPECT_TRUE(text.isDetached());
}

TEST(VariantStorage, AssigningAPartOfTheOldValueKeepsThePart) {
    // The holder owns the only reference to the array that holds the value assigned to it.
    for (bool move : {false, true}) {
        Variant holder{ArrayOf({Variant(ArrayOf({Variant("deep")})), Variant("second")})};
        Variant& first = holder.AsArray()->Elements()[0];
        if (move)
            holder = std::move(first);
        else
            holder = first;
        ASSERT_TRUE(holder.IsArray());
        EXPECT_EQ(holder.AsArray()->Elements()[0], Variant("deep"));
        Variant& text = holder.AsArray()->Elements()[0];
        if (move)
            holder = std::move(text);
        else
            holder = text;
        EXPECT_EQ(holder, Variant("deep"));
    }
}

TEST(VariantStorage, NestedArraysAreReleasedLevelByLevel) {
    ArrayRef innermost = ArrayOf({Variant(QString(30, u'z'))});
    std::weak_ptr<Array> watch = innermost;
    Variant nest{std::move(innermost)};
    for (int level = 0; level < 100000; ++level) nest = Variant(ArrayOf({nest, Variant(int16_t(1))}));
    Variant shared = nest;
    nest = Variant();
    EXPECT_FALSE(watch.expired());
    shared = Variant(1.0);
    EXPECT_TRUE(watch.expired());
}

TEST(VariantStorage, ATextKeepsItsOddByteThroughCopiesMovesAndAssignments) {
    const Variant odd = Variant::TextWithOddByte(QString("a text long enough to live on the heap"), 0x41);
    const Variant shortOdd = Variant::TextWithOddByte(QString(), 0);
    for (const Variant& source : {odd, shortOdd}) {
        EXPECT_TRUE(source.HasOddByte());
        EXPECT_EQ(source.Type(), VarType::String);
        for (const Variant& target : OneOfEachKind()) {
            SCOPED_TRACE(testing::Message() << "over kind " << int(target.Kind()));
            Variant copied = target;
            copied = source;
            EXPECT_TRUE(copied.HasOddByte());
            EXPECT_EQ(copied.OddByte(), source.OddByte());
            EXPECT_EQ(copied.AsString(), source.AsString());
            Variant moved = target;
            Variant donor = source;
            moved = std::move(donor);
            EXPECT_EQ(moved, source);
            EXPECT_FALSE(donor.HasOddByte());
            // What replaces the odd text takes none of its odd byte.
            copied = target;
            EXPECT_FALSE(copied.HasOddByte());
            EXPECT_EQ(copied, target);
            moved = Variant(target);
            EXPECT_FALSE(moved.HasOddByte());
        }
    }
    // Same units with and without an odd byte, or with different ones, are different values.
    EXPECT_NE(odd, Variant(odd.AsString()));
    EXPECT_NE(odd, Variant::TextWithOddByte(odd.AsString(), 0x42));
    EXPECT_FALSE(Variant(int32_t(0x141)).HasOddByte());
    EXPECT_LE(sizeof(Variant), 32u);
}

// A move hands an owned payload over (no copy of a text, no new reference) and leaves its source
// Empty, whether it constructs a value or replaces one of any kind.
TEST(VariantStorage, AMoveHandsAnOwnedPayloadOverAndLeavesEmpty) {
    const std::vector<Variant> values = OneOfEachKind();
    for (const Variant& source : values) {
        for (const Variant& target : values) {
            SCOPED_TRACE(testing::Message() << int(source.Kind()) << " over " << int(target.Kind()));
            Variant donor = source;
            const QString* text = donor.If<QString>();
            const QChar* units = text ? text->constData() : nullptr;
            const long uses = donor.IsObject()  ? donor.AsObject().use_count()
                              : donor.IsArray() ? donor.AsArray().use_count()
                                                : 0;
            Variant moved = target;
            const bool owned = donor.IsString() || donor.IsObject() || donor.IsArray();
            moved = std::move(donor);
            EXPECT_EQ(donor.IsEmpty(), owned || source.IsEmpty());
            EXPECT_EQ(moved, source);
            if (units) {
                EXPECT_EQ(moved.AsString().constData(), units);
            }
            if (moved.IsObject()) {
                EXPECT_EQ(moved.AsObject().use_count(), uses);
            }
            if (moved.IsArray()) {
                EXPECT_EQ(moved.AsArray().use_count(), uses);
            }
            Variant constructed(std::move(moved));
            EXPECT_EQ(moved.IsEmpty(), owned || source.IsEmpty());
            EXPECT_EQ(constructed, source);
            if (units) {
                EXPECT_EQ(constructed.AsString().constData(), units);
            }
        }
    }
}
