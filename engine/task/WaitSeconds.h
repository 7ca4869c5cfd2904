#pragma once
#include <coroutine>

namespace Engine {

// Awaitable: resumes the task once the Clock's frame deltas since the wait
// began add up to `seconds` (virtual time, so a fixed step gives the same
// frame every run). Zero or less does not wait.
class WaitSeconds {
public:
    explicit WaitSeconds(float seconds) : seconds_(seconds) {}

    bool await_ready() const noexcept { return seconds_ <= 0.0f; }
    bool await_suspend(std::coroutine_handle<> task);
    void await_resume() const noexcept {}

private:
    float seconds_;
};

}  // namespace Engine
