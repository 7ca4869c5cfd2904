/*
 * Runs rewarded videos as a loop of service events and per-frame checks. Update starts the service
 * through Load, OnInitialized connects the events and asks for the first video, and each close or
 * display failure asks for the next one. A failed load only sets a countdown, which Update runs
 * down before asking again. One pair of callbacks is held at a time, so a new ShowRewardedAd call
 * replaces those of the call before it.
 */
#include "offers/AdvertManager.h"

#include <algorithm>
#include <chrono>

#include "engine/core/IsoTime.h"
#include "engine/core/Log.h"
#include "engine/files/Settings.h"
#include "engine/time/Clock.h"
#include "foundation/log/Debug.h"
#include "foundation/prefs/NativeData.h"
#include "foundation/presets/GamePreset.h"
#include "offers/MediationService.h"
#include "services/AnalyticsLog.h"
#include "services/ConsentManager.h"
#include "shell/GameManager.h"

namespace {
// Caps the retry wait at 2 to the power 6, or 64 seconds, and keeps the shift in OnLoadFailed
// small however many loads fail.
constexpr int MaxRetryExponent = 6;

bool Online() {
    auto* game = GameManager::Instance();
    return game && game->HasInternet();
}
}  // namespace

AdvertManager::AdvertManager(std::unique_ptr<MediationService> service) : service_(std::move(service)) {
    // The first manager keeps the shared pointer; a later one does not replace it, and the
    // destructor clears the pointer only if it is its own.
    if (!Instance) Instance = this;
    InvokedInitialization = false;
}

AdvertManager::~AdvertManager() {
    if (Instance == this) Instance = nullptr;
}

void AdvertManager::Load() {
    // While offline the flag stays unset, so a later frame can try again. Once set it blocks a
    // second start, even when there is no service to start.
    if (!Online() || InvokedInitialization) return;
    InvokedInitialization = true;
    if (!service_) {
        Debug::LogWarning("Rewarded video: no mediation service on this platform");
        return;
    }
    // Connected before Initialize, so a service that reports back from inside that call is still
    // heard.
    service_->OnInitialized = [this] { OnInitialized(); };
    // Consent goes to the service before it starts.
    service_->SetHasUserConsent(ConsentManager::Instance && ConsentManager::Instance->HasConsent);
    service_->Initialize();
    if (GamePreset::Instance().DEBUG) service_->SetDebugTools(true);
}

void AdvertManager::OnInitialized() {
    // Must be set before the LoadRewardedAd call below, which does nothing until it is true.
    serviceInitialized_ = true;
    Debug::Log("Rewarded video: mediation service initialised");
    service_->OnRewardedAdLoaded = [this] { OnLoaded(); };
    service_->OnRewardedAdLoadFailed = [this](const std::string& error) { OnLoadFailed(error); };
    service_->OnRewardedAdDisplayFailed = [this](const std::string& error) {
        Debug::LogWarning("Rewarded video failed to display: " + error);
        OnClosedOrFailed();
    };
    service_->OnRewardedAdDisplayed = [] {};
    service_->OnRewardedAdClicked = [] {};
    service_->OnRewardedAdHidden = [this] { OnClosedOrFailed(); };
    service_->OnRewardedAdReceivedReward = [this] { OnRewardReceived(); };
    service_->OnRewardedAdRevenuePaid = [this](const AdInfo& info) { TrackAdRevenue(info); };
    LoadRewardedAd();
}

void AdvertManager::LoadRewardedAd() {
    if (service_ && serviceInitialized_) service_->LoadRewardedAd();
}

void AdvertManager::OnLoaded() {
    // The next failure starts again from the shortest wait of 2 seconds.
    rewardedRetryAttempt = 0;
    Debug::Log("Rewarded video loaded");
}

void AdvertManager::OnLoadFailed(const std::string& error) {
    rewardedRetryAttempt += 1;
    // The wait doubles with each failure in a row: the first gives 1 << 1 = 2 seconds, the third
    // 8, and from the sixth on it stays at 64.
    retrySecondsLeft_ = static_cast<double>(1 << std::min(rewardedRetryAttempt, MaxRetryExponent));
    Debug::LogWarning("Rewarded video failed to load (" + error + "); retry in " +
                      std::to_string(static_cast<int>(retrySecondsLeft_)) + " s");
}

void AdvertManager::OnClosedOrFailed() {
    // This also runs when a video closes after its reward was granted, so the fail callback can
    // follow the success callback. It is kept afterwards, not cleared.
    if (_onRewardFailCallback) _onRewardFailCallback();
    LoadRewardedAd();
}

void AdvertManager::OnRewardReceived() {
    // A granted reward is spent: a later event of the same video cannot pay again.
    auto success = std::move(_onRewardSuccessCallback);
    // A moved-from std::function has no guaranteed state, hence the explicit reset. It comes
    // before the call, so a success callback that requests another video does not have its new
    // callback wiped.
    _onRewardSuccessCallback = nullptr;
    if (!success) return;
    ++rewardsPaid_;
    success();
}

bool AdvertManager::IsRewardedVideoAvailable() const {
    // During an ad pause a request is paid without a video, so the answer is yes even with no
    // service.
    if (AdsPaused()) return true;
    return service_ && serviceInitialized_ && service_->IsRewardedAdReady();
}

void AdvertManager::ShowRewardedAd(const std::string& placementId, std::function<void()> onSuccessCallback,
                                   std::function<void()> onFailCallback) {
    _onRewardSuccessCallback = std::move(onSuccessCallback);
    _onRewardFailCallback = std::move(onFailCallback);
    if (AdsPaused()) {
        // Paid on the next frame, as a watched video would be, without a video.
        pausedRewardDue_ = true;
        return;
    }
    if (service_ && serviceInitialized_ && service_->IsRewardedAdReady()) {
        service_->ShowRewardedAd(placementId);
        return;
    }
    if (_onRewardFailCallback) _onRewardFailCallback();
}

void AdvertManager::Update(float deltaSeconds) {
    // Consent must be settled, not necessarily given: Load passes the actual answer on to the
    // service.
    if (!InvokedInitialization && Online() && ConsentManager::Instance && ConsentManager::Instance->Initialized) Load();
    if (service_) service_->Update(deltaSeconds);
    if (retrySecondsLeft_ >= 0) {
        retrySecondsLeft_ -= deltaSeconds;
        if (retrySecondsLeft_ <= 0) {
            // Negative means no retry is waiting. It is reset before the load request, so a
            // failure reported from inside that call can set a new wait. With 0.5-second frames a
            // 2-second wait ends on the fourth update.
            retrySecondsLeft_ = -1;
            LoadRewardedAd();
        }
    }
    if (pausedRewardDue_) {
        // Cleared before paying, so a callback that requests another reward during the pause sets
        // it again for the next frame.
        pausedRewardDue_ = false;
        OnRewardReceived();
        if (_onRewardFailCallback) _onRewardFailCallback();
    }
}

bool AdvertManager::AdsPaused() {
    auto& prefs = NativeData::Instance();
    if (!prefs.HasKey(PrefKeys::PAUSE_AD_TIMESTAMP)) return false;
    const std::string text = prefs.GetKey<std::string>(PrefKeys::PAUSE_AD_TIMESTAMP, std::string());
    if (text.empty()) return false;
    const auto until = Engine::IsoTime::Parse(text);
    if (!until) {
        // Remembers the last unreadable text so that it is logged once, since screens may ask for
        // availability every frame.
        static std::string reported;
        if (reported != text) {
            reported = text;
            Engine::Log::Error("The stored ad pause '" + text + "' is unreadable; ads are not paused");
        }
        return false;
    }
    return Engine::Clock::Instance().UtcNow() < *until;
}

void AdvertManager::TrackAdRevenue(const AdInfo& adInfo) {
    const auto& settings = Engine::Settings::Instance();
    // The same impression goes out twice, once for attribution and once for analytics, each with
    // its own field names. Both send the revenue unconverted, labelled as USD.
    AnalyticsLog::Send("attribution", "ad_revenue",
                       {{"source", settings.Text("AdRevenueSource")},
                        {"revenue", adInfo.Revenue},
                        {"currency", "USD"},
                        {"network", adInfo.NetworkName},
                        {"ad_unit", adInfo.AdUnitIdentifier},
                        {"placement", adInfo.Placement}});
    AnalyticsLog::Send("analytics", "ad_impression",
                       {{"ad_platform", settings.Text("AdPlatformName")},
                        {"ad_source", adInfo.NetworkName},
                        {"ad_unit_name", adInfo.AdUnitIdentifier},
                        {"ad_format", adInfo.AdFormat},
                        {"value", adInfo.Revenue},
                        {"currency", "USD"}});
}
