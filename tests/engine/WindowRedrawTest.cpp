#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <string>

#include "engine/app/App.h"
#include "engine/scene/Image.h"
#include "engine/time/Clock.h"

namespace {
// The engine alone in a real window on the test's display, with one square.
class WindowRedrawTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (the test command runs this under xvfb-run)";
        Engine::AppOptions options;
        options.headless = false;
        options.fixedStep = 1.0 / 60.0;
        std::string error;
        ASSERT_TRUE(app().Open(options, error)) << error;
        auto image = app().Root()->AddNew<Engine::Image>("Square");
        image->sizeDelta = {200, 200};
        image->color = {1, 0.5f, 0, 1};
        square = image.get();
        Steps(10);
    }
    void TearDown() override {
        if (std::getenv("DISPLAY")) app().Close();
    }
    Engine::App& app() { return Engine::App::Instance(); }
    unsigned long long Steps(int count) {
        const auto before = app().FramesShown();
        for (int i = 0; i < count; ++i) {
            app().Step();
            SDL_Delay(2);
        }
        return app().FramesShown() - before;
    }
    Engine::Image* square = nullptr;
};
}  // namespace

// Frames that change nothing are not shown; a change is shown once; a hidden
// window shows nothing; showing it again draws it once.
TEST_F(WindowRedrawTest, ShowsOnlyFramesThatChangeSomething) {
    EXPECT_EQ(Steps(30), 0u) << "an idle window kept drawing";
    square->anchoredPosition = {50, 0};
    EXPECT_EQ(Steps(30), 1u);

    SDL_HideWindow(app().Window());
    Steps(10);
    ASSERT_TRUE(app().WindowHidden());
    square->anchoredPosition = {-50, 0};
    EXPECT_EQ(Steps(30), 0u) << "a hidden window was drawn";

    SDL_ShowWindow(app().Window());
    const auto shown = Steps(30);
    EXPECT_GE(shown, 1u);
    EXPECT_LE(shown, 2u);
    EXPECT_FALSE(app().WindowHidden());
    EXPECT_EQ(Steps(30), 0u);
}
