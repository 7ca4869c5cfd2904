/*
 * Turns a punch into a list of shrinking offsets with alternating signs; one template does the
 * arithmetic for both the vector and the single-axis overload.
 */
#include "engine/tween/PunchPath.h"

#include <algorithm>

namespace Engine {

namespace {

template <class T>
std::vector<T> BuildPunchPath(T punch, float duration, int vibrato, float elasticity) {
    elasticity = std::clamp(elasticity, 0.0f, 1.0f);
    int swings = std::max(1, static_cast<int>(static_cast<float>(vibrato) * duration));
    int points = 2 * swings;
    std::vector<T> offsets;
    offsets.reserve(points);
    for (int i = 0; i < points; ++i) {
        // With 4 points and elasticity 0.5 the factors are 1, -0.375, 0.5 and -0.125: strength
        // falls by a quarter per point and the list stops short of zero.
        float strength = static_cast<float>(points - i) / static_cast<float>(points);
        bool forward = i % 2 == 0;
        offsets.push_back(punch * (forward ? strength : -strength * elasticity));
    }
    return offsets;
}

}  // namespace

std::vector<Vec2> PunchPath(Vec2 punch, float duration, int vibrato, float elasticity) {
    return BuildPunchPath(punch, duration, vibrato, elasticity);
}

std::vector<float> PunchPath(float punch, float duration, int vibrato, float elasticity) {
    return BuildPunchPath(punch, duration, vibrato, elasticity);
}

}  // namespace Engine
