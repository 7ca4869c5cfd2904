/*
 * Binds the game's tuning records once at construction and makes a single initialisation attempt.
 * Load leaves Initialized false and doesn't touch the records, so they keep the values the presets
 * hold.
 */
#include "services/FirebaseManager.h"

#include "engine/task/Task.h"
#include "engine/task/WaitFrames.h"
#include "engine/task/WaitSeconds.h"
#include "foundation/log/Debug.h"
#include "foundation/presets/Presets.h"
#include "shell/GameManager.h"

// Reference members must be bound here and can't be pointed at another record later. The lookup
// call, such as Int or Str, must match the member's type.
FirebaseManager::FirebaseManager()
    : PlayPreset(Presets::Int("PlayPreset")),
      RerollCategoryPreset(Presets::Int("RerollCategoryPreset")),
      PuzzleTimerPreset(Presets::Int("PuzzleTimerPreset")),
      FiftyFiftyPreset(Presets::Int("FiftyFiftyPreset")),
      RerollHintPreset(Presets::Int("RerollHintPreset")),
      SolveItHintPreset(Presets::Int("SolveItHintPreset")),
      LockedCatPlayCostPreset(Presets::Int("LockedCatPlayCostPreset")),
      UnlockedCatPlayCostPreset(Presets::Int("UnlockedCatPlayCostPreset")),
      BonusChestSlider(Presets::Int("BonusChestSlider")),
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
      FalconAdsActive(Presets::Bool("FalconAdsActive")) {
    if (!Instance) Instance = this;
}

FirebaseManager::~FirebaseManager() {
    if (Instance == this) Instance = nullptr;
}

Engine::Task FirebaseManager::Load() {
    // The flag is set only with a network present, so an offline call leaves the attempt open for
    // a later Load, while a second online call skips it.
    if (GameManager::Instance()->HasInternet() && !InvokedInitialization) {
        InvokedInitialization = true;
        // No configuration service is connected on this platform yet, so the
        // dependency check does not report it available.
        Debug::LogWarning("Could not resolve all Firebase dependencies: Unavailable");
    }
    // Reached with or without the attempt, so Load waits for the next frame either way.
    co_await Engine::NextFrame();
}
