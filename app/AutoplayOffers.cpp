/*
 * Takes the offers and notes beforehand what each one should pay, so that Check can compare once
 * it is over. For free gems, Act sets the pending amount before tapping, PlayVideo ties it to the
 * video that comes up, and Check settles it when the panel stops playing. The daily chest goes the
 * same way from PlayDailyBonus to Check. Check must run between two videos, because it alone
 * clears the mark that one is up; otherwise the second would be taken for the first.
 */
#include "app/AutoplayOffers.h"

#include <cmath>

#include "engine/app/App.h"
#include "engine/scene/Button.h"
#include "engine/time/Random.h"
#include "foundation/presets/Presets.h"
#include "foundation/save/StorageManager.h"
#include "offers/AdvertManager.h"
#include "offers/CoinPackAdButton.h"
#include "offers/FreeDailyButton.h"
#include "offers/FreeGemDialog.h"
#include "offers/HouseAdPanel.h"
#include "offers/PurchaseCompleteDialog.h"
#include "offers/StoreDialog.h"
#include "economy/TopBarPanel.h"
#include "play/LevelCompleteScene.h"
#include "play/StageCompleteScene.h"
#include "rewards/DailyBonusScene.h"
#include "shell/GameManager.h"
#include "shell/SceneManager.h"

namespace {
bool Chance(int percent) { return Engine::Random::Instance().Range(0, 100) < percent; }

// Looked up afresh on each call. The answer is null before there is a root, or when the node is
// missing or of another type, so callers test it.
HouseAdPanel* Panel() {
    const auto& root = Engine::App::Instance().Root();
    return root ? dynamic_cast<HouseAdPanel*>(root->Find("AdvertLayer/HouseAdPanel")) : nullptr;
}

// A grade outside the preset's values counts as 0: with three values, grade 3 gives 0. The chest
// is then expected to hold nothing of that kind.
int Grade(const char* preset, int grade) {
    const auto values = Presets::IntArray(preset);
    return grade >= 0 && grade < static_cast<int>(values.size()) ? values[grade]->Value : 0;
}
}  // namespace

AutoplayOffers::AutoplayOffers(GameManager& game, Tap tap) : game_(game), tap_(std::move(tap)) {}

std::optional<std::string> AutoplayOffers::Check() {
    const GameData& record = game_.StorageManager->GameData;
    HouseAdPanel* panel = Panel();
    if (videoUp_ && panel && !panel->Playing()) {
        videoUp_ = false;
        // RewardsPaid is a running count, so the difference to the count at the video's start is
        // what this video paid.
        const int paid = AdvertManager::Instance ? AdvertManager::Instance->RewardsPaid() - paidBefore_ : 0;
        const int gems = record.Gem - gemsBefore_;
        // The number of payments is judged first, and gems only when an amount was expected. With
        // 20 expected, a watched video must raise the gems by 20 and a skipped one by 0.
        if (watching_ && paid != 1) broken_ = "a watched video paid " + std::to_string(paid) + " times";
        else if (!watching_ && paid != 0) broken_ = "a skipped video paid " + std::to_string(paid) + " times";
        else if (expectedGems_ > 0 && gems != (watching_ ? expectedGems_ : 0))
            broken_ = std::string("a ") + (watching_ ? "watched" : "skipped") + " free-gems video changed the gems by " +
                      std::to_string(gems);
        expectedGems_ = 0;
    }
    // -1 stands for no chest under check, since 0 is a valid content. The comparison waits until
    // the done button is active.
    if (chestCoins_ >= 0 && game_.SceneManager->DailyBonusScene->DoneButton->ActiveSelf()) {
        if (record.Coin - chestCoinsBefore_ != chestCoins_ || record.Gem - chestGemsBefore_ != chestGems_)
            broken_ = "the daily chest holding " + std::to_string(chestCoins_) + " coins and " +
                      std::to_string(chestGems_) + " gems changed the balances by " +
                      std::to_string(record.Coin - chestCoinsBefore_) + " coins and " +
                      std::to_string(record.Gem - chestGemsBefore_) + " gems";
        chestCoins_ = chestGems_ = -1;
    }
    auto broken = std::move(broken_);
    // Moving from an optional leaves it engaged, so without this reset the same broken rule would
    // be reported again on the next call.
    broken_.reset();
    return broken;
}

bool AutoplayOffers::PlayVideo() {
    HouseAdPanel* panel = Panel();
    if (!panel || !panel->Playing()) return false;
    // The choice to watch and the starting figures are taken once per video. Later frames keep
    // them, or a watched video could turn into a skipped one halfway.
    if (!videoUp_) {
        videoUp_ = true;
        watching_ = Chance(75);
        paidBefore_ = AdvertManager::Instance ? AdvertManager::Instance->RewardsPaid() : 0;
        gemsBefore_ = game_.StorageManager->GameData.Gem;
        // The pending amount is handed over and cleared, so a later video from another offer is
        // not expected to pay gems.
        expectedGems_ = pendingGems_;
        pendingGems_ = 0;
        if (watching_) ++watched_;
        else ++skipped_;
    }
    // True even when the tap is refused: while a video is up the frame counts as used, and nothing
    // behind it is tapped.
    if (!watching_) return tap_(*panel->SkipButton) || true;
    if (panel->CloseButton->ActiveSelf()) tap_(*panel->CloseButton);
    return true;
}

bool AutoplayOffers::Act() {
    if (PlayVideo()) return true;
    StoreDialog* store = game_.StoreDialog;
    if (store && store->Shown()) {
        // The purchase message is dealt with before the store's rows, and the frame counts as used
        // even if its button cannot be tapped.
        if (store->PurchaseComplete->ActiveSelf()) {
            if (Engine::Node* ok = store->PurchaseComplete->Find("Content/OkButton")) tap_(*ok);
            return true;
        }
        // The free daily row comes first, then the coin pack on half of the draws. When neither is
        // tapped the store is closed in the same call.
        if (store->FreeDaily->interactable && tap_(*store->FreeDaily)) return true;
        if (store->CoinPack->ActiveSelf() && Chance(50) && tap_(*store->CoinPack)) return true;
        tap_(*game_.TopBarPanel->CloseButton);
        return true;
    }
    FreeGemDialog* freeGems = game_.FreeGemDialog;
    if (freeGems && freeGems->ActiveSelf() && freeGems->WatchButton->interactable) {
        // Set before the tap, so the amount is in place however soon the video starts. A refused
        // tap takes it back, or the next unrelated video would be held to it.
        pendingGems_ = FreeGemDialog::Gems;
        if (tap_(*freeGems->WatchButton)) return true;
        pendingGems_ = 0;
    }
    return false;
}

bool AutoplayOffers::MaybeTakeFreeGems() {
    StageCompleteScene& scene = *game_.SceneManager->StageCompleteScene;
    Engine::Button& button = *scene.FreeGemsButton;
    // The button is tapped only within 1 unit of its shown position, so not while it is still
    // sliding.
    if (scene.Leaving() || std::abs(button.anchoredPosition.x - StageCompleteScene::FreeGemsShownX) > 1) return false;
    if (!AdvertManager::Instance || !AdvertManager::Instance->IsRewardedVideoAvailable() || !Chance(8)) return false;
    return tap_(button);
}

bool AutoplayOffers::MaybeWatchLevelVideo() {
    LevelCompleteScene& scene = *game_.SceneManager->LevelCompleteScene;
    Engine::Button& watch = *scene.WatchVideoButton;
    if (!watch.ActiveInHierarchy() || !watch.interactable || !Chance(30)) return false;
    return tap_(watch);
}

bool AutoplayOffers::MaybeOpenStore() {
    if (!game_.HasInternet() || !Chance(3)) return false;
    return tap_(*game_.TopBarPanel->CoinStoreButton);
}

bool AutoplayOffers::PlayDailyBonus() {
    DailyBonusScene& scene = *game_.SceneManager->DailyBonusScene;
    if (scene.Chest1->interactable) {
        const GameData& record = game_.StorageManager->GameData;
        chestCoinsBefore_ = record.Coin;
        chestGemsBefore_ = record.Gem;
        // Setting these to 0 or more arms the chest comparison in Check, so they are put back to
        // -1 when the tap is refused.
        chestCoins_ = Grade("BaseCoinValuesPreset", scene.ChestIndex());
        chestGems_ = Grade("BaseGemValuesPreset", scene.ChestIndex());
        if (tap_(*scene.Chest1)) return true;
        chestCoins_ = chestGems_ = -1;
        return false;
    }
    // Answers false while the chest is spent but the done button is not yet active, so the caller
    // knows that nothing was tapped.
    return scene.DoneButton->ActiveSelf() && tap_(*scene.DoneButton);
}
