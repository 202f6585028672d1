#pragma once
// Values found by the address of a text's characters: a host passes the same strings again and
// again, so most look-ups are a pointer comparison. The copy of each text kept here holds its
// characters alive, so an equal address and size mean an equal text. A set has two places, so
// that two texts used in turn whose addresses fall in one set do not keep pushing each other out.
#include <QString>
#include <array>
#include <cstdint>
#include <utility>

namespace vbs {

template <class Value>  // a pointer or a shared pointer: null for no value
class RecentTexts {
  public:
    const Value* Find(const QString& text) const {
        for (const Place& place : sets_[SetOf(text)])
            if (place.value && place.text.constData() == text.constData() && place.text.size() == text.size())
                return &place.value;
        return nullptr;
    }
    // The newest text of its set; the one before it keeps the second place.
    void Put(const QString& text, Value value) {
        std::array<Place, 2>& set = sets_[SetOf(text)];
        set[1] = std::move(set[0]);
        set[0] = {text, std::move(value)};
    }
    void Clear() { sets_ = {}; }

  private:
    struct Place {
        QString text;
        Value value{};
    };
    static constexpr int kSetBits = 5;
    // Fibonacci hashing: every bit of the address counts, not only a few low ones.
    static size_t SetOf(const QString& text) {
        const auto address = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(text.constData()));
        return static_cast<size_t>((address * 0x9E3779B97F4A7C15u) >> (64 - kSetBits));
    }
    std::array<std::array<Place, 2>, size_t{1} << kSetBits> sets_{};
};

}  // namespace vbs
