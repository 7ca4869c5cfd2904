#pragma once
#include <vector>

#include "engine/core/Vec2.h"

namespace Engine {

// The offsets a shake visits: `vibrato` jumps per second (at least one), each
// heading roughly opposite the last, turned by up to `randomness` degrees
// (0..180) either way, as far as `strength` on each axis, shrinking evenly
// towards the end when `fadeOut`. Angles come from Engine::Random.
std::vector<Vec2> ShakePath(Vec2 strength, float duration, int vibrato, float randomness, bool fadeOut);
// The same along one axis.
std::vector<float> ShakePath(float strength, float duration, int vibrato, float randomness, bool fadeOut);

}  // namespace Engine
