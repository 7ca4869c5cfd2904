/*
 * Both calls go through the Scheduler, where an empty handle matches no job.
 */
#include "engine/task/TaskHandle.h"

#include "engine/task/Scheduler.h"

namespace Engine {

bool TaskHandle::IsRunning() const { return Scheduler::Instance().IsRunning(*this); }

void TaskHandle::Stop() const { Scheduler::Instance().Stop(*this); }

}  // namespace Engine
