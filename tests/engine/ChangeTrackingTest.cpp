#include <gtest/gtest.h>

#include <string>

#include "economy/PassProgressLine.h"
#include "economy/TopBarPanel.h"
#include "engine/app/App.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Text.h"
#include "shell/SceneManager.h"
#include "shell/scenes/HomeScene.h"
#include "tests/support/StartedGameFixture.h"

namespace {
class ChangeTrackingTest : public StartedGameFixture {
protected:
    Engine::Renderer& renderer() { return Engine::App::Instance().GetRenderer(); }
    Engine::Rect Frame() {
        Engine::App::Instance().Draw();
        return renderer().EndFrame();
    }
    // How many canvas pixels differ between a partly redrawn canvas and a
    // whole drawing of the same frame.
    size_t DifferingFromWholeDrawing() {
        const auto partly = renderer().CanvasPixels();
        renderer().Invalidate();
        Frame();
        const auto whole = renderer().CanvasPixels();
        size_t differing = 0;
        for (size_t i = 0; i < whole.size(); ++i) differing += partly[i] != whole[i];
        return differing;
    }
};
}  // namespace

// On the real renderer: an unchanged frame draws nothing; a changed number
// redraws a small area only; and the canvas drawn in part is the picture a
// whole drawing of the same frame gives.
TEST_F(ChangeTrackingTest, OnlyWhatChangedIsDrawnAndThePictureStaysRight) {
    Run(3);  // the home's arrival animations end
    Frame();
    const Engine::Rect unchanged = Frame();
    EXPECT_LE(unchanged.width * unchanged.height, 0.0f) << "an unchanged frame was drawn";

    auto* coins = dynamic_cast<Engine::Text*>(game().TopBarPanel->Find("CoinUI/Value"));
    ASSERT_NE(coins, nullptr);
    coins->SetText("7");  // narrower than "500": the old digits must be cleared too
    const Engine::Rect changed = Frame();
    EXPECT_GT(changed.width * changed.height, 0.0f);
    EXPECT_LT(changed.width * changed.height, 0.05f * 1080 * 1920) << "a number change redrew most of the screen";
    EXPECT_EQ(DifferingFromWholeDrawing(), 0u) << "the partly redrawn canvas differs from a whole drawing";

    // Two changes far apart (the top bar and the pass line low on the home)
    // are redrawn as two small areas, not as everything between them.
    coins->SetText("8");
    game().SceneManager->HomeScene->PassProgress->RatioText->SetText("12%");
    const Engine::Rect both = Frame();
    float drawn = 0;
    for (const auto& area : renderer().LastDrawnAreas()) drawn += area.width * area.height;
    EXPECT_GE(renderer().LastDrawnAreas().size(), 2u);
    EXPECT_GT(both.height, 0.4f * 1920) << "the two changes are expected far apart";
    EXPECT_LT(drawn, 0.05f * 1080 * 1920) << "two small changes redrew the screen between them";
    EXPECT_EQ(DifferingFromWholeDrawing(), 0u) << "the canvas redrawn in two parts differs from a whole drawing";
}
