#include <gtest/gtest.h>

#include "runtime/Variant.h"
#include "support/RaisedError.h"

using namespace vb;

TEST(Array, ElementsByIndicesWithinTheBounds) {
    Array a({{0, 2}, {1, 3}});
    EXPECT_EQ(a.Size(), 9u);
    a.At({2, 3}) = Variant(int32_t(7));
    EXPECT_EQ(a.Elements().back(), Variant(int32_t(7)));  // the last index varies fastest
    a.At({0, 2}) = Variant("x");
    EXPECT_EQ(a.Elements()[1], Variant("x"));
    const std::vector<std::vector<int32_t>> wrong = {{3, 1}, {-1, 1}, {0, 0}, {0, 4}, {0}, {0, 1, 1}};
    for (const auto& indices : wrong) EXPECT_EQ(RaisedNumber([&] { a.At(indices); }), 9);
}

TEST(Array, EmptyAndNegativeCounts) {
    Array empty({{0, -1}});
    EXPECT_EQ(empty.Size(), 0u);
    EXPECT_EQ(RaisedNumber([] { Array({{0, -2}}); }), 9);
}

TEST(Array, RedimPreserveChangesOnlyTheLastDimension) {
    Array a({{0, 1}, {0, 2}});
    for (int32_t i = 0; i <= 1; ++i)
        for (int32_t j = 0; j <= 2; ++j) a.At({i, j}) = Variant(int32_t(i * 10 + j));
    a.Redim({{0, 1}, {0, 3}}, true);
    EXPECT_EQ(a.At({1, 2}), Variant(int32_t(12)));
    EXPECT_EQ(a.At({0, 1}), Variant(int32_t(1)));
    EXPECT_TRUE(a.At({1, 3}).IsEmpty());
    a.Redim({{0, 1}, {0, 0}}, true);
    EXPECT_EQ(a.At({1, 0}), Variant(int32_t(10)));
    EXPECT_EQ(RaisedNumber([&] { a.At({1, 1}); }), 9);
    EXPECT_EQ(RaisedNumber([&] { a.Redim({{0, 2}, {0, 0}}, true); }), 9);
    EXPECT_EQ(RaisedNumber([&] { a.Redim({{0, 5}}, true); }), 9);
    a.Redim({{0, 4}}, false);
    EXPECT_EQ(a.Dimensions(), 1);
    EXPECT_EQ(a.Size(), 5u);
    EXPECT_TRUE(a.At({0}).IsEmpty());
}

TEST(Array, RedimPreserveGrowingByOneKeepsTheElementsAndAddsAnEmptyOne) {
    Array a({{0, -1}});
    for (int32_t upper = 0; upper < 40; ++upper) {
        a.Redim({{0, upper}}, true);
        ASSERT_EQ(a.Size(), static_cast<size_t>(upper) + 1);
        EXPECT_TRUE(a.At({upper}).IsEmpty());
        a.At({upper}) = Variant(upper);
    }
    for (int32_t i = 0; i < 40; ++i) EXPECT_EQ(a.At({i}), Variant(i));
    EXPECT_EQ(a.Bounds().front().upper, 39);
    Array shifted({{1, 1}});
    shifted.Redim({{1, 2}}, true);
    EXPECT_EQ(shifted.Size(), 2u);
    EXPECT_EQ(RaisedNumber([&] { shifted.At({0}); }), 9);
}

TEST(Array, CloneCopiesNestedArraysButSharesObjects) {
    auto inner = std::make_shared<Array>(std::vector<Array::Bound>{{0, 0}});
    inner->At({0}) = Variant(1.0);
    Array outer({{0, 0}});
    outer.At({0}) = Variant(inner);
    ArrayRef copy = outer.Clone();
    copy->At({0}).AsArray()->At({0}) = Variant(2.0);
    EXPECT_EQ(inner->At({0}), Variant(1.0));
    EXPECT_EQ(copy->Bounds().front().upper, 0);
}

TEST(Variant, KindsAndTypes) {
    EXPECT_TRUE(Variant::Nothing().IsNothing());
    EXPECT_TRUE(Variant::Nothing().IsObject());
    EXPECT_FALSE(Variant().IsNothing());
    EXPECT_EQ(Variant(uint8_t(1)).Type(), VarType::Byte);
    EXPECT_EQ(Variant("a").Type(), VarType::String);
    EXPECT_TRUE(Variant(Currency()).IsNumericKind());
    EXPECT_TRUE(Variant(true).IsNumericKind());
    EXPECT_FALSE(Variant(DateValue{}).IsNumericKind());
    EXPECT_FALSE(Variant("1").IsNumericKind());
}
