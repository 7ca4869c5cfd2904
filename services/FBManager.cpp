/*
 * Records the social SDK's start once and counts activations. Load and a regained focus both end
 * in Init, and loaded_ keeps a focus change from reaching it before Load has run.
 */
#include "services/FBManager.h"

#include "engine/task/Task.h"
#include "engine/task/WaitFrames.h"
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
    loaded_ = true;
    co_await Engine::NextFrame();
}

void FBManager::Init() {
    // Read afresh on each call, so a changed consent shows in the next activation; without a
    // ConsentManager it is false.
    const bool collectAdvertiserId = ConsentManager::Instance && ConsentManager::Instance->HasConsent;
    if (!initialized_) {
        AnalyticsLog::Record("social", "initialize", {{"advertiser_id_collection", collectAdvertiserId}});
        initialized_ = true;
    }
    ++activations_;
    AnalyticsLog::Record("social", "activate_app", {{"advertiser_id_collection", collectAdvertiserId}});
}

void FBManager::OnFocusChanged(bool gained) {
    if (!gained) {
        inBackground_ = true;
        return;
    }
    // A gain with no loss before it is not a return, so it adds no activation.
    if (!inBackground_) return;
    inBackground_ = false;
    // Before the start-up has reached the social SDK there is nothing to report.
    if (loaded_) Init();
}
