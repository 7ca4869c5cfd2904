#pragma once
#include <cmath>

#include "engine/core/Color.h"
#include "engine/core/Vec2.h"

namespace Engine {

// How the tweened types blend between two values. The ends are returned as
// given, without rounding, so a tween stops exactly on its target; amounts
// past 1 extrapolate (overshooting eases and incremental loops).
template <class T>
struct TweenValue {
    static T Interpolate(const T& from, const T& to, double amount) {
        if (amount == 0.0) return from;
        if (amount == 1.0) return to;
        return from + (to - from) * static_cast<float>(amount);
    }
    static T Zero() { return T{}; }
};

template <>
struct TweenValue<float> {
    static float Interpolate(float from, float to, double amount) {
        if (amount == 0.0) return from;
        if (amount == 1.0) return to;
        return static_cast<float>(from + (static_cast<double>(to) - from) * amount);
    }
    static float Zero() { return 0.0f; }
};

// Whole numbers round to the nearest step.
template <>
struct TweenValue<int> {
    static int Interpolate(int from, int to, double amount) {
        return static_cast<int>(std::lround(from + (static_cast<double>(to) - from) * amount));
    }
    static int Zero() { return 0; }
};

template <>
struct TweenValue<Color> {
    static Color Interpolate(const Color& from, const Color& to, double amount) {
        if (amount == 0.0) return from;
        if (amount == 1.0) return to;
        return from + (to - from) * static_cast<float>(amount);
    }
    static Color Zero() { return Color(0.0f, 0.0f, 0.0f, 0.0f); }
};

}  // namespace Engine
