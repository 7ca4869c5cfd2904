/*
 * Parks the awaiting task until the shared flag is set, which the condition co-owns.
 */
#include "engine/task/Completion.h"

#include "engine/task/Scheduler.h"

namespace Engine {

bool Completion::Awaiter::await_suspend(std::coroutine_handle<> task) {
    return Scheduler::Instance().SuspendRunningTask(task, [done = done_](double) { return *done; });
}

}  // namespace Engine
