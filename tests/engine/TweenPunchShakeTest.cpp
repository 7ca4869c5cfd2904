/*
 * Plays punch and shake tweens, records the values they set and checks the shape of the whole path
 * rather than single samples. The parameterised tests measure offsets from the start value,
 * compare their extremes with the requested strength, and demand an exact return to the start.
 * Shakes draw from the shared random generator, so tests that use randomness seed it before
 * creating the tween.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/time/Random.h"
#include "tests/engine/TweenTestSupport.h"

namespace {

using namespace TweenTestSupport;
using Engine::Ease;
using Engine::Tween;
using Engine::Vec2;

// Fine frames, so the samples come close to every turning point.
constexpr float kFineFrame = 1.0f / 960.0f;

class TweenPunchShakeTest : public TweenFixture {
protected:
    // Rounds the frame count up and adds one, so that rounding in the summed steps cannot leave
    // the tween unfinished: 0.5 s gives 480 + 1 = 481 frames.
    static void PlayFor(float seconds) { Frames(static_cast<int>(std::ceil(seconds / kFineFrame)) + 1, kFineFrame); }
};

struct PunchCase {
    const char* name;
    Vec2 punch;
    float duration;
    int vibrato;
    float elasticity;
    Ease ease;
};

class TweenPunchTest : public TweenPunchShakeTest, public ::testing::WithParamInterface<PunchCase> {};

// A punch reaches the full punch, swings back past the start only as far as
// its elasticity allows, moves only along the punch, and ends exactly where
// it started whatever its ease.
TEST_P(TweenPunchTest, SwingsAlongThePunchAndEndsExactlyAtTheStart) {
    const PunchCase& c = GetParam();
    const Vec2 start(3.25f, -7.5f);
    Recorded<Vec2> p{start};
    Tween::Punch(p.Get(), p.Set(), c.punch, c.duration, c.vibrato, c.elasticity)->SetEase(c.ease);
    PlayFor(c.duration);
    ASSERT_FALSE(p.history.empty());
    EXPECT_EQ(p.value, start);

    const float reach = c.punch.Length();
    // Unit vector along the punch; the division requires every case to have a non-zero punch.
    const Vec2 along = c.punch / reach;
    float forward = 0.0f;
    float back = 0.0f;
    for (const Vec2& v : p.history) {
        Vec2 offset = v - start;
        // The dot product gives the signed distance along the punch and the cross product the
        // deviation from its line. For punch (6, 8) the direction is (0.6, 0.8), so an offset of
        // (3, 4) gives 5 along and 0 sideways.
        float distance = offset.x * along.x + offset.y * along.y;
        float sideways = offset.x * along.y - offset.y * along.x;
        ASSERT_NEAR(sideways, 0.0f, 1e-4f * reach);
        forward = std::max(forward, distance);
        back = std::min(back, distance);
    }
    // Samples may miss the peak slightly, hence 2 % below is accepted, while the upper limit
    // leaves room for rounding only.
    EXPECT_NEAR(forward, reach, 0.02f * reach);
    EXPECT_LE(forward, reach * 1.0001f);
    if (c.elasticity == 0.0f) {
        EXPECT_GE(back, -1e-4f * reach);
    } else {
        // For a punch of length 10 with elasticity 0.5, the deepest backswing must lie beyond 1.25
        // but not beyond 5.
        EXPECT_LT(back, -0.25f * c.elasticity * reach);
        EXPECT_GE(back, -c.elasticity * reach);
    }
}

// Row names become part of the test names, so GoogleTest needs them unique and free of spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(
    Punch, TweenPunchTest,
    ::testing::Values(PunchCase{"UpwardJolt", Vec2(0, 10), 1.0f, 3, 1.0f, Ease::OutQuad},
                      PunchCase{"SlowBounce", Vec2(0, -25), 1.7f, 1, 1.0f, Ease::OutQuad},
                      PunchCase{"StiffSideways", Vec2(12, 0), 1.0f, 10, 0.0f, Ease::Linear},
                      PunchCase{"HalfElastic", Vec2(6, 8), 1.0f, 4, 0.5f, Ease::InOutCubic},
                      PunchCase{"NoVibratoOvershootingEase", Vec2(0.3f, 0.3f), 0.5f, 0, 1.0f, Ease::OutBack},
                      PunchCase{"UndershootingEase", Vec2(-4, 0), 1.0f, 3, 1.0f, Ease::InBack}),
    [](const auto& info) { return std::string(info.param.name); });

// An endless punch is back at the start at the end of every round, so a
// repeated wobble never drifts.
TEST_F(TweenPunchShakeTest, RepeatedPunchReturnsToTheStartEachRound) {
    Recorded<float> angle{5.0f};
    std::vector<float> atRoundEnds;
    // The callback reads the current value, so the tween must have written the end of the round
    // before it reports the step.
    Tween::Punch(angle.Get(), angle.Set(), 5.0f, 1.0f, 5, 1.0f)->SetLoops(-1)->OnStepComplete([&] {
        atRoundEnds.push_back(angle.value);
    });
    Frames(60 * 3 + 1);
    ASSERT_EQ(atRoundEnds.size(), 3u);
    for (float value : atRoundEnds) EXPECT_EQ(value, 5.0f);
    // The peak is 5 + 5 = 10; the limit of 9 allows for coarser frames that step over it.
    EXPECT_GT(*std::max_element(angle.history.begin(), angle.history.end()), 9.0f);
}

struct ShakeCase {
    const char* name;
    Vec2 strength;
    int vibrato;
    float randomness;
    bool fadeOut;
    Ease ease;
};

class TweenShakeTest : public TweenPunchShakeTest, public ::testing::WithParamInterface<ShakeCase> {};

// A shake stays within its strength on each axis, fades when asked, and
// ends exactly where it started.
TEST_P(TweenShakeTest, StaysWithinStrengthAndEndsExactlyAtTheStart) {
    const ShakeCase& c = GetParam();
    // A fixed seed makes the shake repeatable, so the thresholds below give the same verdict on
    // each run.
    Engine::Random::Instance().Seed(99);
    const Vec2 start(1.0f, 1.0f);
    Recorded<Vec2> p{start};
    Tween::Shake(p.Get(), p.Set(), c.strength, 1.0f, c.vibrato, c.randomness, c.fadeOut)->SetEase(c.ease);
    PlayFor(1.0f);
    EXPECT_EQ(p.value, start);

    float earlyReach = 0.0f;
    float lateReach = 0.0f;
    const size_t count = p.history.size();
    for (size_t i = 0; i < count; ++i) {
        Vec2 offset = p.history[i] - start;
        ASSERT_LE(std::abs(offset.x), c.strength.x * 1.0001f);
        ASSERT_LE(std::abs(offset.y), c.strength.y * 1.0001f);
        // Takes the larger axis offset as a fraction of its strength: (1.5, 0.8) against (3, 1)
        // gives 0.5 and 0.8, so 0.8. An axis with zero strength counts as 0, which avoids dividing
        // by zero.
        float reach = std::max(c.strength.x > 0 ? std::abs(offset.x) / c.strength.x : 0.0f,
                               c.strength.y > 0 ? std::abs(offset.y) / c.strength.y : 0.0f);
        if (i < count / 2) earlyReach = std::max(earlyReach, reach);
        // Looks only at the tail: of 200 samples, those with an index above 170. With an early
        // reach of 0.9, a fading shake must stay below 0.45 there.
        if (i > count * 85 / 100) lateReach = std::max(lateReach, reach);
    }
    EXPECT_GT(earlyReach, 0.5f);
    if (c.fadeOut) {
        EXPECT_LT(lateReach, 0.5f * earlyReach);
    } else {
        EXPECT_GT(lateReach, 0.5f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Shake, TweenShakeTest,
    ::testing::Values(ShakeCase{"ScaleWobble", Vec2(0.5f, 0.5f), 6, 90.0f, true, Ease::InOutCubic},
                      ShakeCase{"SidewaysOnly", Vec2(100, 0), 50, 0.0f, true, Ease::Linear},
                      ShakeCase{"WildSteady", Vec2(3, 1), 10, 180.0f, false, Ease::Linear}),
    [](const auto& info) { return std::string(info.param.name); });

// With no randomness an x-only shake swings straight left and right at full
// strength first, never moving y at all.
TEST_F(TweenPunchShakeTest, ShakeWithoutRandomnessAlternatesSides) {
    Recorded<Vec2> p{Vec2(0, 40)};
    Tween::Shake(p.Get(), p.Set(), Vec2(100, 0), 1.0f, 4, 0.0f, false)->SetEase(Ease::Linear);
    PlayFor(1.0f);
    float right = 0.0f;
    float left = 0.0f;
    for (const Vec2& v : p.history) {
        // Compared exactly, because an axis without strength must not pick up even a rounding
        // error.
        ASSERT_EQ(v.y, 40.0f);
        right = std::max(right, v.x);
        left = std::min(left, v.x);
    }
    EXPECT_NEAR(right, 100.0f, 1.0f);
    // Fading is off, so the swing to the other side must reach full strength as well.
    EXPECT_NEAR(left, -100.0f, 1.0f);
}

TEST_F(TweenPunchShakeTest, ShakeFollowsTheSeed) {
    auto shakePath = [](uint64_t seed) {
        Engine::Random::Instance().Seed(seed);
        Recorded<float> p{2.0f};
        Tween::Shake(p.Get(), p.Set(), 0.3f, 1.0f, 5, 90.0f, true);
        Frames(61);
        EXPECT_EQ(p.value, 2.0f);
        return p.history;
    };
    auto first = shakePath(5);
    // Compares whole paths sample by sample; reseeding inside the lambda is what lets the second
    // run repeat the first.
    EXPECT_EQ(shakePath(5), first);
    EXPECT_NE(shakePath(6), first);
}

}  // namespace
