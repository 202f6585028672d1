#include "script/NodeArena.h"

#include <algorithm>
#include <cstdint>
#include <new>

namespace vbs {

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kOwnAllocations = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kOwnAllocations = true;
#else
constexpr bool kOwnAllocations = false;
#endif
#else
constexpr bool kOwnAllocations = false;
#endif

// Nodes hold pointers, numbers and Variants, none aligned to more than a pointer.
constexpr size_t kAlignment = alignof(void*);
constexpr size_t kSmallestBlock = 1024;
constexpr size_t kLargestBlock = size_t{1} << 20;
// Each node carries a word before it that tells where its memory came from.
constexpr size_t kTagSize = sizeof(uintptr_t);
constexpr uintptr_t kFromArena = 0, kFromHeap = 1;

thread_local NodeArena* current = nullptr;

size_t Rounded(size_t size) { return (size + kAlignment - 1) / kAlignment * kAlignment; }

}  // namespace

NodeArena::NodeArena(size_t expected) : blockSize_(std::clamp(expected, kSmallestBlock, kLargestBlock)) {}

void* NodeArena::Allocate(size_t size) {
    size = Rounded(size);
    if (size > left_) {
        const size_t block = std::max(blockSize_, size);
        blocks_.push_back(std::make_unique_for_overwrite<std::byte[]>(block));
        next_ = blocks_.back().get();
        left_ = block;
        blockSize_ = std::min(blockSize_ * 2, kLargestBlock);
    }
    void* place = next_;
    next_ += size;
    left_ -= size;
    return place;
}

NodeArena* NodeArena::Current() { return current; }

NodeArena::Scope::Scope(NodeArena* arena) : outer_(current) { current = arena; }

NodeArena::Scope::~Scope() { current = outer_; }

void* AllocateNode(size_t size) {
    // Under the address sanitizer each node is its own allocation, so that a use after free is caught.
    if constexpr (kOwnAllocations) return ::operator new(size);
    std::byte* place;
    uintptr_t tag;
    if (current) {
        place = static_cast<std::byte*>(current->Allocate(kTagSize + size));
        tag = kFromArena;
    } else {
        place = static_cast<std::byte*>(::operator new(kTagSize + size));
        tag = kFromHeap;
    }
    *reinterpret_cast<uintptr_t*>(place) = tag;
    return place + kTagSize;
}

void FreeNode(void* node) noexcept {
    if (!node) return;
    if constexpr (kOwnAllocations) return ::operator delete(node);
    std::byte* place = static_cast<std::byte*>(node) - kTagSize;
    if (*reinterpret_cast<const uintptr_t*>(place) == kFromHeap) ::operator delete(place);
}

}  // namespace vbs
