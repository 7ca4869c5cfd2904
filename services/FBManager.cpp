/*
 * Reports the social service's start and its activations, with consent read afresh at each Init.
 * ConsentManager must settle first, or the switch goes out as false.
 */
#include "services/FBManager.h"

#include "engine/task/Task.h"
#include "engine/task/WaitFrames.h"
#include "engine/task/WaitSeconds.h"
#include "services/AnalyticsLog.h"
#include "services/ConsentManager.h"

FBManager::FBManager() {
    if (!Instance) Instance = this;
}

FBManager::~FBManager() {
    if (Instance == this) Instance = nullptr;
}

Engine::Task FBManager::Load() {
    Init();
    co_await Engine::NextFrame();
}

void FBManager::Init() {
    const bool collectAdvertiserId = ConsentManager::Instance && ConsentManager::Instance->HasConsent;
    // The first Init sends initialize and then activate_app; later ones send only activate_app.
    if (!initialized_) {
        initialized_ = true;
        AnalyticsLog::Send("social", "initialize", {{"advertiser_id_collection", collectAdvertiserId}});
    }
    ++activations_;
    AnalyticsLog::Send("social", "activate_app", {{"advertiser_id_collection", collectAdvertiserId}});
}
