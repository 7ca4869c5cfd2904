/*
 * Parks the task with its own countdown: WaitFrames(2) ends at the second update.
 */
#include "engine/task/WaitFrames.h"

#include "engine/task/Scheduler.h"

namespace Engine {

bool WaitFrames::await_suspend(std::coroutine_handle<> task) {
    int left = frames_;
    return Scheduler::Instance().SuspendRunningTask(task, [left](double) mutable { return --left <= 0; });
}

}  // namespace Engine
