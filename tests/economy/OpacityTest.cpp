#include <gtest/gtest.h>

#include <memory>

#include "economy/Opacity.h"
#include "engine/scene/Image.h"
#include "engine/scene/Text.h"
#include "engine/tween/TweenManager.h"

namespace {
// A label and a picture faded together between 0.2 and 0.9, with colours of
// their own that fades must keep.
class OpacityTest : public ::testing::Test {
protected:
    static constexpr float Frame = 1.0f / 60.0f;
    const Engine::Color labelColour{0.2f, 0.4f, 0.6f, 1.0f};
    const Engine::Color pictureColour{0.9f, 0.5f, 0.1f, 1.0f};

    void SetUp() override {
        Engine::TweenManager::Instance().KillAll();
        root = Engine::Node::Create<Engine::Node>("Root");
        label = root->AddNew<Engine::Text>("Label");
        picture = root->AddNew<Engine::Image>("Picture");
        label->color = labelColour;
        picture->color = pictureColour;
        group.Add(*label);
        group.Add(*picture);
        group.MinLimit = 0.2f;
        group.MaxLimit = 0.9f;
    }
    void TearDown() override { Engine::TweenManager::Instance().KillAll(); }

    void Run(float seconds) {
        for (float t = 0; t < seconds - 1e-6f; t += Frame) Engine::TweenManager::Instance().Update(Frame);
    }
    void ExpectAlpha(float alpha) {
        EXPECT_NEAR(label->color.a, alpha, 1e-4f);
        EXPECT_NEAR(picture->color.a, alpha, 1e-4f);
    }
    void ExpectOwnColoursKept() {
        EXPECT_FLOAT_EQ(label->color.r, labelColour.r);
        EXPECT_FLOAT_EQ(label->color.b, labelColour.b);
        EXPECT_FLOAT_EQ(picture->color.g, pictureColour.g);
    }

    std::shared_ptr<Engine::Node> root;
    std::shared_ptr<Engine::Text> label;
    std::shared_ptr<Engine::Image> picture;
    Opacity group;
};
}  // namespace

// Not animated means at once; `animate` or a duration above 0 means a fade
// from where the alpha stands, after its delay.
TEST_F(OpacityTest, FadesToTheLimitsAtOnceOrOverTime) {
    group.FadeOut(false);
    ExpectAlpha(0.2f);
    ExpectOwnColoursKept();

    group.FadeIn(false, 0.5f, 0.25f);
    Run(0.2f);
    ExpectAlpha(0.2f);
    Run(0.3f);
    EXPECT_GT(label->color.a, 0.2f);
    EXPECT_LT(label->color.a, 0.9f);
    Run(0.3f);
    ExpectAlpha(0.9f);
    ExpectOwnColoursKept();

    group.FadeOut(true);
    Run(Frame);
    EXPECT_LT(label->color.a, 0.9f);
    EXPECT_GT(label->color.a, 0.2f);
    Run(Opacity::DefaultDuration);
    ExpectAlpha(0.2f);
}

// A fade asked for while another runs replaces it.
TEST_F(OpacityTest, ANewFadeStopsTheRunningOne) {
    group.FadeOut(true, 1.0f);
    Run(0.2f);
    group.FadeIn(false);
    Run(1.0f);
    ExpectAlpha(0.9f);
}

TEST_F(OpacityTest, FadeValueStartsFromItsFirstValue) {
    group.FadeValue(0.0f, 0.5f, true, 0.4f);
    ExpectAlpha(0.0f);
    Run(0.45f);
    ExpectAlpha(0.5f);
    group.FadeValue(0.0f, 0.3f, false);
    ExpectAlpha(0.3f);
}

TEST_F(OpacityTest, FadeToAndColorToAnimateOnlyWithADuration) {
    group.FadeTo(0.4f);
    ExpectAlpha(0.4f);
    group.FadeTo(0.8f, 0.3f);
    ExpectAlpha(0.4f);
    Run(0.35f);
    ExpectAlpha(0.8f);

    const Engine::Color red{1, 0, 0, 0.5f};
    group.ColorTo(red, 0.3f);
    EXPECT_NE(picture->color, red);
    Run(0.35f);
    EXPECT_EQ(picture->color, red);
    EXPECT_EQ(label->color, red);
}

// A member that is gone is skipped; the rest of the group still fades.
TEST_F(OpacityTest, AMemberThatIsGoneIsSkipped) {
    root->RemoveChild(picture.get());
    picture.reset();
    group.FadeOut(true, 0.2f);
    Run(0.25f);
    EXPECT_NEAR(label->color.a, 0.2f, 1e-4f);
}
