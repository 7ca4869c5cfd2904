#pragma once
#include "engine/core/Vec2.h"
#include "pass/IUnlockable.h"

namespace Engine {
class Node;
}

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

private:
    void MoveTo(float x, float tilt, float scale, bool keepScale);
};
