#pragma once
// The value stack that frames and argument lists take their slots from: one per thread, so that
// nested calls (even through host callbacks into another engine) allocate nothing on the heap.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/Variant.h"
#include "runtime/VbError.h"

namespace vbs {

// Thrown for faults no On Error may trap: the time-out and the exhausted stack.
struct ScriptAbort {
    vb::Error error;
};

class ScriptStack {
  public:
    // The calling thread's stack, made on its first use; the look-up after that is one load.
    static ScriptStack& ForThread() {
        ScriptStack* const stack = current_;
        return stack ? *stack : MakeForThread();
    }

    // `count` Empty slots, each reached through its own pointer (which a ByRef parameter
    // redirects to the caller's variable); given back when the block goes out of scope.
    class Block {
      public:
        // Free slots' pointers already point at their own slots.
        Block(ScriptStack& stack, int32_t n) : count(n), stack_(stack) {
            const size_t top = stack.top_;
            if (top + static_cast<size_t>(n) > kCapacity) [[unlikely]]
                Overflow();
            values = stack.values_.get() + top;
            refs = stack.refs_.get() + top;
            stack.top_ = top + static_cast<size_t>(n);
        }
        // Free slots are kept Empty and pointing at themselves, so only the used ones need restoring.
        ~Block() {
            if (lends_) [[unlikely]]
                EndLending();
            for (int32_t i = 0; i < count; ++i) {
                refs[i] = values + i;
                if (!values[i].IsEmpty()) Vacate(values[i]);
            }
            stack_.top_ -= static_cast<size_t>(count);
        }
        // The ByRef parameter `i` points at an element of `array`: the parameter's own slot, unused
        // while it points elsewhere, keeps the array alive and locked until the block goes.
        void Lend(size_t i, vb::ArrayRef array) {
            stack_.lent_.push_back(array.get());
            values[i] = vb::Variant(std::move(array));
            lends_ = true;
        }
        Block(const Block&) = delete;
        Block& operator=(const Block&) = delete;
        vb::Variant* values;
        vb::Variant** refs;
        int32_t count;

      private:
        // Only texts, objects and arrays need their destructor; other kinds' storage is reused.
        static void Vacate(vb::Variant& slot) {
            if (slot.IsString() || slot.IsObject() || slot.IsArray()) std::destroy_at(&slot);
            std::construct_at(&slot);
        }
        [[gnu::noinline]] void EndLending() {
            for (int32_t i = 0; i < count; ++i)
                if (refs[i] != values + i && values[i].IsArray())
                    stack_.EndLending(values[i].AsArray().get());
        }
        ScriptStack& stack_;
        bool lends_ = false;
    };

    // Whether an element of the array is lent ByRef to a running call: such an array may be neither
    // resized, erased nor replaced.
    bool IsLent(const vb::Array* array) const {
        return !lent_.empty() && std::find(lent_.begin(), lent_.end(), array) != lent_.end();
    }
    // Error 10 when the value is such an array.
    void CheckUnlocked(const vb::Variant& holder) const {
        if (holder.IsArray() && IsLent(holder.AsArray().get())) vb::Raise(vb::ErrArrayLocked);
    }

  private:
    ScriptStack();
    void EndLending(const vb::Array* array) {
        const auto last = std::find(lent_.rbegin(), lent_.rend(), array);
        if (last != lent_.rend()) lent_.erase(std::next(last).base());
    }
    static ScriptStack& MakeForThread();
    static constinit thread_local ScriptStack* current_;
    [[noreturn]] static void Overflow();
    static constexpr size_t kCapacity = 1 << 15;
    std::unique_ptr<vb::Variant[]> values_;
    std::unique_ptr<vb::Variant*[]> refs_;
    size_t top_ = 0;
    std::vector<const vb::Array*> lent_;  // once per element lent, innermost call last
};

}  // namespace vbs
