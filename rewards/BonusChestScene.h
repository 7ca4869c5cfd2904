#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Vec2.h"
#include "rewards/ChestSceneButtons.h"
#include "shell/Transitionable.h"

namespace Engine {
class Button;
class Image;
}  // namespace Engine
class ChestWinnings;
class OpenableChest;

// What the two bonus chest screens (after a level of 75 stars or more)
// share: the level's gold chest in front with locked bonus chests beside it,
// a tap anywhere opening the chest in front, the watch-video button that
// unlocks bonus chests, and the next-level and home buttons that slide in
// once nothing is left to open. What the opened chests gave stays under the
// chest in front until the player leaves. The screens differ in how many
// bonus chests there are and how the chests move after each one has paid.
class BonusChestScene : public Transitionable {
public:
    static constexpr Engine::Vec2 FrontPosition{0, 300};
    static constexpr Engine::Vec2 RightPosition{200, 300};
    static constexpr Engine::Vec2 LeftPosition{-200, 300};
    static constexpr const char* VideoPlacement = "75BonusChest";

    // A tap anywhere: opens the chest in front (while one is left).
    void OnTap();
    // The watch-video button: without a network the no-network dialog;
    // otherwise input off and a rewarded video is asked for.
    void OnWatchButtonClick();
    // A chest of this screen has paid out.
    virtual void OnRewardComplete() = 0;
    // The video was watched to its reward: bonus chests unlock.
    virtual void OnRewardedVideoSuccess() = 0;
    // No video, or it was closed early: input back, nothing else changes.
    void OnRewardedVideoFail();
    virtual void OnNextLevelSuccess();
    void OnHomeOnClick();
    void UpdateBg();

    // Listens to the chests' payouts only while the screen is shown.
    void OnEnable() override;
    void OnDisable() override;
    ~BonusChestScene() override;

    int ActiveChest() const { return _activeChest; }

    Engine::Image* Background = nullptr;
    Engine::Node* TapLabel = nullptr;
    std::vector<OpenableChest*> Chests;
    Engine::Button* RewardedAd = nullptr;
    Engine::Button* NextLevelButton = nullptr;
    Engine::Button* HomeButton = nullptr;
    // The coins and gems paid by the chests opened on this visit, kept on
    // screen until the player leaves.
    ::ChestWinnings* Winnings = nullptr;

protected:
    // A screen of `chestCount` chests under the title `title`.
    BonusChestScene(std::string name, int chestCount, const std::string& title);

    // The common start of Load: chest 0 is the level's chest, in front and
    // bouncing; the others are locked bonus chests at the back, placed at
    // `bonusPositions`; buttons off screen; tap hint and video button shown.
    void LayOut(const std::vector<Engine::Vec2>& bonusPositions);
    // Moves chest `index` over 0.5 s; `onArrive` runs when it is there.
    void MoveChest(int index, Engine::Vec2 to, std::function<void()> onArrive = {});
    // The chest in front waits for its tap: bounce, tap hint, buttons away.
    void InviteTap(int index);
    // Nothing left to open here: the buttons slide in, the tap hint goes.
    void ShowLeaveButtons();
    // Stops what the screen runs before it is left (the multi screen's ticker).
    virtual void StopTicker() {}
    // How many chests a tap may still open: taps do nothing from this index on.
    int TapLimit() const { return static_cast<int>(Chests.size()); }
    // The chest in front has opened: a burst from its mouth, and the totals
    // of every chest paid so far on this visit.
    void ShowWinnings();

    ChestSceneButtons buttons_;
    Engine::Node* chestHolder_ = nullptr;
    int _activeChest = 0;

private:
    int rewardListener_ = 0;
    int openedListener_ = 0;
};
