#pragma once
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/task/Task.h"
#include "engine/task/TaskHandle.h"

namespace Engine {

// Runs the started tasks on the main loop. Start runs a task at once up to
// its first wait; Update, called once per frame after Clock::BeginFrame,
// resumes in start order every task whose wait is over. A task bound to an
// owner is stopped, without being resumed, once the owner is gone. An
// exception escaping a task is logged as an error and ends that task only.
// Tasks may start and stop tasks (themselves included) at any point.
class Scheduler {
public:
    // Tells whether a wait is over, given the frame's delta in seconds; it
    // is asked once per Update.
    using WaitIsOver = std::function<bool(double delta)>;

    static Scheduler& Instance();

    TaskHandle Start(Task task, std::weak_ptr<void> owner = {});
    void Update();
    void Stop(TaskHandle handle);
    void StopAll();
    bool IsRunning(TaskHandle handle) const;
    int RunningCount() const;

    // Called by the awaitables: parks the task running now at `resumeAt`
    // until `waitIsOver` says so. False (and an error) when no task of this
    // scheduler is running, in which case the caller must not suspend.
    bool SuspendRunningTask(std::coroutine_handle<> resumeAt, WaitIsOver waitIsOver);

private:
    struct Job {
        uint64_t id = 0;
        Task task;
        std::coroutine_handle<> resumeAt;
        WaitIsOver waitIsOver;
        std::weak_ptr<void> owner;
        bool hasOwner = false;
        bool finished = false;
    };

    Scheduler() = default;
    void Resume(Job& job);
    void Finish(Job& job);
    Job* Find(uint64_t id) const;
    // Destroys the finished tasks, when none is running.
    void Collect();

    std::vector<std::unique_ptr<Job>> jobs_;
    Job* running_ = nullptr;
    int runningDepth_ = 0;
    bool updating_ = false;
    uint64_t nextId_ = 1;
};

}  // namespace Engine
