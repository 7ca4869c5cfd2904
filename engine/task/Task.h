#pragma once
#include <coroutine>
#include <exception>
#include <utility>

namespace Engine {

class Scheduler;

// A piece of main-loop work written as a C++20 coroutine. It does nothing
// until it is either started on the Scheduler (fire and forget, optionally
// bound to an owner's lifetime) or awaited from another task with
// `co_await Other();`, which runs it at once and goes on when it ends.
// Inside, it waits with `co_await WaitSeconds(0.5f)`, `NextFrame()`,
// `WaitFrames(n)`, `WaitUntil(condition)` or `completion.Wait()`.
// An exception that leaves an awaited task is thrown again in the awaiter.
//
// A coroutine lambda must not capture: its captures live in the lambda
// object, which is usually gone by the time the task resumes. Pass values as
// parameters instead; those are copied into the task.
class Task {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    // When a task ends it goes on with the task that awaited it, if any.
    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle finished) noexcept {
            std::coroutine_handle<> next = finished.promise().continuation;
            return next ? next : std::noop_coroutine();
        }
        void await_resume() noexcept {}
    };

    struct promise_type {
        std::coroutine_handle<> continuation;
        std::exception_ptr exception;

        Task get_return_object() { return Task(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }
    };

    // Awaiting a task runs it now; the awaiter resumes when it ends.
    struct Awaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<> awaiting) noexcept {
            child.promise().continuation = awaiting;
            return child;
        }
        void await_resume() const {
            if (child && child.promise().exception) std::rethrow_exception(child.promise().exception);
        }
    };

    Task() = default;
    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Destroy();
            handle_ = std::exchange(other.handle_, nullptr);
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Destroy(); }

    Awaiter operator co_await() const noexcept { return Awaiter{handle_}; }

    bool IsValid() const { return static_cast<bool>(handle_); }
    bool IsDone() const { return !handle_ || handle_.done(); }

private:
    friend class Scheduler;

    explicit Task(Handle handle) : handle_(handle) {}
    void Destroy() {
        if (handle_) handle_.destroy();
        handle_ = nullptr;
    }

    Handle handle_;
};

}  // namespace Engine
