/*
 * Keeps the first live manager as Instance and answers a video request through its fail callback
 * before ShowRewardedAd returns.
 */
#include "offers/AdvertManager.h"

#include "foundation/log/Debug.h"

AdvertManager::AdvertManager() {
    if (!Instance) Instance = this;
}

AdvertManager::~AdvertManager() {
    // Destroying a later manager leaves the first one in place.
    if (Instance == this) Instance = nullptr;
}

void AdvertManager::Load() {
    if (InvokedInitialization) return;
    InvokedInitialization = true;
    Debug::Log("Rewarded video: no video provider on this platform yet");
}

bool AdvertManager::IsRewardedVideoAvailable() const { return false; }

void AdvertManager::ShowRewardedAd(const std::string& placementId, std::function<void()> onSuccessCallback,
                                   std::function<void()> onFailCallback) {
    _onRewardSuccessCallback = std::move(onSuccessCallback);
    _onRewardFailCallback = std::move(onFailCallback);
    Debug::Log("Rewarded video not ready for " + placementId);
    // Calling an empty std::function throws, so a missing callback is skipped.
    if (_onRewardFailCallback) _onRewardFailCallback();
}
