#include <gtest/gtest.h>

#include <string>

#include "economy/TopBarPanel.h"
#include "engine/app/App.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Text.h"
#include "tests/support/StartedGameFixture.h"

namespace {
class ChangeTrackingTest : public StartedGameFixture {
protected:
    Engine::Renderer& renderer() { return Engine::App::Instance().GetRenderer(); }
    Engine::Rect Frame() {
        Engine::App::Instance().Draw();
        return renderer().EndFrame();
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
    const auto partly = renderer().CanvasPixels();

    renderer().Invalidate();
    Frame();
    const auto whole = renderer().CanvasPixels();
    ASSERT_EQ(partly.size(), whole.size());
    size_t differing = 0;
    for (size_t i = 0; i < whole.size(); ++i) differing += partly[i] != whole[i];
    EXPECT_EQ(differing, 0u) << "the partly redrawn canvas differs from a whole drawing";
}
