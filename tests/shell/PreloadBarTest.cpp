#include <gtest/gtest.h>

#include <set>

#include "engine/scene/Image.h"
#include "shell/scenes/PreloadScene.h"

// A measured download fills the bar by its share, keeping the rounded ends
// (a sliver fades rather than shrinks); with nothing measured a glow glides
// along inside the bar instead of standing still.
TEST(PreloadBar, FillFollowsTheShareOrGlides) {
    auto scene = Engine::Node::Create<PreloadScene>();
    float share = 0;
    scene->ProgressSource = [&share] { return share; };
    const struct {
        float share, width, alpha;
    } cases[] = {{0.5f, 360, 1}, {1.0f, 720, 1}, {0.25f, 180, 1}, {0.02f, 56, 14.4f / 56}};
    for (const auto& c : cases) {
        share = c.share;
        scene->Update(1 / 60.0f);
        EXPECT_NEAR(scene->ProgressFill->sizeDelta.x, c.width, 0.01f) << c.share;
        EXPECT_NEAR(scene->ProgressFill->color.a, c.alpha, 0.01f) << c.share;
        EXPECT_NEAR(scene->ProgressFill->anchoredPosition.x, 0, 0.01f);
    }
    share = -1;
    std::set<int> places;
    for (int frame = 0; frame < 150; ++frame) {
        scene->Update(1 / 60.0f);
        const float left = scene->ProgressFill->anchoredPosition.x;
        EXPECT_GE(left, 0);
        EXPECT_LE(left + scene->ProgressFill->sizeDelta.x, PreloadScene::BarWidth + 0.01f);
        places.insert(static_cast<int>(left / 60));
    }
    EXPECT_GE(places.size(), 8u) << "the glow travels the bar";
}
