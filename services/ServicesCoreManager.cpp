/*
 * Completes its start-up step with a single log line and no wait. The co_return is what makes Load
 * a coroutine, as it awaits nothing.
 */
#include "services/ServicesCoreManager.h"

#include "engine/task/Task.h"
#include "engine/task/WaitFrames.h"
#include "engine/task/WaitSeconds.h"
#include "foundation/log/Debug.h"

ServicesCoreManager::ServicesCoreManager() {
    if (!Instance) Instance = this;
}

ServicesCoreManager::~ServicesCoreManager() {
    if (Instance == this) Instance = nullptr;
}

Engine::Task ServicesCoreManager::Load() {
    Debug::Log("Services core: no vendor services on this platform (environment " + environment + ")");
    co_return;
}
