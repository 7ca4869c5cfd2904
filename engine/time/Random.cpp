#include "engine/time/Random.h"

#include "engine/time/Clock.h"

namespace Engine {

namespace {
// The 24 high bits of a draw make an exact float fraction.
constexpr int kFractionBits = 24;
constexpr double kFractionSteps = static_cast<double>(uint64_t{1} << kFractionBits);
}  // namespace

Random& Random::Instance() {
    static Random random;
    return random;
}

void Random::Seed(uint64_t seed) {
    seed_ = seed;
    seeded_ = true;
    generator_.seed(seed);
}

void Random::SeedFromClockIfNeeded() {
    if (seeded_) return;
    auto since = Clock::Instance().UtcNow().time_since_epoch();
    Seed(static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(since).count()));
}

uint64_t Random::NextBits() {
    SeedFromClockIfNeeded();
    return generator_();
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Draws below the threshold would make the low results more likely than
    // the high ones; they are drawn again.
    uint64_t threshold = (0 - span) % span;
    uint64_t bits = NextBits();
    while (bits < threshold) bits = NextBits();
    return static_cast<int>(static_cast<int64_t>(minInclusive) + static_cast<int64_t>(bits % span));
}

float Random::Range(float minInclusive, float maxInclusive) {
    double fraction = static_cast<double>(NextBits() >> (64 - kFractionBits)) / (kFractionSteps - 1.0);
    return static_cast<float>(minInclusive + (static_cast<double>(maxInclusive) - minInclusive) * fraction);
}

float Random::Value() {
    return static_cast<float>(static_cast<double>(NextBits() >> (64 - kFractionBits)) / kFractionSteps);
}

}  // namespace Engine
