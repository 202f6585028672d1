#pragma once
// The memory of a compiled text's syntax nodes. A text's nodes are made together while it is
// compiled and freed together with it, so they are taken from large blocks that the text keeps
// and gives back at once, instead of one allocation each.
#include <cstddef>
#include <memory>
#include <vector>

namespace vbs {

class NodeArena {
  public:
    // `expected`: the bytes of nodes the text is expected to need, for the size of the first block.
    explicit NodeArena(size_t expected);
    NodeArena(const NodeArena&) = delete;
    NodeArena& operator=(const NodeArena&) = delete;

    void* Allocate(size_t size);
    // The arena of this thread's new nodes; null outside compiling.
    static NodeArena* Current();

    // Makes an arena the one that the nodes made on this thread come from, for its own lifetime.
    class Scope {
      public:
        explicit Scope(NodeArena* arena);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

      private:
        NodeArena* outer_;
    };

  private:
    // Gives a block back: to the heap, or to the system for a block mapped whole.
    struct BlockRelease {
        size_t mappedSize = 0;  // 0: from the heap
        void operator()(std::byte* block) const noexcept;
    };
    using Block = std::unique_ptr<std::byte[], BlockRelease>;
    static Block NewBlock(size_t size);

    std::vector<Block> blocks_;
    std::byte* next_ = nullptr;
    size_t left_ = 0;
    size_t blockSize_;
};

// A node's memory: from the thread's current arena while a text is compiled, else from the heap.
// Freeing a node from an arena does nothing: its memory goes with the arena.
void* AllocateNode(size_t size);
void FreeNode(void* node) noexcept;

}  // namespace vbs
