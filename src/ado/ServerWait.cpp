#include "ado/ServerWait.h"

#include "ado/AdoError.h"
#include "runtime/UiServices.h"

namespace ado {

namespace {
// How often the windows are painted while a call waits.
constexpr std::chrono::milliseconds kPaintInterval{50};
}  // namespace

ServerWait::ServerWait() : thread_([this] { Serve(); }) {}

ServerWait::~ServerWait() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void ServerWait::Serve() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return stopping_ || (work_ != nullptr && !done_); });
        if (stopping_) return;
        const std::function<void()>& work = *work_;
        lock.unlock();
        std::exception_ptr failure;
        try {
            work();
        } catch (...) {
            failure = std::current_exception();
        }
        lock.lock();
        failure_ = failure;
        done_ = true;
        changed_.notify_all();
    }
}

void ServerWait::Call(const std::function<void()>& work, std::chrono::milliseconds limit,
                      const std::function<void()>& abandon) {
    if (busy_) RaiseAdo(adErrStillExecuting, QStringLiteral("SessaoDados"));
    busy_ = true;
    {
        std::lock_guard lock(mutex_);
        work_ = &work;
        done_ = false;
        failure_ = nullptr;
    }
    changed_.notify_all();
    WaitPainting(limit, abandon);
    std::exception_ptr failure;
    {
        std::lock_guard lock(mutex_);
        work_ = nullptr;
        failure = failure_;
    }
    busy_ = false;
    if (failure) std::rethrow_exception(failure);
}

void ServerWait::WaitPainting(std::chrono::milliseconds limit, const std::function<void()>& abandon) {
    const auto start = std::chrono::steady_clock::now();
    bool abandoned = false;
    std::unique_lock lock(mutex_);
    while (!changed_.wait_for(lock, kPaintInterval, [this] { return done_; })) {
        lock.unlock();
        vb::Ui().Repaint();
        if (!abandoned && std::chrono::steady_clock::now() - start >= limit) {
            abandoned = true;
            if (abandon) abandon();
        }
        lock.lock();
    }
    elapsed_ = std::chrono::steady_clock::now() - start;
}

}  // namespace ado
