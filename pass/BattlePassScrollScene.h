#pragma once
#include <array>
#include <functional>
#include <memory>

#include "engine/core/Vec2.h"
#include "pass/PassRewards.h"
#include "shell/Transitionable.h"

namespace Engine {
class Button;
class Image;
class Tween;
struct PointerEvent;
}  // namespace Engine
class BattleRewardCard;
class PassTrackView;
class UnlockedRewardDialog;

// The season pass track: a horizontal strip of 30 reward cards, one per rank,
// with a progress bar running between them. It opens scrolled to the first
// claimable card (else to the rank in progress); a drag moves the strip and a
// swipe of a fifth of the view or more moves one card. Tapping a claimable
// card opens the unlocked-reward dialog, which pays the rank at once.
// Opened from the badge, the track stays until closed and then slides back
// to that screen; opened by the rank check after a level, it goes on with
// the check's continuation once nothing is left to claim, or when closed.
class BattlePassScrollScene : public Transitionable {
public:
    static constexpr int CardCount = PassRewards::RankCount;
    static constexpr float CardStep = 350;
    static constexpr float SwipeShare = 0.2f;
    static constexpr float GoToSeconds = 0.1f;

    BattlePassScrollScene();
    ~BattlePassScrollScene() override;

    // Reads the 30 rank rewards and builds the cards (once, at start-up).
    void Init();
    // Builds the cards (the first time) and fills them from the rewards read.
    void SetupCards();
    // Prepares the track as its slide in starts.
    void Load(Transitionable* from, std::function<void()> callback);
    // The emblem overlay of the rank in progress, then the strip to show it.
    void UpdateProgress();
    // Each card's look from its rank's state; the strip to the first claimable.
    void UpdateStatus();
    // Slides the strip so card `index` (clamped to 0..29) is in view.
    void GoToIndex(int index);
    void OnDrag(const Engine::PointerEvent& event);
    void OnEndDrag(const Engine::PointerEvent& event);
    // Opens the unlocked-reward dialog for card `index`.
    void ClaimReward(int index);
    // The dialog has finished (or the close forces it): stays while a card
    // is claimable, otherwise goes on with the continuation.
    void RewardUnlocked(bool forceClose);
    // The back control.
    void Close();
    void Hide() override;

    PassRewards& Rewards() { return rewards_; }
    int CurrentIndex() const { return _index; }
    int SelectedIndex() const { return _selectedIndex; }
    BattleRewardCard* Card(int index) const;
    // The strip's x it rests at (where GoToIndex sends it).
    float RestingX() const { return _panelLocation.x; }
    float CardX(int index) const;

    Engine::Node* Content = nullptr;
    PassTrackView* View = nullptr;
    Engine::Button* CloseButton = nullptr;
    UnlockedRewardDialog* URDialog = nullptr;
    Engine::Node* UnlockedButton = nullptr;
    Engine::Image* ProgressFill = nullptr;

private:
    void Subscribe();
    void Unsubscribe();
    void UpdateProgressBar(int index, float ratio);

    PassRewards rewards_;
    Transitionable* _fromScene = nullptr;
    std::array<BattleRewardCard*, CardCount> _cardArray{};
    Engine::Vec2 _panelLocation{0, 0};
    float _leftX = 0;
    float gap_ = 0;
    int _index = 0;
    int _selectedIndex = -1;
    std::function<void()> _callback;
    bool built_ = false;
    int clickSubscription_ = 0;
    int completeSubscription_ = 0;
    std::shared_ptr<Engine::Tween> goTo_;
};
