/*
 * Draws a list of jump directions and strengths and turns them into offsets from the start. Both
 * overloads share the jump list; the vector one scales cosine and sine by the two axes, the
 * single-axis one keeps the cosine alone.
 */
#include "engine/tween/ShakePath.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/time/Random.h"

namespace Engine {

namespace {

struct ShakeJump {
    float angleRadians;
    float strength;
};

// The first jump heads along the x axis turned by the randomness; each next
// one turns back (180 degrees) and by the randomness again.
std::vector<ShakeJump> ShakeJumps(float duration, int vibrato, float randomness, bool fadeOut) {
    randomness = std::clamp(randomness, 0.0f, 180.0f);
    int jumps = std::max(1, static_cast<int>(static_cast<float>(vibrato) * duration));
    std::vector<ShakeJump> result;
    result.reserve(jumps);
    float angleDegrees = 0.0f;
    for (int i = 0; i < jumps; ++i) {
        // Zero randomness draws no random number, leaving the shared generator's sequence
        // untouched; the angles then alternate between 0 and 180 degrees.
        float turn = randomness > 0.0f ? Random::Instance().Range(-randomness, randomness) : 0.0f;
        angleDegrees = i == 0 ? turn : angleDegrees + 180.0f + turn;
        // Whole turns do not change the direction, and dropping them keeps the float angle small
        // over many jumps.
        angleDegrees = std::fmod(angleDegrees, 360.0f);
        float strength = fadeOut ? static_cast<float>(jumps - i) / static_cast<float>(jumps) : 1.0f;
        result.push_back({angleDegrees * std::numbers::pi_v<float> / 180.0f, strength});
    }
    return result;
}

}  // namespace

std::vector<Vec2> ShakePath(Vec2 strength, float duration, int vibrato, float randomness, bool fadeOut) {
    std::vector<Vec2> offsets;
    for (const ShakeJump& jump : ShakeJumps(duration, vibrato, randomness, fadeOut)) {
        offsets.emplace_back(std::cos(jump.angleRadians) * strength.x * jump.strength,
                             std::sin(jump.angleRadians) * strength.y * jump.strength);
    }
    return offsets;
}

std::vector<float> ShakePath(float strength, float duration, int vibrato, float randomness, bool fadeOut) {
    std::vector<float> offsets;
    for (const ShakeJump& jump : ShakeJumps(duration, vibrato, randomness, fadeOut)) {
        // The cosine can shorten a jump as well as flip it: at 60 degrees half the strength is
        // left.
        offsets.push_back(std::cos(jump.angleRadians) * strength * jump.strength);
    }
    return offsets;
}

}  // namespace Engine
