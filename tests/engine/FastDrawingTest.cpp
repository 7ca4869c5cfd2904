#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/App.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Image.h"
#include "engine/scene/Text.h"
#include "tests/support/HeadlessCanvas.h"

namespace {
// A picture with a colour and alpha gradient (alpha 255 everywhere when `opaque`).
std::shared_ptr<Engine::Sprite> Gradient(int width, int height, bool opaque) {
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
            p[0] = static_cast<uint8_t>(x * 255 / width);
            p[1] = static_cast<uint8_t>(y * 255 / height);
            p[2] = static_cast<uint8_t>((x + y) % 256);
            p[3] = opaque ? 255 : static_cast<uint8_t>((x * 7 + y * 3) % 256);
        }
    return std::make_shared<Engine::Sprite>(width, height, std::move(rgba));
}

// The fast ways of drawing (prepared copies of stretched or tinted pictures,
// plain copies of opaque ones) against the plain stretch, tint and blend.
class FastDrawingTest : public HeadlessCanvas {
protected:
    void SetUp() override {
        HeadlessCanvas::SetUp();
        auto background = app().Root()->AddNew<Engine::Image>("Background");
        background->SetSprite(Gradient(Engine::Renderer::CanvasWidth, Engine::Renderer::CanvasHeight, true));
        background->sizeDelta = {Engine::Renderer::CanvasWidth, Engine::Renderer::CanvasHeight};
        stretched = app().Root()->AddNew<Engine::Image>("Stretched").get();
        stretched->SetSprite(Gradient(90, 60, false));
        stretched->sizeDelta = {300, 170};
        stretched->color = {0.8f, 0.6f, 1.0f, 0.7f};
        auto tinted = app().Root()->AddNew<Engine::Image>("Tinted");
        tinted->SetSprite(Gradient(120, 80, false));
        tinted->sizeDelta = {120, 80};
        tinted->anchoredPosition = {-250, 400};
        tinted->color = {1.0f, 0.5f, 0.25f, 1.0f};
        auto label = app().Root()->AddNew<Engine::Text>("Label", "Prepared 123", 64);
        label->sizeDelta = {700, 120};
        label->anchoredPosition = {0, -500};
        label->color = {0.2f, 0.9f, 0.4f, 0.8f};
    }
    Engine::Renderer& renderer() { return app().GetRenderer(); }

    // Frames drawn whole until the fast copies are in use, then the canvas.
    std::vector<uint8_t> DrawnWhole() {
        for (int frame = 0; frame < 3; ++frame) {
            app().Draw();
            renderer().Invalidate();
            renderer().EndFrame();
        }
        return renderer().CanvasPixels();
    }
    // The largest difference of one colour channel between two canvases.
    static int LargestDifference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
        int largest = 0;
        for (size_t i = 0; i < a.size(); ++i) largest = std::max(largest, std::abs(int(a[i]) - int(b[i])));
        return largest;
    }

    Engine::Image* stretched = nullptr;
};
}  // namespace

// The whole frame, and a frame where only a moved picture's area is drawn
// again, look as the plain way draws them (within SDL's own rounding of its
// blends, two steps of 255).
TEST_F(FastDrawingTest, FastCopiesGiveThePlainPicture) {
    renderer().SetPlainDrawing(true);
    const auto plain = DrawnWhole();
    renderer().SetPlainDrawing(false);
    const auto fast = DrawnWhole();
    ASSERT_EQ(plain.size(), fast.size());
    EXPECT_LE(LargestDifference(plain, fast), 2);

    stretched->anchoredPosition = {140, 90};
    renderer().SetPlainDrawing(true);
    const auto plainMoved = DrawnWhole();
    renderer().SetPlainDrawing(false);
    DrawnWhole();
    stretched->anchoredPosition = {0, 0};
    app().Draw();
    renderer().EndFrame();
    stretched->anchoredPosition = {140, 90};
    app().Draw();
    ASSERT_GT(renderer().EndFrame().width, 0);
    EXPECT_LE(LargestDifference(plainMoved, renderer().CanvasPixels()), 2);
}
