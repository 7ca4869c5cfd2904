/*
 * Turns linear progress into eased progress with one closed formula per ease. EvaluateEase settles
 * both ends first, so the formulas only see t strictly between 0 and 1. The InOut forms use one
 * formula per half, and the two meet at 0.5 in the middle.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace Engine {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// How far Back eases overshoot (about 10 %), and the larger overshoot that
// keeps the same look when InOut squeezes each half into half the time.
constexpr float kBackOvershoot = 1.70158f;
constexpr float kBackOvershootInOut = kBackOvershoot * 1.525f;
// Elastic oscillation: a third of a period per tenth of the duration, and the
// slower period of the InOut form.
constexpr float kElasticPhase = 2.0f * kPi / 3.0f;
constexpr float kElasticPhaseInOut = 2.0f * kPi / 4.5f;

// Four parabolas with the same strength, 2.75 squared, so the first reaches 1 at t = 1/2.75. Each
// later one is centred on its own low point and touches 1 at both edges: at t = 2/2.75 the third
// is 0.25/2.75 from its centre, giving 0.0625 + 0.9375 = 1.
float OutBounce(float t) {
    constexpr float strength = 7.5625f;
    constexpr float span = 2.75f;
    if (t < 1.0f / span) return strength * t * t;
    if (t < 2.0f / span) {
        t -= 1.5f / span;
        return strength * t * t + 0.75f;
    }
    if (t < 2.5f / span) {
        t -= 2.25f / span;
        return strength * t * t + 0.9375f;
    }
    t -= 2.625f / span;
    return strength * t * t + 0.984375f;
}

float InOutPower(float t, float power) {
    // The factor makes the halves meet: for power 3 at t = 0.5, 4 * 0.125 = 0.5, and the second
    // half gives 1 - 1/2.
    if (t < 0.5f) return std::pow(2.0f, power - 1.0f) * std::pow(t, power);
    return 1.0f - std::pow(-2.0f * t + 2.0f, power) / 2.0f;
}

}  // namespace

float EvaluateEase(Ease ease, float t) {
    // Some formulas miss the ends, as InExpo does with 2^-10 at t = 0, and the Circ roots would
    // turn negative outside the range.
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    switch (ease) {
    case Ease::Linear: return t;

    case Ease::InSine: return 1.0f - std::cos(t * kPi / 2.0f);
    case Ease::OutSine: return std::sin(t * kPi / 2.0f);
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1.0f) / 2.0f;

    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1.0f - (1.0f - t) * (1.0f - t);
    case Ease::InOutQuad: return InOutPower(t, 2.0f);

    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1.0f - std::pow(1.0f - t, 3.0f);
    case Ease::InOutCubic: return InOutPower(t, 3.0f);

    case Ease::InQuart: return std::pow(t, 4.0f);
    case Ease::OutQuart: return 1.0f - std::pow(1.0f - t, 4.0f);
    case Ease::InOutQuart: return InOutPower(t, 4.0f);

    case Ease::InQuint: return std::pow(t, 5.0f);
    case Ease::OutQuint: return 1.0f - std::pow(1.0f - t, 5.0f);
    case Ease::InOutQuint: return InOutPower(t, 5.0f);

    case Ease::InExpo: return std::pow(2.0f, 10.0f * t - 10.0f);
    case Ease::OutExpo: return 1.0f - std::pow(2.0f, -10.0f * t);
    case Ease::InOutExpo:
        if (t < 0.5f) return std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f;
        return (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;

    case Ease::InCirc: return 1.0f - std::sqrt(1.0f - t * t);
    case Ease::OutCirc: return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
    case Ease::InOutCirc:
        if (t < 0.5f) return (1.0f - std::sqrt(1.0f - 4.0f * t * t)) / 2.0f;
        return (std::sqrt(1.0f - std::pow(-2.0f * t + 2.0f, 2.0f)) + 1.0f) / 2.0f;

    // The subtracted square wins early on, so the curve dips below 0: about -0.088 at t = 0.5.
    case Ease::InBack: return (kBackOvershoot + 1.0f) * t * t * t - kBackOvershoot * t * t;
    case Ease::OutBack: {
        // u runs from -1 to 0, which makes this InBack turned around: about 1.088 at t = 0.5.
        float u = t - 1.0f;
        return 1.0f + (kBackOvershoot + 1.0f) * u * u * u + kBackOvershoot * u * u;
    }
    case Ease::InOutBack: {
        float s = kBackOvershootInOut;
        if (t < 0.5f) return (std::pow(2.0f * t, 2.0f) * ((s + 1.0f) * 2.0f * t - s)) / 2.0f;
        // The base is negative here; pow accepts it because the exponent is a whole number.
        return (std::pow(2.0f * t - 2.0f, 2.0f) * ((s + 1.0f) * (t * 2.0f - 2.0f) + s) + 2.0f) / 2.0f;
    }

    case Ease::InElastic:
        // The 10.75 shift puts the sine at -1 when t nears 1, so the curve arrives at 1.
        return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((t * 10.0f - 10.75f) * kElasticPhase);
    case Ease::OutElastic:
        return std::pow(2.0f, -10.0f * t) * std::sin((t * 10.0f - 0.75f) * kElasticPhase) + 1.0f;
    case Ease::InOutElastic:
        if (t < 0.5f) {
            // At t = 0.5 the sine's angle is -1.125 * 2 pi / 4.5, a quarter turn back, so both
            // halves give 0.5.
            return -(std::pow(2.0f, 20.0f * t - 10.0f) * std::sin((20.0f * t - 11.125f) * kElasticPhaseInOut)) / 2.0f;
        }
        return (std::pow(2.0f, -20.0f * t + 10.0f) * std::sin((20.0f * t - 11.125f) * kElasticPhaseInOut)) / 2.0f + 1.0f;

    case Ease::InBounce: return 1.0f - OutBounce(1.0f - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce:
        // Each half plays a whole bounce at double speed and half height: t = 0.25 gives (1 -
        // OutBounce(0.5)) / 2, about 0.117.
        if (t < 0.5f) return (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f;
        return (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
    }
    // Reached only by a value outside the enum, which is treated as linear.
    return t;
}

}  // namespace Engine
