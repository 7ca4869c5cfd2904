#include "engine/task/WaitSeconds.h"

#include "engine/task/Scheduler.h"

namespace Engine {

namespace {
// Frame deltas carry rounding; a wait within a microsecond of its end is over.
constexpr double kTimeTolerance = 1e-6;
}  // namespace

bool WaitSeconds::await_suspend(std::coroutine_handle<> task) {
    double left = seconds_;
    return Scheduler::Instance().SuspendRunningTask(task, [left](double delta) mutable {
        left -= delta;
        return left <= kTimeTolerance;
    });
}

}  // namespace Engine
