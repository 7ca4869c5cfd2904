/*
 * Runs the remote configuration start as a chain of coroutines: Load awaits Initialize, which
 * checks the service and hooks up messaging, then FetchRemoteConfig, whose activation callback
 * ends in ApplyActivated. Load can be run directly or started by FrameCheck, and the shared
 * InvokedInitialization flag lets only the first online attempt through. Initialized records that
 * the service was available; it gates both the fetch and the unsubscribing in the destructor.
 */
#include "services/FirebaseManager.h"

#include "engine/system/Reachability.h"
#include "engine/task/Scheduler.h"
#include "engine/task/Task.h"
#include "engine/task/WaitFrames.h"
#include "foundation/log/Debug.h"
#include "foundation/presets/Presets.h"
#include "foundation/session/Constants.h"
#include "offers/CustomDialogManager.h"
#include "services/ConsentManager.h"
#include "services/DesktopRemoteConfig.h"
#include "services/RemoteConfigApplier.h"
#include "services/RemoteConfigService.h"
#include "shell/GameManager.h"

FirebaseManager::FirebaseManager() : FirebaseManager(std::make_unique<DesktopRemoteConfig>()) {}

FirebaseManager::FirebaseManager(std::unique_ptr<RemoteConfigService> service)
    : PlayPreset(Presets::Int("PlayPreset")),
      RerollCategoryPreset(Presets::Int("RerollCategoryPreset")),
      PuzzleTimerPreset(Presets::Int("PuzzleTimerPreset")),
      FiftyFiftyPreset(Presets::Int("FiftyFiftyPreset")),
      RerollHintPreset(Presets::Int("RerollHintPreset")),
      SolveItHintPreset(Presets::Int("SolveItHintPreset")),
      LockedCatPlayCostPreset(Presets::Int("LockedCatPlayCostPreset")),
      UnlockedCatPlayCostPreset(Presets::Int("UnlockedCatPlayCostPreset")),
      BonusChestSlider(Presets::Int("BonusChestSlider")),
      BaseGemValuesPreset(Presets::IntArray("BaseGemValuesPreset")),
      BaseCoinValuesPreset(Presets::IntArray("BaseCoinValuesPreset")),
      BonusChestCoin(Presets::Int("BonusChestCoin")),
      BonusChestGem(Presets::Int("BonusChestGem")),
      FreebieGems(Presets::Int("FreebieGems")),
      FreebieCoins(Presets::Int("FreebieCoins")),
      FreebieNoads(Presets::Int("FreebieNoads")),
      DailyBonusChestFeature(Presets::Int("DailyBonusChestFeature")),
      BingoDayTimer(Presets::Int("BingoDayTimer")),
      ResetCatCost(Presets::Int("ResetCatCost")),
      RerollBingoCostType(Presets::Str("RerollBingoCostType")),
      RerollBingoCost(Presets::Int("RerollBingoCost")),
      QuizOptionsDelay(Presets::Float("QuizOptionsDelay")),
      FalconAdsActive(Presets::Bool("FalconAdsActive")),
      service_(std::move(service)) {
    if (!Instance) Instance = this;
}

FirebaseManager::~FirebaseManager() {
    // The handlers capture this, so they have to be dropped before the object goes. They exist
    // only when Initialize got past the dependency check.
    if (Initialized) service_->SubscribeMessaging(nullptr, nullptr);
    if (Instance == this) Instance = nullptr;
}

bool FirebaseManager::HasInternet() const {
    // Tested first, so that forced offline mode holds for a local source as well.
    if (Engine::Reachability::ForcedOffline()) return false;
    // A configuration on this machine (a file, the loopback address) needs no network.
    if (service_->IsLocalSource()) return true;
    auto* game = GameManager::Instance();
    return game ? game->HasInternet() : Engine::Reachability::HasNetwork();
}

void FirebaseManager::FrameCheck() {
    // While consent is unsettled nothing is marked as tried, so a later frame can still make the
    // start.
    if (InvokedInitialization || !ConsentManager::Instance || !ConsentManager::Instance->Initialized) return;
    if (!HasInternet()) return;
    Engine::Scheduler::Instance().Start(Load());
}

Engine::Task FirebaseManager::Load() {
    if (HasInternet() && !InvokedInitialization) {
        // Set before the first wait, so a FrameCheck during the waits does not start a second
        // attempt. A failed check or fetch leaves it set, which is why neither is retried.
        InvokedInitialization = true;
        co_await Initialize();
        if (Initialized) co_await FetchRemoteConfig();
    }
    co_await Engine::NextFrame();
}

Engine::Task FirebaseManager::Initialize() {
    std::string status;
    co_await service_->CheckDependencies(status);
    // Any other text is the reason for the refusal. Leaving here keeps Initialized false, so Load
    // skips the fetch.
    if (status != "Available") {
        Debug::LogError("Could not resolve all Firebase dependencies: " + status);
        co_return;
    }
    Initialized = true;
    service_->SubscribeMessaging([this](const std::string& token) { OnTokenReceived(service_.get(), token); },
                                 [this](const std::string& message) { OnMessageReceived(service_.get(), message); });
}

Engine::Task FirebaseManager::FetchRemoteConfig() {
    co_await service_->Fetch();
    // Pending is treated like a failure: without Success nothing is activated and the tuning
    // records keep their values.
    if (service_->LastFetchStatus() != RemoteConfigService::FetchStatus::Success) {
        Debug::LogWarning(std::string("Remote configuration not applied: the fetch ") +
                          (service_->LastFetchStatus() == RemoteConfigService::FetchStatus::Pending ? "is pending"
                                                                                                    : "failed"));
        co_return;
    }
    // The values are applied in the callback because GetValue reads only activated ones. This
    // coroutine does not wait for the callback.
    service_->Activate([this] { ApplyActivated(); });
}

void FirebaseManager::ApplyActivated() {
    const auto result = RemoteConfigApplier::Apply(
        [this](const std::string& key) { return service_->GetValue(key); },
        [](const std::string& json) {
            // Without a CustomDialogManager the dialog is dropped, yet the applying still counts
            // as complete.
            if (CustomDialogManager::Instance) CustomDialogManager::Instance->Add(json);
        });
    // The other case needs no message here, since Apply has already logged the key at fault.
    if (result.complete) Debug::Log("Remote configuration applied");
}

void FirebaseManager::OnTokenReceived(const void*, const std::string& token) { Constants::TestToken = token; }

void FirebaseManager::OnMessageReceived(const void*, const std::string&) {}
