#pragma once
#include "engine/core/Vec2.h"

namespace Engine {

// One pointer (mouse or finger) reading in canvas coordinates.
struct PointerEvent {
    Vec2 pressPosition;  // where the press began
    Vec2 position;       // where the pointer is now
    Vec2 delta;          // movement since the previous reading
};

}  // namespace Engine
