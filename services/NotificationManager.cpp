/*
 * Makes a permission request and polls it once a frame until it is no longer pending, keeping the
 * latest answer in status_.
 */
#include "services/NotificationManager.h"

#include "engine/task/Scheduler.h"
#include "engine/task/Task.h"
#include "engine/task/WaitFrames.h"
#include "foundation/log/Debug.h"

NotificationManager::NotificationManager() {
    if (!Instance) Instance = this;
}

NotificationManager::~NotificationManager() {
    if (Instance == this) Instance = nullptr;
}

void NotificationManager::Init() {
    // The coroutine gets its own share of the request, which keeps it alive after Init has
    // returned.
    std::shared_ptr<NotificationPermissionRequest> request = CreateRequest();
    Engine::Scheduler::Instance().Start(AwaitPermission(std::move(request)));
}

Engine::Task NotificationManager::AwaitPermission(std::shared_ptr<NotificationPermissionRequest> request) {
    // Read before the loop, so a request answered at once is logged without waiting a frame.
    status_ = request->Status();
    while (status_ == "RequestPending") {
        co_await Engine::NextFrame();
        status_ = request->Status();
    }
    Debug::Log("Permission result: " + status_);
}
