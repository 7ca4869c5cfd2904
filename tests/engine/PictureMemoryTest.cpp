#include <gtest/gtest.h>
#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Image.h"
#include "tests/support/HeadlessCanvas.h"

namespace {

// Pictures written as PNG files at test time, each a solid colour (0xRRGGBB)
// with, where asked, one see-through pixel in its corner.
class PictureMemoryTest : public HeadlessCanvas {
protected:
    void SetUp() override {
        HeadlessCanvas::SetUp();
        folder_ = std::filesystem::temp_directory_path() / ("quorvix-pictures-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override {
        HeadlessCanvas::TearDown();
        std::filesystem::remove_all(folder_);
    }

    // A solid picture in the given layout: 32-bit RGBA, 24-bit RGB, or 8-bit
    // with a palette (as the backgrounds are stored).
    std::string WritePicture(const std::string& name, int size, uint32_t rgb, bool seeThroughCorner = false,
                             Uint32 layout = SDL_PIXELFORMAT_RGBA32) {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, layout);
        const uint8_t r = rgb >> 16, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
        if (layout == SDL_PIXELFORMAT_INDEX8) {
            const SDL_Color colours[2] = {{0, 0, 0, 255}, {r, g, b, 255}};
            SDL_SetPaletteColors(surface->format->palette, colours, 0, 2);
        }
        SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, r, g, b, 255));
        if (seeThroughCorner) {
            const SDL_Rect corner{0, 0, 1, 1};
            SDL_FillRect(surface, &corner, SDL_MapRGBA(surface->format, r, g, b, 0));
        }
        const auto path = (folder_ / (name + ".png")).string();
        EXPECT_EQ(IMG_SavePNG(surface, path.c_str()), 0);
        SDL_FreeSurface(surface);
        return path;
    }

    // A picture shown at its own size with its left edge at canvas x.
    std::shared_ptr<Engine::Image> Show(const std::shared_ptr<Engine::Sprite>& sprite, float x) {
        auto image = app().Root()->AddNew<Engine::Image>("Picture");
        image->SetSprite(sprite);
        image->sizeDelta = {static_cast<float>(sprite->Width()), static_cast<float>(sprite->Height())};
        image->anchoredPosition = {x + sprite->Width() / 2.0f - Engine::Renderer::CanvasWidth / 2.0f, 0};
        return image;
    }

    static int CanvasX(float x, int size) { return static_cast<int>(x) + size / 2; }
    std::filesystem::path folder_;
};

// A picture read from a file goes straight into its texture: the colours are
// the file's, no decoded copy stays beside the texture, and whether it is
// fully opaque is known from the file's pixels.
TEST_F(PictureMemoryTest, FilePictureIsDecodedStraightIntoItsTexture) {
    struct Case {
        uint32_t rgb;
        bool seeThroughCorner;
        Uint32 layout;
    };
    const Case cases[] = {{0xFF8000, false, SDL_PIXELFORMAT_RGBA32},
                          {0x30A040, true, SDL_PIXELFORMAT_RGBA32},
                          {0x10C0F0, false, SDL_PIXELFORMAT_RGB24},
                          {0xC02060, false, SDL_PIXELFORMAT_INDEX8}};
    float x = 0;
    for (const auto& c : cases) {
        const size_t decodedBefore = Engine::Sprite::DecodedBytes();
        auto sprite = Engine::Sprite::OpenFile(WritePicture("p" + std::to_string(c.rgb), 64, c.rgb, c.seeThroughCorner, c.layout));
        ASSERT_NE(sprite, nullptr);
        Show(sprite, x);
        const auto pixels = DrawWhole();
        EXPECT_EQ(PixelAt(pixels, CanvasX(x, 64), Engine::Renderer::CanvasHeight / 2), c.rgb);
        EXPECT_NE(sprite->Texture(), nullptr);
        EXPECT_EQ(sprite->Opaque(), !c.seeThroughCorner) << std::hex << c.rgb;
        EXPECT_EQ(Engine::Sprite::DecodedBytes(), decodedBefore) << std::hex << c.rgb;
        x += 100;
    }
}

// Over the renderer's budget, the textures of the pictures drawn longest ago
// go first; a picture the frame draws is never released, and a released one
// is read again, with the same colours, when it is drawn once more.
TEST_F(PictureMemoryTest, TexturesOverTheBudgetGoOldestFirst) {
    const int size = 1024;
    const size_t one = static_cast<size_t>(size) * size * 4;
    const int count = static_cast<int>(Engine::Renderer::PictureTextureBudget / one) + 1;
    std::vector<std::shared_ptr<Engine::Sprite>> sprites;
    std::vector<std::shared_ptr<Engine::Image>> images;
    for (int i = 0; i < count; ++i) {
        sprites.push_back(Engine::Sprite::OpenFile(WritePicture("b" + std::to_string(i), size, 0x101010u * (i + 1))));
        images.push_back(Show(sprites.back(), 0));
        for (int j = 0; j < i; ++j) images[j]->SetActive(false);
        DrawWhole();  // each in a frame of its own, the first one longest ago
    }
    EXPECT_EQ(sprites[0]->Texture(), nullptr);
    for (int i = 1; i < count; ++i) EXPECT_NE(sprites[i]->Texture(), nullptr) << i;

    // Side by side in one frame, over the budget together: none may go.
    for (int i = 0; i < count; ++i) {
        images[i]->SetActive(true);
        images[i]->sizeDelta = {100, 100};
        images[i]->anchoredPosition = {i * 110.0f - 400, 0};
    }
    const auto pixels = DrawWhole();
    DrawWhole();
    for (int i = 0; i < count; ++i) {
        EXPECT_NE(sprites[i]->Texture(), nullptr) << i;
        EXPECT_EQ(PixelAt(pixels, Engine::Renderer::CanvasWidth / 2 - 400 + i * 110, Engine::Renderer::CanvasHeight / 2),
                  0x101010u * (i + 1))
            << i;
    }
}

}  // namespace
