/*
 * Publishes the first manager constructed as Instance, which only that object clears when
 * destroyed; Load sets the started flag and logs one event.
 */
#include "services/AdjustManager.h"

#include "services/AnalyticsLog.h"

AdjustManager::AdjustManager() {
    if (!Instance) Instance = this;
}

AdjustManager::~AdjustManager() {
    if (Instance == this) Instance = nullptr;
}

void AdjustManager::Load() {
    started_ = true;
    AnalyticsLog::Send("attribution", "start",
                       {{"environment", "production"}, {"log_level", "verbose"}, {"preinstall_tracking", true}});
}
