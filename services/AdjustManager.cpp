/*
 * Records the start of the attribution service and keeps the first manager built as the shared
 * Instance until that one is destroyed.
 */
#include "services/AdjustManager.h"

#include "engine/core/Log.h"
#include "engine/files/Settings.h"
#include "services/AnalyticsLog.h"
#include "services/ConsentManager.h"

AdjustManager::AdjustManager() {
    if (!Instance) Instance = this;
}

AdjustManager::~AdjustManager() {
    if (Instance == this) Instance = nullptr;
}

void AdjustManager::Load() {
    if (Engine::Settings::Instance().Text("AttributionAppToken").empty())
        Engine::Log::Warning("No attribution app token is set; attribution starts without one");
    // Read once, so Load belongs after consent is settled; before that, or with no consent
    // manager, sharing is logged as false.
    const bool sharing = ConsentManager::Instance && ConsentManager::Instance->HasConsent;
    // Record rather than Send, so the start is logged even without consent.
    AnalyticsLog::Record("attribution", "start",
                         {{"environment", "production"},
                          {"log_level", "verbose"},
                          {"preinstall_tracking", true},
                          {"third_party_sharing", sharing}});
    started_ = true;
}
