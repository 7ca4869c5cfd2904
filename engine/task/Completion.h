#pragma once
#include <coroutine>
#include <memory>

namespace Engine {

// A one-shot signal that lets a task await callback-style work, such as the
// end of a slide or of a tween:
//   Completion slid;
//   SlideIn(..., [slid] { slid.Complete(); });
//   co_await slid.Wait();
// Copies share the signal, so a copy captured by a callback completes the
// original. Completing twice changes nothing; waiting on a completed signal
// does not wait. Waiting tasks resume at the Scheduler's next update.
class Completion {
public:
    // Awaitable returned by Wait.
    class Awaiter {
    public:
        explicit Awaiter(std::shared_ptr<bool> done) : done_(std::move(done)) {}
        bool await_ready() const noexcept { return *done_; }
        bool await_suspend(std::coroutine_handle<> task);
        void await_resume() const noexcept {}

    private:
        std::shared_ptr<bool> done_;
    };

    Completion() : done_(std::make_shared<bool>(false)) {}

    Awaiter Wait() const { return Awaiter(done_); }
    void Complete() const { *done_ = true; }
    bool IsComplete() const { return *done_; }

private:
    std::shared_ptr<bool> done_;
};

}  // namespace Engine
