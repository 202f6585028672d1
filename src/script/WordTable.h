#pragma once
// The lexer's tables of words: open addressing by a multiplicative spread of each word's hash,
// which every entry keeps, so that growing a table hashes nothing again and an entry costs no
// allocation of its own.
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace vbs {

template <class Key, class Value>
class WordTable {
  public:
    // The value of the word, or null.
    const Value* Find(const Key& key, uint64_t hash) const {
        const Slot& slot = slots_[Place(key, hash)];
        return slot.used ? &slot.value : nullptr;
    }
    // Adds a word that is not in the table.
    const Value& Insert(const Key& key, uint64_t hash, Value value) {
        if (2 * (count_ + 1) > slots_.size()) Grow();
        Slot& slot = slots_[Place(key, hash)];
        slot = {key, hash, std::move(value), true};
        ++count_;
        return slot.value;
    }

  private:
    static constexpr size_t kFirstSize = 64;
    struct Slot {
        Key key{};
        uint64_t hash = 0;
        Value value{};
        bool used = false;
    };

    // The word's slot, or the free one where it would go.
    size_t Place(const Key& key, uint64_t hash) const {
        const size_t mask = slots_.size() - 1;
        size_t at = static_cast<size_t>((hash * 0x9E3779B97F4A7C15ull) >> 32) & mask;
        while (slots_[at].used && !(slots_[at].hash == hash && slots_[at].key == key)) at = (at + 1) & mask;
        return at;
    }

    void Grow() {
        std::vector<Slot> old = std::exchange(slots_, std::vector<Slot>(slots_.size() * 2));
        for (Slot& slot : old)
            if (slot.used) slots_[Place(slot.key, slot.hash)] = std::move(slot);
    }

    std::vector<Slot> slots_ = std::vector<Slot>(kFirstSize);
    size_t count_ = 0;
};

}  // namespace vbs
