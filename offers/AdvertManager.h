#pragma once
#include <functional>
#include <memory>
#include <string>

#include "offers/AdInfo.h"

class MediationService;

// Rewarded videos: the one way any screen plays a video for a reward. It
// starts the mediation service once the device is online and consent is
// settled, keeps one video loaded (retrying a failed load after 2, 4, 8 ...
// up to 64 seconds), and hands each video's outcome to the callbacks of the
// latest ShowRewardedAd call. While the player's ad pause from the daily
// freebie runs, a request is paid without a video.
class AdvertManager {
public:
    explicit AdvertManager(std::unique_ptr<MediationService> service = nullptr);
    ~AdvertManager();
    static inline AdvertManager* Instance = nullptr;

    bool InvokedInitialization = false;
    int rewardedRetryAttempt = 0;

    // Starts the video service; not awaited.
    void Load();
    bool IsRewardedVideoAvailable() const;
    // Shows a video for `placementId`. `onSuccessCallback` runs once when
    // the reward is granted; `onFailCallback` runs at once when no video is
    // ready and again whenever a shown video closes or fails to display.
    void ShowRewardedAd(const std::string& placementId, std::function<void()> onSuccessCallback,
                        std::function<void()> onFailCallback);
    void LoadRewardedAd();
    // Reports a paid impression to attribution and analytics.
    void TrackAdRevenue(const AdInfo& adInfo);

    // The per-frame work: the start check, the load retry, the service's
    // pending results and the pause's payment.
    void Update(float deltaSeconds);

    // Whether the daily freebie's ad pause (PAUSE_AD_TIMESTAMP) runs now.
    static bool AdsPaused();
    // Seconds until the pending retry of a failed load; negative when none waits.
    double PendingRetrySeconds() const { return retrySecondsLeft_; }
    MediationService* Service() const { return service_.get(); }
    // Rewards handed to a success callback in this run (for tools and tests).
    int RewardsPaid() const { return rewardsPaid_; }

private:
    void OnInitialized();
    void OnLoaded();
    void OnLoadFailed(const std::string& error);
    void OnClosedOrFailed();
    void OnRewardReceived();

    std::unique_ptr<MediationService> service_;
    std::function<void()> _onRewardSuccessCallback;
    std::function<void()> _onRewardFailCallback;
    double retrySecondsLeft_ = -1;
    bool serviceInitialized_ = false;
    bool pausedRewardDue_ = false;
    int rewardsPaid_ = 0;
};
