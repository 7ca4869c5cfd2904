#pragma once
#include <functional>
#include <string>

#include "offers/AdInfo.h"

// The rewarded-video mediation service as the game uses it: set the consent
// flag, initialise, load the rewarded unit, show it under a placement label.
// Results come back through the event handlers, always on the main thread.
// The desktop build plays our own house ad (HouseAdProvider); tests plug in
// a double.
class MediationService {
public:
    virtual ~MediationService() = default;

    virtual void SetHasUserConsent(bool hasConsent) = 0;
    // Starts the service; OnInitialized follows when it is ready.
    virtual void Initialize() = 0;
    // Creative debugger and verbose logging (debug builds of the game preset).
    virtual void SetDebugTools(bool on) = 0;
    virtual void LoadRewardedAd() = 0;
    virtual bool IsRewardedAdReady() const = 0;
    virtual void ShowRewardedAd(const std::string& placement) = 0;
    // Hands the service's finished work to the main loop; called every frame.
    virtual void Update(float deltaSeconds) { (void)deltaSeconds; }

    std::function<void()> OnInitialized;
    std::function<void()> OnRewardedAdLoaded;
    std::function<void(const std::string& error)> OnRewardedAdLoadFailed;
    std::function<void(const std::string& error)> OnRewardedAdDisplayFailed;
    std::function<void()> OnRewardedAdDisplayed;
    std::function<void()> OnRewardedAdClicked;
    std::function<void()> OnRewardedAdHidden;
    std::function<void()> OnRewardedAdReceivedReward;
    std::function<void(const AdInfo& adInfo)> OnRewardedAdRevenuePaid;
};
