/*
 * Answers the permission request from an environment variable alone, without contacting the
 * session bus.
 */
#include "services/NotificationPermissionRequest.h"

#include <cstdlib>

namespace {
class DesktopRequest : public NotificationPermissionRequest {
public:
    std::string Status() override {
        const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
        // A variable that is set but empty counts as no bus.
        return bus && *bus ? "Allowed" : "NotificationsBlockedForApp";
    }
};
}  // namespace

std::unique_ptr<NotificationPermissionRequest> NotificationPermissionRequest::Desktop() {
    return std::make_unique<DesktopRequest>();
}
