#pragma once
#include "engine/core/Vec2.h"

namespace Engine {
class Node;
}

// The plane the flying reward items move in, in world units of the main
// camera: an orthographic view 10 units high over the 1920-unit canvas, with
// its origin at the canvas centre and y up. Reward code names its positions
// in these units (a start 1.5 units above a button, a spread of 0.8), so the
// same numbers work whatever the canvas scale.
class WorldSpace {
public:
    static constexpr float CanvasUnitsPerWorldUnit = 192.0f;

    // A canvas point (centre origin, y up) as a world point.
    static Engine::Vec2 FromCanvas(Engine::Vec2 canvasPoint);
    // A world point as a canvas point.
    static Engine::Vec2 ToCanvas(Engine::Vec2 worldPoint);
    // The world point at the centre of a node's rectangle on screen, the
    // target callers give to fly items into a counter or a button.
    static Engine::Vec2 PositionOf(const Engine::Node& node);
    // The anchored position that puts a centre-anchored child of `parent` at
    // `worldPoint` (the flying items live in a container, wherever it sits).
    static Engine::Vec2 AnchoredPositionIn(const Engine::Node& parent, Engine::Vec2 worldPoint);
};
