/*
 * Checks the easing curves in three ways: exact end points for every curve, hand-computed values
 * for selected ones, and the symmetry that ties the In, Out and InOut forms together. The loops
 * build Ease values from integers, so they depend on the order of the enum: Linear at 0, then In,
 * Out and InOut for each family up to kLastEase.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/tween/Ease.h"

namespace {

using Engine::Ease;
using Engine::EvaluateEase;

std::vector<Ease> allEases() {
    std::vector<Ease> eases;
    for (int i = 0; i <= static_cast<int>(Engine::kLastEase); ++i) eases.push_back(static_cast<Ease>(i));
    return eases;
}

TEST(Ease, EveryEaseStartsAtZeroAndEndsAtOneExactly) {
    for (Ease ease : allEases()) {
        SCOPED_TRACE(static_cast<int>(ease));
        EXPECT_EQ(EvaluateEase(ease, 0.0f), 0.0f);
        EXPECT_EQ(EvaluateEase(ease, 1.0f), 1.0f);
        // Input outside 0 to 1 is clamped, so an overrun tween still lands exactly on its end.
        EXPECT_EQ(EvaluateEase(ease, -0.5f), 0.0f);
        EXPECT_EQ(EvaluateEase(ease, 1.5f), 1.0f);
    }
}

TEST(Ease, MidPointsMatchTheirDefinitions) {
    // The overshoot constant of the Back curves. OutBack at 0.5 is 1 - 2.70158 * 0.125 + 1.70158 *
    // 0.25, about 1.0877.
    const float s = 1.70158f;
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // The OutBounce rows fall into different arcs, whose borders lie at 1, 2 and 2.5 over 2.75
    // (about 0.364, 0.727 and 0.909).
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::OutQuad, 0.2f, 1.0f - 0.8f * 0.8f},
        {Ease::InOutCubic, 0.25f, 4.0f * 0.25f * 0.25f * 0.25f},
        {Ease::InOutCubic, 0.75f, 1.0f - 0.5f * 0.5f * 0.5f / 2.0f},
        {Ease::OutBack, 0.5f, 1.0f + (s + 1.0f) * -0.125f + s * 0.25f},
        {Ease::OutBack, 0.8f, 1.0f + (s + 1.0f) * std::pow(-0.2f, 3.0f) + s * 0.04f},
        {Ease::OutBounce, 0.2f, 7.5625f * 0.2f * 0.2f},
        {Ease::OutBounce, 0.5f, 7.5625f * std::pow(0.5f - 1.5f / 2.75f, 2.0f) + 0.75f},
        {Ease::OutBounce, 0.95f, 7.5625f * std::pow(0.95f - 2.625f / 2.75f, 2.0f) + 0.984375f},
        {Ease::InSine, 0.5f, 1.0f - std::cos(0.25f * 3.14159265f)},
        {Ease::OutCirc, 0.5f, std::sqrt(0.75f)},
        {Ease::InExpo, 0.5f, std::pow(2.0f, -5.0f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_NEAR(EvaluateEase(c.ease, c.t), c.expected, 1e-5f);
    }
}

// Out is In played backwards, so Out(t) = 1 - In(1 - t) for every family;
// InOut is In squeezed into the first half for the families that keep their
// constants (Back and Elastic widen theirs for InOut).
TEST(Ease, OutAndInOutFormsMirrorTheInForm) {
    // Linear takes value 0, so the last value divided by three is the number of families; family 0
    // has the values 1, 2 and 3.
    const int families = (static_cast<int>(Engine::kLastEase)) / 3;
    for (int family = 0; family < families; ++family) {
        Ease in = static_cast<Ease>(1 + family * 3);
        Ease out = static_cast<Ease>(2 + family * 3);
        Ease inOut = static_cast<Ease>(3 + family * 3);
        bool sameConstantsInOut = in != Ease::InBack && in != Ease::InElastic;
        for (float t = 0.05f; t < 1.0f; t += 0.1f) {
            SCOPED_TRACE(testing::Message() << "family " << family << " t " << t);
            EXPECT_NEAR(EvaluateEase(out, t), 1.0f - EvaluateEase(in, 1.0f - t), 2e-5f);
            if (sameConstantsInOut && t < 0.5f) {
                // For the cubic family at t = 0.25, In(0.5) / 2 = 0.125 / 2 = 0.0625, which equals
                // 4 * 0.25^3; the second half mirrors it, giving 0.9375 at 0.75.
                EXPECT_NEAR(EvaluateEase(inOut, t), EvaluateEase(in, 2.0f * t) / 2.0f, 2e-5f);
                EXPECT_NEAR(EvaluateEase(inOut, 1.0f - t), 1.0f - EvaluateEase(in, 2.0f * t) / 2.0f, 2e-5f);
            }
        }
    }
}

// Only the input is clamped. Clamping the result as well would flatten these curves.
TEST(Ease, BackAndElasticOvershootTheirRange) {
    EXPECT_LT(EvaluateEase(Ease::InBack, 0.3f), 0.0f);
    EXPECT_GT(EvaluateEase(Ease::OutBack, 0.7f), 1.0f);
    EXPECT_GT(EvaluateEase(Ease::OutElastic, 0.1f), 1.0f);
    EXPECT_LT(EvaluateEase(Ease::InOutBack, 0.1f), 0.0f);
    EXPECT_GT(EvaluateEase(Ease::InOutBack, 0.9f), 1.0f);
}

}  // namespace
