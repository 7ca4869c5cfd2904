#pragma once
#include <coroutine>

namespace Engine {

// Awaitable: resumes the task `frames` Scheduler updates later. Zero or less
// does not wait.
class WaitFrames {
public:
    explicit WaitFrames(int frames) : frames_(frames) {}

    bool await_ready() const noexcept { return frames_ <= 0; }
    bool await_suspend(std::coroutine_handle<> task);
    void await_resume() const noexcept {}

private:
    int frames_;
};

// Awaitable: resumes the task at the next Scheduler update.
inline WaitFrames NextFrame() { return WaitFrames(1); }

}  // namespace Engine
