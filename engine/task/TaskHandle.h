#pragma once
#include <cstdint>

namespace Engine {

// Names one task started on the Scheduler, to ask whether it still runs and
// to stop it. An empty handle names none.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(uint64_t id) : id_(id) {}

    bool IsRunning() const;
    // Stops the task where it waits; its frame and locals are destroyed.
    void Stop() const;
    uint64_t Id() const { return id_; }

private:
    uint64_t id_ = 0;
};

}  // namespace Engine
