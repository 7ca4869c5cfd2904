#include "services/NotificationManager.h"

#include "foundation/log/Debug.h"

NotificationManager::NotificationManager() {
    if (!Instance) Instance = this;
}

NotificationManager::~NotificationManager() {
    if (Instance == this) Instance = nullptr;
}

void NotificationManager::Init() {
    // A desktop session has no notification permission to ask for, so the
    // request is never pending and the status stays "NotRequested".
    Debug::Log("Permission result: " + status_);
}
