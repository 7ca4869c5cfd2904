#pragma once
#include <cstdint>
#include <random>

namespace Engine {

// The one random source of the game. A given seed yields the same draws on
// every platform: the generator is std::mt19937_64, whose output the standard
// fixes, and every range is derived from its raw bits with our own arithmetic
// instead of the library's distributions (which differ between libraries).
// Unless Seed is called, the first draw seeds it from the Clock's UTC now.
class Random {
public:
    static Random& Instance();

    void Seed(uint64_t seed);
    bool IsSeeded() const { return seeded_; }
    uint64_t CurrentSeed() const { return seed_; }

    // A whole number in [minInclusive, maxExclusive); minInclusive when the
    // range is empty.
    int Range(int minInclusive, int maxExclusive);
    // A number in [minInclusive, maxInclusive].
    float Range(float minInclusive, float maxInclusive);
    // A number in [0, 1).
    float Value();
    // 64 raw bits.
    uint64_t NextBits();

private:
    Random() = default;
    void SeedFromClockIfNeeded();

    std::mt19937_64 generator_;
    uint64_t seed_ = 0;
    bool seeded_ = false;
};

}  // namespace Engine
