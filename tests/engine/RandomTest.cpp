#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <vector>

#include "engine/time/Random.h"

namespace {

Engine::Random& random() { return Engine::Random::Instance(); }

// The raw stream is the standard's mt19937_64: its 10000th draw from the
// default seed is fixed by the C++ standard, so every platform agrees.
TEST(Random, RawStreamIsTheStandardGenerator) {
    random().Seed(5489u);
    uint64_t draw = 0;
    for (int i = 0; i < 10000; ++i) draw = random().NextBits();
    EXPECT_EQ(draw, 9981545732273789042ull);
}

TEST(Random, SameSeedGivesSameDraws) {
    auto draw = [] {
        std::vector<float> values;
        for (int i = 0; i < 20; ++i) {
            values.push_back(static_cast<float>(random().Range(-5, 17)));
            values.push_back(random().Range(0.5f, 2.5f));
            values.push_back(random().Value());
        }
        return values;
    };
    random().Seed(42);
    auto first = draw();
    random().Seed(42);
    EXPECT_EQ(draw(), first);
    random().Seed(43);
    EXPECT_NE(draw(), first);
}

// Whole-number ranges exclude their upper end, reach every value in between,
// and stay fair enough that no value is more than 10 % off its share.
TEST(Random, IntRangeCoversExactlyItsValuesEvenly) {
    random().Seed(7);
    std::array<int, 6> counts{};
    constexpr int draws = 60000;
    for (int i = 0; i < draws; ++i) {
        int value = random().Range(-2, 4);
        ASSERT_GE(value, -2);
        ASSERT_LT(value, 4);
        ++counts[value + 2];
    }
    for (int count : counts) EXPECT_NEAR(count, draws / 6, draws / 60);
}

TEST(Random, IntRangeEdges) {
    random().Seed(1);
    EXPECT_EQ(random().Range(3, 3), 3);
    EXPECT_EQ(random().Range(5, 2), 5);
    EXPECT_EQ(random().Range(9, 10), 9);
    bool sawNegative = false;
    bool sawPositive = false;
    for (int i = 0; i < 64; ++i) {
        int value = random().Range(INT_MIN, INT_MAX);
        EXPECT_LT(value, INT_MAX);
        sawNegative |= value < 0;
        sawPositive |= value > 0;
    }
    EXPECT_TRUE(sawNegative && sawPositive);  // the full span does not overflow
}

TEST(Random, FloatDrawsStayInTheirBounds) {
    random().Seed(11);
    float lowest = 1.0f;
    float highest = 0.0f;
    for (int i = 0; i < 20000; ++i) {
        float value = random().Value();
        ASSERT_GE(value, 0.0f);
        ASSERT_LT(value, 1.0f);
        float ranged = random().Range(-3.0f, -1.0f);
        ASSERT_GE(ranged, -3.0f);
        ASSERT_LE(ranged, -1.0f);
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
    }
    EXPECT_LT(lowest, 0.01f);
    EXPECT_GT(highest, 0.99f);
    EXPECT_EQ(random().Range(2.0f, 2.0f), 2.0f);
}

TEST(Random, SeedsItselfOnFirstDraw) {
    // A fresh process seeds from the clock; here we only check that drawing
    // leaves it seeded, since the singleton may already have been seeded.
    random().Value();
    EXPECT_TRUE(random().IsSeeded());
}

}  // namespace
