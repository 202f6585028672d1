#pragma once
// The blocking calls of a server connection, run on a thread of their own while the caller's thread
// keeps the windows painted (vb::Ui().Repaint(), no user input taken). A call that runs past its
// limit is abandoned: `abandon` (which shuts the connection's socket) makes the driver's call return
// with an error. Calls are one at a time: a call made while one waits (from a paint) is refused
// with error 3711.
#include <chrono>
#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>

namespace ado {

class ServerWait {
  public:
    ServerWait();
    ~ServerWait();
    ServerWait(const ServerWait&) = delete;
    ServerWait& operator=(const ServerWait&) = delete;

    // Runs `work` on the connection's thread and returns when it has ended, rethrowing what it threw.
    void Call(const std::function<void()>& work, std::chrono::milliseconds limit,
              const std::function<void()>& abandon = {});
    // How long the last call took.
    std::chrono::steady_clock::duration Elapsed() const { return elapsed_; }

  private:
    void Serve();
    void WaitPainting(std::chrono::milliseconds limit, const std::function<void()>& abandon);

    std::mutex mutex_;
    std::condition_variable changed_;
    const std::function<void()>* work_ = nullptr;  // the call to run; null while none waits
    bool done_ = false;
    bool stopping_ = false;
    bool busy_ = false;
    std::chrono::steady_clock::duration elapsed_{};
    std::exception_ptr failure_;
    std::thread thread_;
};

}  // namespace ado
