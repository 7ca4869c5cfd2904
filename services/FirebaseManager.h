#pragma once
#include <memory>
#include <string>
#include <vector>

#include "foundation/presets/PresetDataBoolSO.h"
#include "foundation/presets/PresetDataFloatSO.h"
#include "foundation/presets/PresetDataSO.h"
#include "foundation/presets/PresetDataStrSO.h"

namespace Engine {
class Task;
}
class RemoteConfigService;

// Starts remote configuration and messaging once per run, fetches the
// configuration and writes it into the shared tuning records, which every
// screen reads at the moment of use, so a fetched value reaches them without
// a notification. It also hands the remote dialogs to CustomDialogManager.
// The start is tried from the start-up sequence and, for a run that started
// offline, from the per-frame check once the device is online and consent is
// settled; it is never tried twice in one run.
class FirebaseManager {
public:
    // Over the desktop configuration service.
    FirebaseManager();
    explicit FirebaseManager(std::unique_ptr<RemoteConfigService> service);
    ~FirebaseManager();
    static inline FirebaseManager* Instance = nullptr;

    bool Initialized = false;
    bool InvokedInitialization = false;

    PresetDataSO& PlayPreset;
    PresetDataSO& RerollCategoryPreset;
    PresetDataSO& PuzzleTimerPreset;
    PresetDataSO& FiftyFiftyPreset;
    PresetDataSO& RerollHintPreset;
    PresetDataSO& SolveItHintPreset;
    PresetDataSO& LockedCatPlayCostPreset;
    PresetDataSO& UnlockedCatPlayCostPreset;
    PresetDataSO& BonusChestSlider;
    std::vector<PresetDataSO*> BaseGemValuesPreset;
    std::vector<PresetDataSO*> BaseCoinValuesPreset;
    PresetDataSO& BonusChestCoin;
    PresetDataSO& BonusChestGem;
    PresetDataSO& FreebieGems;
    PresetDataSO& FreebieCoins;
    PresetDataSO& FreebieNoads;
    PresetDataSO& DailyBonusChestFeature;
    PresetDataSO& BingoDayTimer;
    PresetDataSO& ResetCatCost;
    PresetDataStrSO& RerollBingoCostType;
    PresetDataSO& RerollBingoCost;
    PresetDataFloatSO& QuizOptionsDelay;
    PresetDataBoolSO& FalconAdsActive;

    // The start-up: when online and not tried yet, the service is started
    // and, when it is available, the configuration fetched.
    Engine::Task Load();
    // The service's dependency check and the messaging hook-up.
    Engine::Task Initialize();
    // Fetches; when the fetch succeeded, activates and then applies the
    // values on the main loop. Ends once the fetch's status is known.
    Engine::Task FetchRemoteConfig();
    void OnTokenReceived(const void* sender, const std::string& token);
    void OnMessageReceived(const void* sender, const std::string& message);

    // Called once a frame: starts Load when online, consent is settled and
    // the start has not been tried in this run.
    void FrameCheck();
    // Whether the configuration can be fetched now.
    bool HasInternet() const;

    RemoteConfigService& Service() { return *service_; }

private:
    // Applies the activated configuration: the tuning keys in order, then the dialogs.
    void ApplyActivated();

    std::unique_ptr<RemoteConfigService> service_;
};
