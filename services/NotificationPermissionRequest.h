#pragma once
#include <memory>
#include <string>

// One request to the operating system for the permission to post
// notifications. Status() names where it stands: "RequestPending" while the
// player has not answered, then "NotRequested", "Allowed", "Denied",
// "DeniedAndDontAskAgain" or "NotificationsBlockedForApp".
class NotificationPermissionRequest {
public:
    virtual ~NotificationPermissionRequest() = default;
    virtual std::string Status() = 0;

    // The desktop request. A Linux desktop has no per-app permission to post
    // notifications: any program may post to the session's notification
    // service. So the request is answered at once: "Allowed" when the run has
    // a desktop session bus (where that service lives), otherwise
    // "NotificationsBlockedForApp", as nothing could be shown.
    static std::unique_ptr<NotificationPermissionRequest> Desktop();
};
