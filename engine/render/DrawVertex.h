#pragma once
#include "engine/core/Color.h"
#include "engine/core/Vec2.h"

namespace Engine {

// One corner of a drawn triangle: canvas position, texture coordinate, colour.
struct DrawVertex {
    Vec2 position;
    Vec2 uv;
    Color color;
};

}  // namespace Engine
