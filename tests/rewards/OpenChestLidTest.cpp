#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/App.h"
#include "engine/render/Renderer.h"
#include "rewards/AnimatedChest.h"
#include "rewards/ChestGrade.h"
#include "tests/support/HeadlessCanvas.h"

namespace {
// The open lid's face inside the 420-pixel open frame, clear of its rounded
// corners and outline.
constexpr int LidLeft = 80, LidRight = 340, LidTop = 94, LidBottom = 180;
// The frame drawn at its own size in the middle of the canvas.
constexpr int FrameLeft = Engine::Renderer::CanvasWidth / 2 - 210;
constexpr int FrameTop = Engine::Renderer::CanvasHeight / 2 - 210;

using OpenChestLidTest = HeadlessCanvas;
}  // namespace

// The open chest's lid is solid: drawn by the real renderer over a blue and
// then over a red background, no pixel of the lid changes.
TEST_F(OpenChestLidTest, TheOpenLidHidesWhatIsBehindIt) {
    for (int grade = 0; grade < ChestGrade::Count; ++grade) {
        SCOPED_TRACE("grade " + std::to_string(grade));
        auto chest = app().Root()->AddNew<AnimatedChest>();
        chest->ChestIndex(grade);
        chest->SetOpened();
        app().clearColor = Engine::Color::FromRgb(0x0000FF);
        const std::vector<uint8_t> overBlue = DrawWhole();
        app().clearColor = Engine::Color::FromRgb(0xFF0000);
        const std::vector<uint8_t> overRed = DrawWhole();
        int seeThrough = 0;
        for (int y = LidTop; y <= LidBottom; ++y)
            for (int x = LidLeft; x <= LidRight; ++x) {
                const uint32_t blue = PixelAt(overBlue, FrameLeft + x, FrameTop + y);
                if (blue != PixelAt(overRed, FrameLeft + x, FrameTop + y)) ++seeThrough;
            }
        EXPECT_EQ(seeThrough, 0) << "lid pixels showing the background";
        EXPECT_NE(PixelAt(overBlue, FrameLeft + 210, FrameTop + 140), 0x0000FFu) << "the chest was drawn";
        chest->RemoveFromParent();
    }
}
