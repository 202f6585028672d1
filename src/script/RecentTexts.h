#pragma once
// Values found by the address of a text's characters: a host passes the same strings again and
// again, so most look-ups are a pointer comparison. The copy of each text kept here holds its
// characters alive, so an equal address and size mean an equal text. The table grows with the
// texts passed, up to a bound past which it starts again empty.
#include <QString>
#include <cstdint>
#include <utility>
#include <vector>

#include "runtime/SameString.h"

namespace vbs {

template <class Value>
class RecentTexts {
  public:
    const Value* Find(const QString& text) const {
        if (places_.empty()) return nullptr;
        for (size_t i = PlaceOf(text);; i = (i + 1) & (places_.size() - 1)) {
            const Place& place = places_[i];
            if (!place.used) return nullptr;
            if (vb::SameString(place.text, text)) return &place.value;
        }
    }
    void Put(const QString& text, Value value) {
        if (const Value* known = Find(text)) {
            *const_cast<Value*>(known) = std::move(value);
            return;
        }
        if (2 * (count_ + 1) > places_.size()) MakeRoom();
        Insert(Place{text, std::move(value), true});
    }
    void Clear() {
        places_.clear();
        count_ = 0;
        bits_ = 0;
    }

  private:
    struct Place {
        QString text;
        Value value{};
        bool used = false;
    };
    static constexpr int kFirstBits = 6;
    static constexpr int kMostBits = 11;  // at most half as many texts as places

    // Fibonacci hashing: every bit of the address counts, not only a few low ones.
    size_t PlaceOf(const QString& text) const {
        const auto address = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(text.data_ptr().data()));
        return static_cast<size_t>((address * 0x9E3779B97F4A7C15u) >> (64 - bits_));
    }
    void Insert(Place&& place) {
        size_t i = PlaceOf(place.text);
        while (places_[i].used) i = (i + 1) & (places_.size() - 1);
        places_[i] = std::move(place);
        ++count_;
    }
    // Twice the places, the texts kept; at the bound, the same places emptied.
    void MakeRoom() {
        std::vector<Place> old = std::exchange(places_, {});
        count_ = 0;
        if (bits_ < kMostBits) {
            bits_ = bits_ == 0 ? kFirstBits : bits_ + 1;
            places_.resize(size_t{1} << bits_);
            for (Place& place : old)
                if (place.used) Insert(std::move(place));
        } else {
            places_.resize(old.size());
        }
    }

    std::vector<Place> places_;
    size_t count_ = 0;
    int bits_ = 0;
};

}  // namespace vbs
