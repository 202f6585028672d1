#pragma once
// Plain numbers: Integer, Long, Byte, Double and Boolean values taken out of their Variant, so that
// nested arithmetic and comparisons run on doubles and build a Variant only for the final result.
#include <cmath>
#include <cstddef>
#include <memory>
#include <new>

#include "runtime/Variant.h"

namespace vbs {

// Small enough to come back from a function in registers.
struct PlainNumber {
    double value = 0;
    vb::VarType kind = vb::VarType::Double;  // Double, Integer, Long, Byte or Boolean (True is -1)
    bool plain = true;                       // false: the value was no plain number
};

inline constexpr PlainNumber kNotPlain{0, vb::VarType::Empty, false};

inline bool ToPlain(const vb::Variant& v, PlainNumber& out) {
    if (const double* d = v.If<double>()) return out = {*d, vb::VarType::Double}, true;
    if (const int16_t* i = v.If<int16_t>()) return out = {double(*i), vb::VarType::Integer}, true;
    if (const int32_t* l = v.If<int32_t>()) return out = {double(*l), vb::VarType::Long}, true;
    if (const bool* b = v.If<bool>()) return out = {*b ? -1.0 : 0.0, vb::VarType::Boolean}, true;
    if (const uint8_t* y = v.If<uint8_t>()) return out = {double(*y), vb::VarType::Byte}, true;
    return false;
}

inline vb::Variant FromPlain(const PlainNumber& n) {
    switch (n.kind) {
        case vb::VarType::Integer:
            return vb::Variant(static_cast<int16_t>(n.value));
        case vb::VarType::Long:
            return vb::Variant(static_cast<int32_t>(n.value));
        case vb::VarType::Byte:
            return vb::Variant(static_cast<uint8_t>(n.value));
        case vb::VarType::Boolean:
            return vb::Variant(n.value != 0);
        default:
            return vb::Variant(n.value);
    }
}

// Whether destroying the value does anything: only texts, objects and arrays own resources.
// Storage holding any other kind may be reused without running the destructor.
inline bool OwnsResources(const vb::Variant& value) {
    return value.IsString() || value.IsObject() || value.IsArray();
}

// A Variant in raw storage for scratch use: it is destroyed only when it ends up owning
// something, so that an unused or numeric scratch costs no destructor call.
class ScratchVariant {
  public:
    ScratchVariant() { ::new (static_cast<void*>(storage_)) vb::Variant(); }
    ~ScratchVariant() {
        if (OwnsResources(Get())) std::destroy_at(&Get());
    }
    ScratchVariant(const ScratchVariant&) = delete;
    ScratchVariant& operator=(const ScratchVariant&) = delete;
    vb::Variant& Get() { return *std::launder(reinterpret_cast<vb::Variant*>(storage_)); }
    const vb::Variant& Get() const { return *std::launder(reinterpret_cast<const vb::Variant*>(storage_)); }

  private:
    alignas(vb::Variant) std::byte storage_[sizeof(vb::Variant)];
};

// Replaces a variable's value with the number, building it in place.
inline void ConstructPlain(vb::Variant& place, const PlainNumber& n);
inline void StorePlain(vb::Variant& place, const PlainNumber& n) {
    if (OwnsResources(place)) std::destroy_at(&place);
    ConstructPlain(place, n);
}

// Builds the number in storage that owns nothing.
inline void ConstructPlain(vb::Variant& place, const PlainNumber& n) {
    switch (n.kind) {
        case vb::VarType::Integer:
            std::construct_at(&place, static_cast<int16_t>(n.value));
            break;
        case vb::VarType::Long:
            std::construct_at(&place, static_cast<int32_t>(n.value));
            break;
        case vb::VarType::Byte:
            std::construct_at(&place, static_cast<uint8_t>(n.value));
            break;
        case vb::VarType::Boolean:
            std::construct_at(&place, n.value != 0);
            break;
        default:
            std::construct_at(&place, n.value);
            break;
    }
}

// Numbers of the kinds whose arithmetic with a Double is double arithmetic (no Boolean).
inline bool AsPlainNumber(const vb::Variant& value, double& number) {
    PlainNumber n;
    if (!ToPlain(value, n) || n.kind == vb::VarType::Boolean) return false;
    number = n.value;
    return true;
}

}  // namespace vbs
