/*
 * Parks the task and subtracts each update's delta: 0.5 s at 0.25 s steps ends at the second
 * update.
 */
#include "engine/task/WaitSeconds.h"

#include "engine/task/Scheduler.h"
#include "engine/time/TimeTolerance.h"

namespace Engine {

bool WaitSeconds::await_suspend(std::coroutine_handle<> task) {
    double left = seconds_;
    return Scheduler::Instance().SuspendRunningTask(task, [left](double delta) mutable {
        left -= delta;
        return left <= kTimeTolerance;
    });
}

}  // namespace Engine
