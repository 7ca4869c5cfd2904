/*
 * Draws one nine-part picture in solid red at ten scales and counts the pixels inside its outline
 * that are not pure red. The expected outline is worked out by hand from size, scale and position.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/App.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Image.h"
#include "tests/support/HeadlessCanvas.h"

using SeamlessDrawingTest = HeadlessCanvas;

// A solid sliced picture drawn at scales 0.1 to 1.0, at sizes and places that
// fall between pixels, covers its whole area: no background shows through
// where its nine parts meet.
TEST_F(SeamlessDrawingTest, SlicedPictureHasNoGapsAtAnyScale) {
    auto sprite = std::make_shared<Engine::Sprite>(30, 30, std::vector<uint8_t>(30 * 30 * 4, 0));
    auto& px = const_cast<std::vector<uint8_t>&>(sprite->Pixels());
    for (size_t i = 0; i < px.size(); i += 4) {
        // The buffer starts as zeros, four bytes a pixel, so red and alpha both need setting for
        // opaque red.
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
        const auto bytes = DrawWhole();
        const float halfW = 333.3f * scale / 2, halfH = 217.7f * scale / 2;
        const float cx = Engine::Renderer::CanvasWidth / 2.0f + image->anchoredPosition.x;
        // Canvas y points up but pixel rows count downwards, hence the minus sign.
        const float cy = Engine::Renderer::CanvasHeight / 2.0f - image->anchoredPosition.y;
        int gaps = 0;
        // Edge pixels may be only partly covered, so the scan stays at least one pixel inside; at
        // scale 0.1 the picture is still about 33 by 22 pixels.
        for (int y = static_cast<int>(std::ceil(cy - halfH)) + 1; y < static_cast<int>(cy + halfH) - 1; ++y)
            for (int x = static_cast<int>(std::ceil(cx - halfW)) + 1; x < static_cast<int>(cx + halfW) - 1; ++x)
                gaps += PixelAt(bytes, x, y) != 0xFF0000;
        EXPECT_EQ(gaps, 0) << "scale " << scale;
    }
}
