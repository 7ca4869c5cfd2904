#pragma once

namespace Engine {

// The shape of a tween's progress over its duration: linear and the Penner
// family, each as In (slow start), Out (slow end) and InOut (both).
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

// The last ease of the list, for walking all of them.
inline constexpr Ease kLastEase = Ease::InOutBounce;

// The ease of any tween that names none.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// The eased progress for a linear progress t in [0, 1]: 0 at t = 0 and 1 at
// t = 1 exactly; Back and Elastic leave [0, 1] on the way.
float EvaluateEase(Ease ease, float t);

}  // namespace Engine
