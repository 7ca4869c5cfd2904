#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/App.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Image.h"
#include "shell/Transitionable.h"

namespace {
class SlidingSceneClipTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::AppOptions options;
        options.headless = true;
        std::string error;
        ASSERT_TRUE(app().Open(options, error)) << error;
        app().clearColor = Engine::Color::FromRgb(0x0000FF);
    }
    void TearDown() override { app().Close(); }
    Engine::App& app() { return Engine::App::Instance(); }
    uint32_t PixelAt(const std::vector<uint8_t>& pixels, int x, int y) {
        const uint8_t* p = &pixels[(static_cast<size_t>(y) * Engine::Renderer::CanvasWidth + x) * 4];
        return (p[0] << 16) | (p[1] << 8) | p[2];
    }
};
}  // namespace

// Mid-slide a scene draws only inside its own area: a control of it that
// reaches past its edge does not show over the scene beside it.
TEST_F(SlidingSceneClipTest, ASlidingSceneDrawsOnlyInsideItsArea) {
    auto scene = app().Root()->AddNew<Transitionable>("Sliding");
    scene->anchoredPosition = {540, 0};  // half way in from the right
    auto wide = scene->AddNew<Engine::Image>("Wide");
    wide->sizeDelta = {2400, 200};
    wide->color = Engine::Color::FromRgb(0xFF0000);
    app().Draw();
    app().GetRenderer().Invalidate();
    app().GetRenderer().EndFrame();
    const auto bytes = app().GetRenderer().CanvasPixels();
    EXPECT_EQ(PixelAt(bytes, 800, 960), 0xFF0000u) << "inside the scene";
    EXPECT_EQ(PixelAt(bytes, 300, 960), 0x0000FFu) << "left of the scene's edge";
}
