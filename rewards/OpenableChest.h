#pragma once
#include <memory>
#include <vector>

#include "economy/Opacity.h"
#include "engine/scene/Node.h"
#include "play/HandlerList.h"

namespace Engine {
class Tween;
}
class AnimatedChest;
struct PresetDataSO;

// One tappable chest of the bonus chest screens: a grade chest for a
// level's stars or a bonus chest, in front (bouncing, waiting for a tap) or
// behind the others, locked until the screen unlocks it. Opening it pays its
// coins and gems into the player record and saves at once, then plays the
// opening, lets the amounts rise and fly to the top bar, and after a second
// raises OnRewardComplete. Input is off for the whole opening.
class OpenableChest : public Engine::Node {
public:
    // The picture on screen: the 420-unit frames at 1.6 ×.
    static constexpr float PictureSize = 672;
    static constexpr float FrameDelay = 0.02f;
    static constexpr float BackScale = 0.75f;
    static constexpr float MoveSeconds = 0.5f;
    static constexpr float BounceDepth = 25;
    static constexpr float BounceSeconds = 1.7f;
    static constexpr float FinalWaitSeconds = 1.0f;

    // Raised each time any chest has finished paying out.
    static HandlerList OnRewardComplete;
    // Raised each time any chest's opening frames have shown (its amounts
    // start rising), so the screen can show what it won.
    static HandlerList OnChestOpened;

    explicit OpenableChest(std::string name = "OpenableChest");

    // A grade chest for a level of `totalScore` stars.
    void LoadNormal(int totalScore);
    // A bonus chest (silver pictures, its own contents).
    void LoadBonus();
    // When not locked: the chest becomes the active one and bounces until stopped.
    void ShowClickInvitingAnim();
    // Fades and scales the chest to full and draws it over its siblings.
    void GoToFront(bool anim);
    // Makes the chest inactive, faded and smaller.
    void GoToBack(bool anim);
    // Opens the chest if it is active, unlocked and not yet paid.
    void OnClick();

    bool Locked() const { return _locked; }
    // Locks or unlocks; a locked chest wears a padlock.
    void Locked(bool locked);
    // True once the contents are paid (paid when the opening starts).
    bool Rewarded() const { return _rewarded; }
    bool Active() const { return _active; }
    int ChestIndex() const { return _chestIndex; }
    int CoinRewardValue() const { return _coinRewardValue; }
    int GemRewardValue() const { return _gemRewardValue; }

    ::AnimatedChest* AnimatedChest = nullptr;
    Engine::Node* CoinUI = nullptr;
    Engine::Node* GemUI = nullptr;
    Engine::Node* LockMark = nullptr;
    ::Opacity Opacity;

private:
    void Load(int grade, int coins, int gems);
    void StopBounce();
    // Adds the contents to the record and saves; false when the save failed.
    bool Pay();
    // The amounts rise; each flies to its top-bar field; then the last wait.
    void ShowAmounts();
    void FinishReward();

    int _chestIndex = 0;
    int _coinRewardValue = 0;
    int _gemRewardValue = 0;
    bool _locked = false;
    bool _rewarded = false;
    bool _active = false;
    std::shared_ptr<Engine::Tween> bounce_;
    std::vector<std::shared_ptr<Engine::Tween>> frontBack_;
};
