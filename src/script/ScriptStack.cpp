#include "script/ScriptStack.h"

namespace vbs {

ScriptStack& ScriptStack::ForThread() {
    thread_local ScriptStack stack;
    return stack;
}

ScriptStack::ScriptStack()
    : values_(std::make_unique<vb::Variant[]>(kCapacity)),
      refs_(std::make_unique<vb::Variant*[]>(kCapacity)) {}

void ScriptStack::Overflow() { throw ScriptAbort{vb::Error(vb::ErrOutOfStackSpace)}; }

}  // namespace vbs
