#pragma once
#include <coroutine>
#include <functional>

namespace Engine {

// Awaitable: resumes the task at the first Scheduler update at which
// `condition` holds; does not wait when it already holds.
class WaitUntil {
public:
    explicit WaitUntil(std::function<bool()> condition) : condition_(std::move(condition)) {}

    bool await_ready() const { return !condition_ || condition_(); }
    bool await_suspend(std::coroutine_handle<> task);
    void await_resume() const noexcept {}

private:
    std::function<bool()> condition_;
};

}  // namespace Engine
