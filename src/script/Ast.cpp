#include "script/Ast.h"

namespace vbs {

namespace {
// The nodes waiting to be freed by the outermost Dispose of this thread; null when none runs.
thread_local std::vector<ExprPtr>* pending = nullptr;
}  // namespace

void Dispose(ExprPtr& child) {
    if (!child) return;
    if (pending) {
        pending->push_back(std::move(child));
        return;
    }
    std::vector<ExprPtr> queue;
    pending = &queue;
    queue.push_back(std::move(child));
    while (!queue.empty()) {
        ExprPtr next = std::move(queue.back());
        queue.pop_back();
        next.reset();  // its destructor queues its own children
    }
    pending = nullptr;
}

void Dispose(ExprList& children) {
    for (ExprPtr& child : children) Dispose(child);
}

}  // namespace vbs
