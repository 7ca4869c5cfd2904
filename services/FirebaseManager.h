#pragma once
#include "foundation/presets/PresetDataBoolSO.h"
#include "foundation/presets/PresetDataFloatSO.h"
#include "foundation/presets/PresetDataSO.h"
#include "foundation/presets/PresetDataStrSO.h"

namespace Engine {
class Task;
}

// Starts remote configuration and analytics, and holds the shared tuning
// records that a fetched configuration overwrites. Every screen reads these
// same records, so a fetched value reaches them without a notification.
class FirebaseManager {
public:
    FirebaseManager();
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

    // The start-up: with a network and a configuration source, the service
    // is initialised and the configuration fetched.
    Engine::Task Load();
};
