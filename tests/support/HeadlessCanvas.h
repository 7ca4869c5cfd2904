#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/app/App.h"
#include "engine/render/Renderer.h"

// The engine alone, headless, on a blue canvas: tests draw nodes on it and
// read the real renderer's pixels back.
class HeadlessCanvas : public ::testing::Test {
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
    // Draws the whole frame and returns the canvas pixels.
    std::vector<uint8_t> DrawWhole() {
        app().Draw();
        app().GetRenderer().Invalidate();
        app().GetRenderer().EndFrame();
        return app().GetRenderer().CanvasPixels();
    }
    // The canvas pixel at (x, y), top-left origin, as 0xRRGGBB.
    static uint32_t PixelAt(const std::vector<uint8_t>& pixels, int x, int y) {
        const uint8_t* p = &pixels[(static_cast<size_t>(y) * Engine::Renderer::CanvasWidth + x) * 4];
        return (p[0] << 16) | (p[1] << 8) | p[2];
    }
};
