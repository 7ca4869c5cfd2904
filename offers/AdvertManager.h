#pragma once
#include <functional>
#include <string>

// Rewarded videos: the one way any screen offers a video for a reward. Until
// a video provider is set up no video is ever ready, so every request takes
// its fail path at once and the screen gives itself back to the player.
class AdvertManager {
public:
    AdvertManager();
    ~AdvertManager();
    static inline AdvertManager* Instance = nullptr;

    bool InvokedInitialization = false;
    int rewardedRetryAttempt = 0;

    // Starts the video service; not awaited.
    void Load();
    bool IsRewardedVideoAvailable() const;
    // Shows a video for `placementId`; `onSuccessCallback` on reward,
    // `onFailCallback` when none is ready or a shown one closes.
    void ShowRewardedAd(const std::string& placementId, std::function<void()> onSuccessCallback,
                        std::function<void()> onFailCallback);

private:
    std::function<void()> _onRewardSuccessCallback;
    std::function<void()> _onRewardFailCallback;
};
