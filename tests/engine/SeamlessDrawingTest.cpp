#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/App.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Image.h"

namespace {
class SeamlessDrawingTest : public ::testing::Test {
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
    // The canvas pixel at (x, y), top-left origin, as 0xRRGGBB.
    uint32_t PixelAt(const std::vector<uint8_t>& pixels, int x, int y) {
        const uint8_t* p = &pixels[(static_cast<size_t>(y) * Engine::Renderer::CanvasWidth + x) * 4];
        return (p[0] << 16) | (p[1] << 8) | p[2];
    }
};
}  // namespace

// A solid sliced picture drawn at scales 0.1 to 1.0, at sizes and places that
// fall between pixels, covers its whole area: no background shows through
// where its nine parts meet.
TEST_F(SeamlessDrawingTest, SlicedPictureHasNoGapsAtAnyScale) {
    auto sprite = std::make_shared<Engine::Sprite>(30, 30, std::vector<uint8_t>(30 * 30 * 4, 0));
    auto& px = const_cast<std::vector<uint8_t>&>(sprite->Pixels());
    for (size_t i = 0; i < px.size(); i += 4) {
        px[i] = 255;
        px[i + 3] = 255;
    }
    sprite->border = {10, 10, 10, 10};
    auto image = app().Root()->AddNew<Engine::Image>("Panel");
    image->SetSprite(sprite);
    image->drawMode = Engine::Image::DrawMode::Sliced;
    for (int step = 1; step <= 10; ++step) {
        const float scale = step / 10.0f;
        image->sizeDelta = {333.3f, 217.7f};
        image->anchoredPosition = {13.37f * step, -7.71f * step};
        image->scale = {scale, scale};
        const auto bytes = [&] {
            app().Draw();
            app().GetRenderer().Invalidate();
            app().GetRenderer().EndFrame();
            return app().GetRenderer().CanvasPixels();
        }();
        const float halfW = 333.3f * scale / 2, halfH = 217.7f * scale / 2;
        const float cx = Engine::Renderer::CanvasWidth / 2.0f + image->anchoredPosition.x;
        const float cy = Engine::Renderer::CanvasHeight / 2.0f - image->anchoredPosition.y;
        int gaps = 0;
        for (int y = static_cast<int>(std::ceil(cy - halfH)) + 1; y < static_cast<int>(cy + halfH) - 1; ++y)
            for (int x = static_cast<int>(std::ceil(cx - halfW)) + 1; x < static_cast<int>(cx + halfW) - 1; ++x)
                gaps += PixelAt(bytes, x, y) != 0xFF0000;
        EXPECT_EQ(gaps, 0) << "scale " << scale;
    }
}

