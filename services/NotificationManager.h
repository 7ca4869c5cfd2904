#pragma once
#include <string>

// Asks the operating system for the permission to post notifications and
// logs the answer. The game schedules no notifications of its own.
class NotificationManager {
public:
    NotificationManager();
    ~NotificationManager();
    static inline NotificationManager* Instance = nullptr;

    // Starts the permission request routine; not awaited.
    void Init();
    // The permission status as the platform names it.
    const std::string& Status() const { return status_; }

private:
    std::string status_ = "NotRequested";
};
