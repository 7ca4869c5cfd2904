#pragma once

namespace Engine {

// Frame deltas are sums of binary fractions (1/60 is not one), so a time
// within a microsecond of a mark counts as on it: a 0.5 s tween stepped at
// 1/60 s ends on its 30th frame, not its 31st, and a 0.1 s wait on its 6th.
inline constexpr double kTimeTolerance = 1e-6;

}  // namespace Engine
