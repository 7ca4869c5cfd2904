#pragma once
#include <vector>

#include "engine/core/Vec2.h"

namespace Engine {

// The offsets a punch visits: the full punch first, then swings that turn
// back past the start (scaled by `elasticity`, 0..1) and forward again, each
// smaller than the last by the same step. There are `vibrato` swings per
// second (at least one), each one back and one forward.
std::vector<Vec2> PunchPath(Vec2 punch, float duration, int vibrato, float elasticity);
std::vector<float> PunchPath(float punch, float duration, int vibrato, float elasticity);

}  // namespace Engine
