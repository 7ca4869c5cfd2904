/*
 * Keeps each started task in a heap-allocated job and resumes it in two places: Start runs it to
 * its first wait, Update goes on once its condition holds. While a task runs, running_ names its
 * job, so an awaitable reaching SuspendRunningTask parks the right one. Stopping only marks a job
 * as finished. Collect destroys marked jobs once no task runs and no update pass is under way,
 * since either may still be using them.
 */
#include "engine/task/Scheduler.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/time/Clock.h"

namespace Engine {

namespace {

// An empty weak pointer (no owner given) differs from an expired one (the
// owner is gone) only in sharing no control block with anything.
bool IsEmpty(const std::weak_ptr<void>& pointer) {
    std::weak_ptr<void> empty;
    // Neither pointer orders before the other only when both are empty or both share one control
    // block.
    return !pointer.owner_before(empty) && !empty.owner_before(pointer);
}

void LogEscapedException(std::exception_ptr exception) {
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& error) {
        Log::Error(std::string("Task ended by an exception: ") + error.what());
    } catch (...) {
        Log::Error("Task ended by an exception of unknown type");
    }
}

}  // namespace

Scheduler& Scheduler::Instance() {
    static Scheduler scheduler;
    return scheduler;
}

TaskHandle Scheduler::Start(Task task, std::weak_ptr<void> owner) {
    if (!task.IsValid() || task.IsDone()) return {};
    auto job = std::make_unique<Job>();
    job->id = nextId_++;
    job->hasOwner = !IsEmpty(owner);
    job->owner = std::move(owner);
    // An owner that is already gone means the task never runs; its frame is destroyed with the
    // job.
    if (job->hasOwner && job->owner.expired()) return {};
    job->resumeAt = task.handle_;
    job->task = std::move(task);
    Job& started = *job;
    // Update's pass only walks the jobs present when it began, so a task
    // started meanwhile waits for the next Update.
    jobs_.push_back(std::move(job));
    Resume(started);
    // Taken before Collect, which may destroy the job if it ended at once.
    TaskHandle handle(started.id);
    Collect();
    return handle;
}

void Scheduler::Update() {
    if (updating_) return;
    const double delta = Clock::Instance().DeltaTimeExact();
    updating_ = true;
    const size_t count = jobs_.size();
    for (size_t i = 0; i < count; ++i) {
        // The vector may reallocate when a resumed task starts another, but the job itself stays
        // put on the heap.
        Job& job = *jobs_[i];
        if (job.finished) continue;
        // Checked before the condition, so a condition that uses the owner is not called after it
        // is gone.
        if (job.hasOwner && job.owner.expired()) {
            job.finished = true;
            continue;
        }
        bool ready = true;
        if (job.waitIsOver) {
            try {
                ready = job.waitIsOver(delta);
            } catch (...) {
                LogEscapedException(std::current_exception());
                job.finished = true;
                continue;
            }
        }
        if (ready) Resume(job);
    }
    updating_ = false;
    Collect();
}

void Scheduler::Resume(Job& job) {
    // Cleared first, so a handle found here after the run means that the task parked itself again.
    // It may belong to a nested awaited task, not to the job's outermost one.
    std::coroutine_handle<> resumeAt = std::exchange(job.resumeAt, nullptr);
    job.waitIsOver = nullptr;
    if (!resumeAt) {
        Finish(job);
        return;
    }
    // A running task may start another, which runs inside it; the outer job must be current again
    // afterwards.
    Job* outer = running_;
    running_ = &job;
    ++runningDepth_;
    resumeAt.resume();
    --runningDepth_;
    running_ = outer;
    if (job.finished) return;  // stopped while it ran
    if (job.task.IsDone()) {
        Finish(job);
    } else if (!job.resumeAt) {
        Log::Error("Task suspended on something the scheduler cannot resume; it is stopped");
        job.finished = true;
    }
}

void Scheduler::Finish(Job& job) {
    job.finished = true;
    // No task awaits the outermost one, so its stored exception would go unnoticed if it were not
    // logged here.
    if (job.task.IsValid() && job.task.IsDone() && job.task.handle_.promise().exception) {
        LogEscapedException(job.task.handle_.promise().exception);
    }
}

bool Scheduler::SuspendRunningTask(std::coroutine_handle<> resumeAt, WaitIsOver waitIsOver) {
    if (!running_) {
        Log::Error("A task waited outside the scheduler; it goes on without waiting");
        // False from await_suspend makes the coroutine go on at once.
        return false;
    }
    running_->resumeAt = resumeAt;
    running_->waitIsOver = std::move(waitIsOver);
    return true;
}

void Scheduler::Stop(TaskHandle handle) {
    if (Job* job = Find(handle.Id())) job->finished = true;
    Collect();
}

void Scheduler::StopAll() {
    for (auto& job : jobs_) job->finished = true;
    Collect();
}

bool Scheduler::IsRunning(TaskHandle handle) const {
    Job* job = Find(handle.Id());
    return job && !job->finished;
}

int Scheduler::RunningCount() const {
    return static_cast<int>(std::count_if(jobs_.begin(), jobs_.end(), [](const auto& job) { return !job->finished; }));
}

Scheduler::Job* Scheduler::Find(uint64_t id) const {
    if (id == 0) return nullptr;
    for (const auto& job : jobs_) {
        if (job->id == id) return job.get();
    }
    return nullptr;
}

void Scheduler::Collect() {
    if (updating_ || runningDepth_ > 0) return;
    // Moved out first: destroying a task runs its locals' destructors, which
    // may start or stop tasks and so touch jobs_.
    std::vector<std::unique_ptr<Job>> finished;
    for (auto& job : jobs_) {
        if (job->finished) finished.push_back(std::move(job));
    }
    // Moving left null entries behind; jobs_ must be free of them before any destructor below can
    // reach it.
    std::erase(jobs_, nullptr);
    finished.clear();
}

}  // namespace Engine
