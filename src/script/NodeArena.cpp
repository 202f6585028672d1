#include "script/NodeArena.h"

#include <sys/mman.h>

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
// The largest blocks are mapped whole at a multiple of their size, which lets the system back each
// with one huge page: a large text's nodes then cost a page fault per 2 MB instead of per 4 KB.
constexpr size_t kLargestBlock = size_t{2} << 20;
// Each node carries a word before it that tells where its memory came from.
constexpr size_t kTagSize = sizeof(uintptr_t);
constexpr uintptr_t kFromArena = 0, kFromHeap = 1;

thread_local NodeArena* current = nullptr;

size_t Rounded(size_t size) { return (size + kAlignment - 1) / kAlignment * kAlignment; }

// `size` bytes at a multiple of `size` (a power of two), mapped for this block alone; null when
// the system has no room.
std::byte* MapAligned(size_t size) {
    void* mapped = mmap(nullptr, 2 * size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) return nullptr;
    const auto start = reinterpret_cast<uintptr_t>(mapped);
    const uintptr_t aligned = (start + size - 1) & ~(size - 1);
    // The parts before and after the aligned block go back at once.
    if (aligned > start) munmap(mapped, aligned - start);
    if (start + size > aligned) munmap(reinterpret_cast<void*>(aligned + size), start + size - aligned);
    madvise(reinterpret_cast<void*>(aligned), size, MADV_HUGEPAGE);
    return reinterpret_cast<std::byte*>(aligned);
}

}  // namespace

void NodeArena::BlockRelease::operator()(std::byte* block) const noexcept {
    if (mappedSize)
        munmap(block, mappedSize);
    else
        delete[] block;
}

NodeArena::Block NodeArena::NewBlock(size_t size) {
    if (size == kLargestBlock)
        if (std::byte* mapped = MapAligned(size)) return Block(mapped, BlockRelease{size});
    return Block(new std::byte[size]);
}

NodeArena::NodeArena(size_t expected) : blockSize_(std::clamp(expected, kSmallestBlock, kLargestBlock)) {}

void* NodeArena::Allocate(size_t size) {
    size = Rounded(size);
    if (size > left_) {
        const size_t block = std::max(blockSize_, size);
        blocks_.push_back(NewBlock(block));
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
