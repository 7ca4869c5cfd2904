/*
 * Sets up a default initialiser that writes a log record, and runs it from Load with the current
 * environment name.
 */
#include "services/ServicesCoreManager.h"

#include <exception>

#include "engine/task/Task.h"
#include "foundation/log/Debug.h"
#include "services/AnalyticsLog.h"

ServicesCoreManager::ServicesCoreManager() {
    if (!Instance) Instance = this;
    // Set in the constructor, so a replacement must be assigned before Load runs.
    Initialize = [](const std::string& name) {
        AnalyticsLog::Record("services_core", "initialize", {{"environment", name}});
    };
}

ServicesCoreManager::~ServicesCoreManager() {
    if (Instance == this) Instance = nullptr;
}

Engine::Task ServicesCoreManager::Load() {
    try {
        // Calling an empty function would throw, so it is skipped.
        if (Initialize) Initialize(environment);
    } catch (const std::exception& error) {
        Debug::LogError(std::string("Services core: ") + error.what());
    }
    co_return;
}
