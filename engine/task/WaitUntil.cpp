/*
 * Parks the task with a copy of the condition, asked again at each update.
 */
#include "engine/task/WaitUntil.h"

#include "engine/task/Scheduler.h"

namespace Engine {

bool WaitUntil::await_suspend(std::coroutine_handle<> task) {
    return Scheduler::Instance().SuspendRunningTask(task, [condition = condition_](double) { return condition(); });
}

}  // namespace Engine
