/*
 * Runs the flow shared by the bonus chest screens. LayOut resets the chests for a visit, and a tap
 * then goes to the chest at _activeChest. The chests answer through class-wide notifications,
 * heard between OnEnable and OnDisable: an opening leads to ShowWinnings, a payout to the derived
 * screen's OnRewardComplete. Derived screens advance _activeChest and use MoveChest, InviteTap and
 * ShowLeaveButtons to stage what follows. The video button is a separate path that ends in the
 * success or the fail handler.
 */
#include "rewards/BonusChestScene.h"

#include "engine/core/Log.h"
#include "engine/scene/Button.h"
#include "engine/scene/Image.h"
#include "engine/scene/NodeTweens.h"
#include "engine/scene/Text.h"
#include "engine/tween/Tween.h"
#include "offers/AdvertManager.h"
#include "play/NodeAnimations.h"
#include "play/SceneBackground.h"
#include "play/StageManager.h"
#include "rewards/ChestTitle.h"
#include "rewards/ChestWinnings.h"
#include "rewards/OpenableChest.h"
#include "shell/GameManager.h"
#include "shell/NoNetworkDialog.h"
#include "shell/Style.h"
#include "shell/Widgets.h"

namespace {
// The chests' row: chest positions are given relative to this holder, which
// puts the front chest at the screen's chest height.
constexpr float HolderY = -170;
constexpr float TapLabelY = -300;
constexpr float WatchY = -560;
// What was won sits between the chest in front and the tap hint, a little
// smaller than on the claim screen to fit there; the burst starts at the
// chest's mouth.
constexpr float WinningsY = -158;
constexpr float WinningsScale = 0.7f;
constexpr float MouthAboveCentre = 60;

GameManager& Game() { return *GameManager::Instance(); }
}  // namespace

BonusChestScene::BonusChestScene(std::string name, int chestCount, const std::string& title)
    : Transitionable(std::move(name)) {
    Background = AddBackground(SceneBackground::MainBackground);
    // The whole screen is the tap target for the chest in front.
    auto tapArea = AddNew<Engine::Button>("TapArea");
    tapArea->StretchToParent();
    // The button has no picture and does not shrink when pressed; it only catches taps.
    tapArea->hideWithoutSprite = true;
    tapArea->pressedScale = 1;
    tapArea->AddListener([this] { OnTap(); });

    ChestTitle::Add(*this, title);

    auto holder = AddNew<Engine::Node>("Chests");
    holder->anchoredPosition = {0, HolderY};
    holder->sizeDelta = {1080, 900};
    chestHolder_ = holder.get();
    // Index 0 becomes the level's chest and the rest bonus chests. LayOut uses Chests[0]
    // unchecked, so chestCount must be at least 1.
    for (int i = 0; i < chestCount; ++i)
        Chests.push_back(holder->AddNew<OpenableChest>(std::to_string(i)).get());

    auto winnings = AddNew<::ChestWinnings>();
    winnings->anchoredPosition = {0, WinningsY};
    winnings->scale = {WinningsScale, WinningsScale};
    Winnings = winnings.get();

    auto tap = Widgets::Label(*this, "TapLabel", "Tap to open", {0, TapLabelY}, {900, 100}, Style::HeadingSize, true);
    tap->shadowColor = Style::TextShadow;
    TapLabel = tap.get();

    auto watch = Widgets::LabelButton(*this, "RewardedAd", "Unlock Bonus", {0, WatchY}, {560, 160},
                                      "Textures/UI/button_secondary", [this] { OnWatchButtonClick(); });
    if (auto* label = Widgets::ButtonLabel(*watch)) label->StretchToParent(140, 12, 28, 18);
    Widgets::Picture(*watch, "Video", "Textures/UI/video", {-190, 6}, {104, 104});
    RewardedAd = watch.get();

    // OnNextLevelSuccess is virtual, so a press reaches a derived screen's override. The button
    // pointers are read only after Create.
    buttons_.Create(*this, [this] { OnNextLevelSuccess(); }, [this] { OnHomeOnClick(); });
    NextLevelButton = buttons_.NextLevelButton;
    HomeButton = buttons_.HomeButton;
}

BonusChestScene::~BonusChestScene() {
    // The notification is class-wide: a screen that goes must not stay on it.
    if (rewardListener_) OpenableChest::OnRewardComplete.Remove(rewardListener_);
    // OnDisable zeroes both ids, so the removals here matter only for a screen destroyed while
    // still listening.
    if (openedListener_) OpenableChest::OnChestOpened.Remove(openedListener_);
}

void BonusChestScene::OnEnable() {
    // An id of 0 means not listening. The check keeps a second OnEnable from adding the handler
    // twice, which would handle each payout twice.
    if (!rewardListener_) rewardListener_ = OpenableChest::OnRewardComplete.Add([this] { OnRewardComplete(); });
    if (!openedListener_) openedListener_ = OpenableChest::OnChestOpened.Add([this] { ShowWinnings(); });
}

void BonusChestScene::OnDisable() {
    if (rewardListener_) OpenableChest::OnRewardComplete.Remove(rewardListener_);
    // Back to 0 so that the next OnEnable subscribes again.
    rewardListener_ = 0;
    if (openedListener_) OpenableChest::OnChestOpened.Remove(openedListener_);
    openedListener_ = 0;
    StopTicker();
}

void BonusChestScene::LayOut(const std::vector<Engine::Vec2>& bonusPositions) {
    _activeChest = 0;
    // Animations are stopped before the positions are set, so that a move left from an earlier
    // visit does not carry a chest away from its new place.
    for (OpenableChest* chest : Chests) NodeAnimations::Stop(*chest);
    OpenableChest& levelChest = *Chests[0];
    levelChest.anchoredPosition = FrontPosition;
    // The grade comes from the running level's stars, so this has to run before those scores are
    // reset for the next level.
    levelChest.LoadNormal(Game().StageManager->TotalScore());
    levelChest.Locked(false);
    for (size_t i = 1; i < Chests.size(); ++i) {
        OpenableChest& bonus = *Chests[i];
        // Chest 1 takes bonusPositions[0], chest 2 takes bonusPositions[1], and so on; a chest
        // without an entry falls back to RightPosition.
        bonus.anchoredPosition = i - 1 < bonusPositions.size() ? bonusPositions[i - 1] : RightPosition;
        bonus.LoadBonus();
        bonus.Locked(true);
        bonus.GoToBack(false);
    }
    levelChest.GoToFront(false);
    levelChest.ShowClickInvitingAnim();
    buttons_.PlaceOffScreen();
    TapLabel->SetActive(true);
    RewardedAd->SetActive(true);
    Winnings->Clear();
    UpdateBg();
}

void BonusChestScene::ShowWinnings() {
    // The notification does not say which chest opened, so _activeChest must still point at it
    // here. An index past the last chest is ignored.
    if (_activeChest < 0 || _activeChest >= static_cast<int>(Chests.size())) return;
    const OpenableChest& opened = *Chests[_activeChest];
    // Chest positions are relative to the holder, so its offset is added: for the front chest,
    // -170 + 300 + 60 puts the burst at height 190.
    Winnings->Burst(chestHolder_->anchoredPosition + opened.anchoredPosition + Engine::Vec2{0, MouthAboveCentre});
    // Every chest that has paid on this visit, the one just opened included
    // (each was paid and saved at its tap).
    int coins = 0, gems = 0;
    // The totals are summed afresh each time instead of being added to a running count, so a
    // repeated call cannot count a chest twice.
    for (const OpenableChest* chest : Chests)
        if (chest->Rewarded()) {
            coins += chest->CoinRewardValue();
            gems += chest->GemRewardValue();
        }
    Winnings->Show(coins, gems);
}

void BonusChestScene::MoveChest(int index, Engine::Vec2 to, std::function<void()> onArrive) {
    auto move = Engine::NodeTweens::Move(*Chests[index], to, OpenableChest::MoveSeconds);
    if (onArrive) move->OnComplete(std::move(onArrive));
}

// Only changes what is shown; the caller has to set _activeChest to the same index, or the tap
// goes to another chest.
void BonusChestScene::InviteTap(int index) {
    Chests[index]->ShowClickInvitingAnim();
    TapLabel->SetActive(true);
    buttons_.PlaceOffScreen();
}

void BonusChestScene::ShowLeaveButtons() {
    buttons_.SlideIn();
    TapLabel->SetActive(false);
}

void BonusChestScene::OnTap() {
    // With three chests, indexes 0 to 2 take taps and 3 means none is left. Locking is not checked
    // here: OnClick is called either way.
    if (_activeChest < 0 || _activeChest >= TapLimit()) return;
    Chests[_activeChest]->OnClick();
}

void BonusChestScene::OnWatchButtonClick() {
    GameManager& game = Game();
    // Checked before input is blocked, so the player can still answer the dialog.
    if (!game.HasInternet()) {
        if (game.NoNetworkDialog) game.NoNetworkDialog->Show();
        return;
    }
    // Input stays blocked while the video is requested and shown. In this class only
    // OnRewardedVideoFail gives it back, so each early exit below this point has to go through it.
    game.BlockInput();
    StopTicker();
    if (!AdvertManager::Instance) {
        Engine::Log::Error("No rewarded-video service; the bonus chests stay locked");
        OnRewardedVideoFail();
        return;
    }
    AdvertManager::Instance->ShowRewardedAd(
        VideoPlacement, [this] { OnRewardedVideoSuccess(); }, [this] { OnRewardedVideoFail(); });
}

void BonusChestScene::OnRewardedVideoFail() { Game().ReleaseInput(); }

void BonusChestScene::OnNextLevelSuccess() {
    // The ticker is stopped first, so it does not go on moving chests while the next level is
    // being opened.
    StopTicker();
    Game().OnNextLevel();
}

void BonusChestScene::OnHomeOnClick() { Game().ShowHome(false); }

void BonusChestScene::UpdateBg() { SceneBackground::Apply(*Background, false); }
