#include "pass/Moveable.h"

#include "engine/scene/Node.h"
#include "engine/scene/NodeTweens.h"
#include "engine/tween/Tween.h"

void Moveable::Appear() { UI->SetActive(true); }

void Moveable::MoveTo(float x, float tilt, float scale, bool keepScale) {
    Engine::NodeTweens::MoveX(*UI, x, MoveSeconds);
    Engine::NodeTweens::Rotate(*UI, tilt, MoveSeconds);
    if (!keepScale) Engine::NodeTweens::Scale(*UI, scale, MoveSeconds);
}

void Moveable::MoveCenterToLeft() { MoveTo(-SideX, SideTilt, SideScale, false); }

void Moveable::MoveLeftToRight() { MoveTo(SideX, -SideTilt, SideScale, true); }

void Moveable::MoveRightToCenter() {
    UI->SetAsLastSibling();
    MoveTo(0, 0, 1, false);
}

void Moveable::PlaceCenter() {
    UI->anchoredPosition.x = 0;
    UI->rotation = 0;
    UI->scale = {1, 1};
}

void Moveable::PlaceRight() {
    UI->anchoredPosition.x = SideX;
    UI->rotation = -SideTilt;
    UI->scale = {SideScale, SideScale};
}

void Moveable::PlaceLeft() {
    UI->anchoredPosition.x = -SideX;
    UI->rotation = SideTilt;
    UI->scale = {SideScale, SideScale};
}
