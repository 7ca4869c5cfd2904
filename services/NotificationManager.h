#pragma once
#include <functional>
#include <memory>
#include <string>

#include "services/NotificationPermissionRequest.h"

namespace Engine {
class Task;
}

// Asks the operating system for the permission to post notifications and
// writes the answer to the game log. Nothing else depends on it: the game
// schedules no notifications of its own.
class NotificationManager {
public:
    NotificationManager();
    ~NotificationManager();
    static inline NotificationManager* Instance = nullptr;

    // Starts the frame-stepped permission routine; not awaited.
    void Init();
    // The last status seen ("" before Init).
    const std::string& Status() const { return status_; }

    // Makes the permission request; the desktop one unless a test sets another.
    std::function<std::unique_ptr<NotificationPermissionRequest>()> CreateRequest =
        &NotificationPermissionRequest::Desktop;

private:
    // Looks at the request each frame while it is pending, then logs the result.
    // A member, not a static function: clang 14 cannot build this coroutine
    // as a static one under the fuzzing sanitizers.
    Engine::Task AwaitPermission(std::shared_ptr<NotificationPermissionRequest> request);

    std::string status_;
};
