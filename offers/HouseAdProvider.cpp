/*
 * Imitates an ad network with a few flags and a timer. Initialize and LoadRewardedAd only note
 * what is pending; Update does the waiting and reports the outcome through the handlers, so
 * nothing finishes unless it keeps being called. A successful load sets ready_, which
 * ShowRewardedAd spends on one play of the panel, and the panel's closing comes back through
 * OnPanelClosed.
 */
#include "offers/HouseAdProvider.h"

#include "engine/core/Log.h"
#include "engine/files/Settings.h"
#include "engine/time/Random.h"
#include "offers/HouseAdPanel.h"

HouseAdProvider::HouseAdProvider(HouseAdPanel* panel) : panel_(panel) {}

void HouseAdProvider::Initialize() {
    settings_ = HouseAdSettings::Read();
    initializing_ = true;
}

void HouseAdProvider::LoadRewardedAd() {
    if (loading_ || ready_) return;
    // Read at each load, so a settings change reaches the next load.
    settings_ = HouseAdSettings::Read();
    loading_ = true;
    loadSecondsLeft_ = settings_.LoadDelay;
}

void HouseAdProvider::Update(float deltaSeconds) {
    if (initializing_) {
        initializing_ = false;
        if (debugTools_) Engine::Log::Info("House ads: debug tools on");
        if (OnInitialized) OnInitialized();
    }
    if (!loading_) return;
    loadSecondsLeft_ -= deltaSeconds;
    // With a delay of 1.5 and frames of 0.5 the third Update reaches 0 and ends the load; a delay
    // of 0 ends at the next Update.
    if (loadSecondsLeft_ > 0) return;
    // Cleared before the handlers run, so a failure handler can call LoadRewardedAd again at once.
    loading_ = false;
    // No draw at all when nothing should fail, so the game's other random
    // draws stay the same with the default settings.
    const bool fails = settings_.FailureRate > 0 && Engine::Random::Instance().Value() < settings_.FailureRate;
    if (fails) {
        if (OnRewardedAdLoadFailed) OnRewardedAdLoadFailed("no fill (house-ad failure rate)");
        return;
    }
    ready_ = true;
    if (OnRewardedAdLoaded) OnRewardedAdLoaded();
}

void HouseAdProvider::ShowRewardedAd(const std::string& placement) {
    if (!ready_ || !panel_ || panel_->Playing()) {
        if (OnRewardedAdDisplayFailed) OnRewardedAdDisplayFailed("no house ad is ready to show");
        return;
    }
    // One load pays for one show; clearing the flag before Play lets the next load start while the
    // ad is up.
    ready_ = false;
    panel_->Play(placement, [this](bool rewarded) { OnPanelClosed(rewarded); });
    if (OnRewardedAdDisplayed) OnRewardedAdDisplayed();
    AdInfo info;
    info.NetworkName = NetworkName;
    info.AdUnitIdentifier = Engine::Settings::Instance().Text("RewardedAdUnitId", "house-rewarded");
    info.Placement = placement;
    info.AdFormat = "REWARDED";
    info.Revenue = 0;
    if (OnRewardedAdRevenuePaid) OnRewardedAdRevenuePaid(info);
}

void HouseAdProvider::OnPanelClosed(bool rewarded) {
    if (rewarded && OnRewardedAdReceivedReward) OnRewardedAdReceivedReward();
    if (OnRewardedAdHidden) OnRewardedAdHidden();
}
