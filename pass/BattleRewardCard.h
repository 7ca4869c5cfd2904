#pragma once
#include <memory>

#include "economy/Opacity.h"
#include "engine/scene/Button.h"
#include "pass/PassEvent.h"

namespace Engine {
class Image;
class Text;
class Tween;
}  // namespace Engine
struct PassRewardDataSO;

// One rank's card on the pass track: the rank's emblem with its number on a
// star, the free reward (a category, gems, coins or the hard mode) and up
// to two chests. It has three looks: locked (greyed, padlocks, the emblem
// shaded by how much of the rank is still to play), claimable (bright,
// pulsing, a dot and a tap-here hint) and claimed (a tick). A tap on a
// claimable card raises OnClick with the card's index.
class BattleRewardCard : public Engine::Button {
public:
    static constexpr float Width = 350;
    static constexpr float Height = 640;
    static constexpr float PulseSeconds = 1.0f;
    static constexpr float PulseStrength = 0.05f;
    static inline constexpr Engine::Color LockedGrey{180 / 255.0f, 180 / 255.0f, 180 / 255.0f, 1};

    // Raised with the card index when a claimable card is tapped.
    static PassEvent<int> OnClick;

    BattleRewardCard();

    // Fills the card `index` (rank index + 1) from its asset.
    void Setup(int index, const PassRewardDataSO& asset);
    void SetAsLocked();
    void SetAsClaimable();
    void SetAsCompleted();
    // Shades the part of the emblem not yet earned: `percentage` 0..100 earned.
    void SetOverlayPercentage(float percentage);
    // The card's tap: claims it when it is claimable.
    void Claim();

    bool Active() const { return _active; }
    int Index() const { return _index; }
    bool Pulsing() const;

    Engine::Text* StarValue = nullptr;
    Engine::Image* Icon = nullptr;
    Engine::Image* OverlayIcon = nullptr;
    Engine::Image* IconLock = nullptr;
    Engine::Image* Chest1 = nullptr;
    Engine::Image* Chest2 = nullptr;
    Engine::Image* Chest1Lock = nullptr;
    Engine::Image* Chest2Lock = nullptr;
    Engine::Node* Category = nullptr;
    Engine::Image* CatBg = nullptr;
    Engine::Text* CatTitleValue = nullptr;
    Engine::Image* CatIcon = nullptr;
    Engine::Text* CatName = nullptr;
    Engine::Node* Gem = nullptr;
    Engine::Text* GemValue = nullptr;
    Engine::Node* Coin = nullptr;
    Engine::Text* CoinValue = nullptr;
    Engine::Image* RewardLock = nullptr;
    Engine::Image* Tick = nullptr;
    Engine::Image* Notify = nullptr;
    Engine::Text* TapHere = nullptr;
    ::Opacity ColorOpacity;
    ::Opacity FadeOpacity;

private:
    void StopPulse();
    void SetChestsLocked(bool locked);
    // The open card: claimable (hint and marker) or claimed (tick).
    void ShowUnlocked(bool claimed);

    bool _active = false;
    Engine::Node* _currentClickable = nullptr;
    int _index = 0;
    std::shared_ptr<Engine::Tween> pulse_;
};
