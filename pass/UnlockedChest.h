#pragma once
#include <memory>

#include "pass/Moveable.h"

namespace Engine {
class Button;
class Image;
class Node;
class Tween;
}  // namespace Engine
class AnimatedChest;

// A chest of the carousel. Its coins and gems are already paid when it is
// shown; in front it bounces until tapped, then opens and lets its amounts
// rise, and only then shows the dialog's next button.
class UnlockedChest : public Moveable {
public:
    static constexpr float PictureSize = 520;
    static constexpr float FrameDelay = 0.01f;

    // Builds the item's UI under `parent`; `nextButton` is the dialog's.
    UnlockedChest(Engine::Node& parent, const std::string& name, Engine::Node* nextButton);

    void Init(int chestIndex, int CoinValue, int GemValue, bool right);
    void Appear() override;
    void Disappear() override;
    void ClaimReward() override;

    bool Opened() const { return opened_; }

    ::AnimatedChest* AnimatedChest = nullptr;
    Engine::Node* GemUI = nullptr;
    Engine::Node* CoinUI = nullptr;
    Engine::Node* TapLabel = nullptr;
    Engine::Node* NextButton = nullptr;
    Engine::Button* ClaimButton = nullptr;
    Engine::Image* LockImg = nullptr;

private:
    void StopBounce();

    int _gemValue = 0;
    int _coinValue = 0;
    bool opened_ = false;
    std::shared_ptr<Engine::Tween> bounce_;
};
