#pragma once
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Vec2.h"
#include "pass/IUnlockable.h"

namespace Engine {
class Node;
class Text;
}  // namespace Engine

// The base of the carousel's items: the item's UI element and its moves
// between the places, the centre (x 0, upright, full size), the right
// (x 245, tilted -20 degrees, 0.65) and the left (x -245, tilted 20, 0.65).
class Moveable : public IUnlockable {
public:
    static constexpr float SideX = 245;
    static constexpr float SideTilt = 20;
    static constexpr float SideScale = 0.65f;
    static constexpr float MoveSeconds = 0.25f;

    explicit Moveable(Engine::Node* ui) : UI(ui) {}

    void Appear() override;
    void Disappear() override {}
    void ClaimReward() override {}
    void MoveCenterToLeft() override;
    void MoveLeftToRight() override;
    void MoveRightToCenter() override;

    // Puts the item at once at a place.
    void PlaceCenter();
    void PlaceRight();
    void PlaceLeft();

    Engine::Node* UI = nullptr;

protected:
    // The item's UI element under `parent`, hidden until the item shows.
    static Engine::Node* MakeUI(Engine::Node& parent, const std::string& name, Engine::Vec2 size);
    // The item's heading ("100 Coins Claimed!"), white with a shadow.
    static Engine::Text* AddTitle(Engine::Node& ui);
    // Shows `text` fading in to `color` while it rises from `fromY` to `toY`.
    static void RiseIn(Engine::Text& text, Engine::Color color, float fromY, float toY, float fadeSeconds,
                       float moveSeconds);
    // Fades `text` out and then hides it.
    static void FadeOut(Engine::Text& text, float seconds);

private:
    void MoveTo(float x, float tilt, float scale, bool keepScale);
};
