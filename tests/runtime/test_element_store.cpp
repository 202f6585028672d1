#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "runtime/ElementStore.h"
#include "runtime/Object.h"
#include "runtime/Variant.h"

using namespace vb;

namespace {

// An object that notes its number in a shared log when it is destroyed.
class Recorder : public Object {
  public:
    Recorder(int turn, std::shared_ptr<std::vector<int>> log) : turn_(turn), log_(std::move(log)) {}
    ~Recorder() override { log_->push_back(turn_); }
    QString TypeName() const override { return "Recorder"; }
    int MemberId(QStringView) const override { return -1; }
    Variant Invoke(int, std::span<Variant>) override { return {}; }
    void Assign(int, std::span<Variant>, const Variant&) override {}

  private:
    int turn_;
    std::shared_ptr<std::vector<int>> log_;
};

// The i-th value of a filled store: a text, a nested array, an object or a number in turn.
Variant ValueFor(size_t i, const ObjectRef& object) {
    switch (i % 4) {
        case 0:
            return Variant(QString("text %1 long enough for the heap").arg(i));
        case 1: {
            auto nested = std::make_shared<Array>(std::vector<Array::Bound>{{0, 0}});
            nested->Elements()[0] = Variant(int32_t(i));
            return Variant(std::move(nested));
        }
        case 2:
            return Variant(object);
        default:
            return Variant(double(i) / 2);
    }
}

void ExpectValueFor(const Variant& v, size_t i, const ObjectRef& object) {
    if (i % 4 == 1) {
        ASSERT_TRUE(v.IsArray()) << i;
        EXPECT_EQ(v.AsArray()->Elements()[0], Variant(int32_t(i))) << i;
    } else {
        EXPECT_EQ(v, ValueFor(i, object)) << i;
    }
}

// A value whose copy throws once the shared budget of copies is spent; it counts the live ones.
struct Fragile {
    static inline int live = 0;
    static inline int copiesLeft = 1 << 30;
    int value = 0;
    Fragile(int v = 0) : value(v) { ++live; }
    Fragile(const Fragile& other) : value(other.value) {
        if (copiesLeft-- <= 0) throw std::runtime_error("copy failed");
        ++live;
    }
    ~Fragile() { --live; }
    bool operator==(const Fragile& other) const { return value == other.value; }
};

std::vector<int> Values(const ElementStore<Fragile>& store) {
    std::vector<int> values;
    for (const Fragile& f : store) values.push_back(f.value);
    return values;
}

}  // namespace

TEST(ElementStore, GrowsByOnesPastAMegabyteAndKeepsEveryValue) {
    constexpr size_t kCount = 40000;  // 40,000 Variants of 32 bytes: past 1 MB
    const ObjectRef object = std::make_shared<Recorder>(0, std::make_shared<std::vector<int>>());
    struct Way {
        const char* name;
        int32_t lower;
        std::function<void(Array&, size_t)> growByOne;  // to n elements
    };
    const Way ways[] = {
        {"emplace_back", 0, [](Array& a, size_t) { a.Elements().emplace_back(); }},
        {"resize", 0, [](Array& a, size_t n) { a.Elements().resize(n); }},
        {"ReDim Preserve", 0,
         [](Array& a, size_t n) {
             a.Redim({{0, int32_t(n) - 1}}, true);
         }},
        {"ReDim Preserve from 1", 1,
         [](Array& a, size_t n) {
             a.Redim({{1, int32_t(n)}}, true);
         }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        Array array(std::vector<Array::Bound>{{way.lower, way.lower - 1}});
        for (size_t n = 1; n <= kCount; ++n) {
            way.growByOne(array, n);
            array.Elements().back() = ValueFor(n - 1, object);
        }
        ASSERT_EQ(array.Size(), kCount);
        EXPECT_GE(array.Elements().capacity(), kCount);
        EXPECT_EQ(object.use_count(), long(1 + kCount / 4));
        for (size_t i = 0; i < kCount; ++i) ExpectValueFor(array.Elements()[i], i, object);
    }
    EXPECT_EQ(object.use_count(), 1);
}

TEST(ElementStore, ShrinkReleasesAndRegrowthStartsEmpty) {
    const ObjectRef object = std::make_shared<Recorder>(0, std::make_shared<std::vector<int>>());
    ElementStore<Variant> store;
    const std::vector<std::pair<size_t, size_t>> steps = {{9, 3}, {3, 20000}, {20000, 0}, {0, 5}, {5, 4}};
    for (const auto& [from, to] : steps) {
        SCOPED_TRACE(testing::Message() << from << " to " << to);
        store.resize(from);
        for (size_t i = 0; i < from; ++i) store[i] = ValueFor(i, object);
        store.resize(to);
        ASSERT_EQ(store.size(), to);
        EXPECT_EQ(store.empty(), to == 0);
        for (size_t i = 0; i < std::min(from, to); ++i) ExpectValueFor(store[i], i, object);
        for (size_t i = from; i < to; ++i) EXPECT_TRUE(store[i].IsEmpty()) << i;
        const size_t kept = std::min(from, to);
        EXPECT_EQ(object.use_count(), long(1 + (kept + 1) / 4));
    }
    store.clear();
    EXPECT_TRUE(store.empty());
    EXPECT_EQ(object.use_count(), 1);
}

TEST(ElementStore, DroppedElementsAreDestroyedInTheOrderOfAVector) {
    const std::vector<std::pair<size_t, size_t>> shrinks = {{5, 2}, {5, 0}, {3, 2}, {1, 0}, {4, 4}};
    for (const auto& [from, to] : shrinks) {
        SCOPED_TRACE(testing::Message() << from << " to " << to);
        auto storeLog = std::make_shared<std::vector<int>>();
        auto vectorLog = std::make_shared<std::vector<int>>();
        ElementStore<Variant> store;
        std::vector<Variant> vector;
        for (size_t i = 0; i < from; ++i) {
            store.emplace_back() = Variant(ObjectRef(std::make_shared<Recorder>(int(i), storeLog)));
            vector.emplace_back(ObjectRef(std::make_shared<Recorder>(int(i), vectorLog)));
        }
        store.resize(to);
        vector.resize(to);
        EXPECT_EQ(*storeLog, *vectorLog);
        EXPECT_EQ(storeLog->size(), from - to);
    }
}

TEST(ElementStore, CopiesAreIndependentAndSelfAssignmentKeepsTheElements) {
    const std::vector<Variant> values = {Variant("a text long enough to live on the heap"),
                                         Variant(int32_t(7)), Variant::Null()};
    ElementStore<Variant> store;
    store = values;
    ASSERT_EQ(store, values);
    ElementStore<Variant> copy = store;
    copy[1] = Variant("changed");
    copy.emplace_back();
    EXPECT_EQ(store, values);
    EXPECT_EQ(std::vector<Variant>(copy),
              (std::vector<Variant>{values[0], Variant("changed"), values[2], {}}));

    ElementStore<Variant>& alias = store;
    store = alias;
    EXPECT_EQ(store, values);
    store = std::move(alias);
    EXPECT_EQ(store, values);

    ElementStore<Variant> moved = std::move(copy);
    EXPECT_EQ(moved.size(), 4u);
    std::vector<Variant> donor = values;
    moved = std::move(donor);
    EXPECT_EQ(moved, store);
    moved.assign(values.begin() + 1, values.end());
    EXPECT_EQ(moved, (std::vector<Variant>{values[1], values[2]}));
    EXPECT_EQ(moved.front(), values[1]);
}

TEST(ElementStore, AnArrayCopyDoesNotShareTheElements) {
    Array original(std::vector<Array::Bound>{{0, 2}});
    original.Elements()[0] = Variant("kept");
    Array copy = original;
    copy.Elements()[0] = Variant("changed");
    copy.Redim(std::vector<Array::Bound>{{0, 3}}, true);
    EXPECT_EQ(original.Elements()[0], Variant("kept"));
    EXPECT_EQ(original.Size(), 3u);
    EXPECT_EQ(copy.Size(), 4u);
}

TEST(ElementStore, AFailedCopyOrAllocationLeavesTheStoreAsItWas) {
    const std::vector<Fragile> source = {1, 2, 3};
    const std::vector<int> before = {1, 2, 3};
    ElementStore<Fragile> store;
    store = source;
    ASSERT_EQ(Values(store), before);
    const std::vector<std::pair<const char*, std::function<void()>>> failing = {
        {"copy construction", [&] { ElementStore<Fragile> copy(store); }},
        {"copy assignment",
         [&] {
             ElementStore<Fragile> other;
             other.resize(2);
             other = store;
         }},
        {"assign", [&] { store.assign(source.begin(), source.end()); }},
    };
    for (const auto& [name, action] : failing) {
        SCOPED_TRACE(name);
        const int live = Fragile::live;
        Fragile::copiesLeft = 1;
        EXPECT_THROW(action(), std::runtime_error);
        Fragile::copiesLeft = 1 << 30;
        EXPECT_EQ(Values(store), before);
        EXPECT_EQ(Fragile::live, live);
    }
    EXPECT_THROW(store.reserve(SIZE_MAX / sizeof(Fragile) + 1), std::bad_alloc);
    EXPECT_EQ(Values(store), before);
}
