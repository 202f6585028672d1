// The arena of syntax nodes: separate, aligned places across blocks, nodes of a text freed with it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "script/CompileError.h"
#include "script/NodeArena.h"
#include "script/Parser.h"

namespace {

TEST(NodeArena, PlacesNeverOverlapAcrossBlocksAndStayAligned) {
    vbs::NodeArena arena(100);
    std::vector<std::pair<std::byte*, size_t>> places;
    // Small and odd sizes, one larger than any block, then small again.
    for (size_t size : {8u, 13u, 40u, 1000u, 3000u, 5000000u, 24u, 1u, 700u, 2048u}) {
        auto* place = static_cast<std::byte*>(arena.Allocate(size));
        EXPECT_EQ(reinterpret_cast<uintptr_t>(place) % alignof(void*), 0u) << size;
        std::memset(place, 0x5A, size);
        places.emplace_back(place, size);
    }
    std::sort(places.begin(), places.end());
    for (size_t i = 1; i < places.size(); ++i)
        EXPECT_LE(places[i - 1].first + places[i - 1].second, places[i].first) << i;
}

TEST(NodeArena, ALargeTextsBlocksHoldManyNodesApart) {
    // A large expected size starts with the largest blocks; nodes fill several of them.
    vbs::NodeArena arena(size_t{64} << 20);
    std::vector<std::pair<std::byte*, size_t>> places;
    const size_t sizes[] = {24, 120, 56, 96, 4000, 8};
    size_t total = 0;
    for (size_t i = 0; total < (size_t{9} << 20); ++i) {
        const size_t size = sizes[i % std::size(sizes)];
        auto* place = static_cast<std::byte*>(arena.Allocate(size));
        ASSERT_EQ(reinterpret_cast<uintptr_t>(place) % alignof(void*), 0u) << i;
        std::memset(place, static_cast<int>(i & 0xFF), size);
        places.emplace_back(place, size);
        total += size;
    }
    // Each place still holds what was written to it: no later place overlapped it.
    for (size_t i = 0; i < places.size(); ++i) {
        const auto [place, size] = places[i];
        ASSERT_EQ(place[0], static_cast<std::byte>(i & 0xFF)) << i;
        ASSERT_EQ(place[size - 1], static_cast<std::byte>(i & 0xFF)) << i;
    }
    std::sort(places.begin(), places.end());
    for (size_t i = 1; i < places.size(); ++i)
        ASSERT_LE(places[i - 1].first + places[i - 1].second, places[i].first) << i;
}

TEST(NodeArena, NodesComeFromTheCompilingTextAndElsewhereFromTheHeap) {
    // A text compiled, used and freed while another arena is current; nodes made outside any
    // arena are freed one by one (the sanitizer build checks that none leaks).
    vbs::NodeArena outer(64);
    {
        vbs::NodeArena::Scope scope(&outer);
        auto unit =
            vbs::Compile("Function F(x)\n  F = (x + 1) * 2\nEnd Function\nx = F(3)", vbs::UnitKind::Code);
        ASSERT_EQ(unit->procedures.size(), 1u);
        EXPECT_EQ(unit->procedures[0]->body.size(), 1u);
        EXPECT_EQ(vbs::NodeArena::Current(), &outer);
        EXPECT_THROW(vbs::Compile("x = (1 +", vbs::UnitKind::Code), vbs::CompileError);
        EXPECT_EQ(vbs::NodeArena::Current(), &outer);
    }
    EXPECT_EQ(vbs::NodeArena::Current(), nullptr);
    auto literal = std::make_unique<vbs::LiteralExpr>();
    literal->value = vb::Variant(QStringLiteral("kept apart from any text"));
    EXPECT_EQ(literal->value.AsString(), "kept apart from any text");
}

}  // namespace
