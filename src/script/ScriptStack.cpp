#include "script/ScriptStack.h"

namespace vbs {

ScriptStack& ScriptStack::ForThread() {
    thread_local ScriptStack stack;
    return stack;
}

ScriptStack::ScriptStack()
    : values_(std::make_unique<vb::Variant[]>(kCapacity)), refs_(std::make_unique<vb::Variant*[]>(kCapacity)) {}

ScriptStack::Block::Block(ScriptStack& stack, int32_t n) : count(n), stack_(stack) {
    if (stack.top_ + static_cast<size_t>(n) > kCapacity)
        throw ScriptAbort{vb::Error(vb::ErrOutOfStackSpace)};
    values = stack.values_.get() + stack.top_;
    refs = stack.refs_.get() + stack.top_;
    for (int32_t i = 0; i < n; ++i) refs[i] = values + i;
    stack.top_ += static_cast<size_t>(n);
}

ScriptStack::Block::~Block() {
    for (int32_t i = 0; i < count; ++i) values[i] = vb::Variant();
    stack_.top_ -= static_cast<size_t>(count);
}

}  // namespace vbs
