#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/App.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Image.h"
#include "shell/Transitionable.h"
#include "tests/support/HeadlessCanvas.h"

using SlidingSceneClipTest = HeadlessCanvas;

// Mid-slide a scene draws only inside its own area: a control of it that
// reaches past its edge does not show over the scene beside it.
TEST_F(SlidingSceneClipTest, ASlidingSceneDrawsOnlyInsideItsArea) {
    auto scene = app().Root()->AddNew<Transitionable>("Sliding");
    scene->anchoredPosition = {540, 0};  // half way in from the right
    auto wide = scene->AddNew<Engine::Image>("Wide");
    wide->sizeDelta = {2400, 200};
    wide->color = Engine::Color::FromRgb(0xFF0000);
    const auto bytes = DrawWhole();
    EXPECT_EQ(PixelAt(bytes, 800, 960), 0xFF0000u) << "inside the scene";
    EXPECT_EQ(PixelAt(bytes, 300, 960), 0x0000FFu) << "left of the scene's edge";
}
