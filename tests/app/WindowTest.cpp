#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/GameProcess.h"
#include "tests/support/PrivateDisplay.h"

// Where the home screen's play control sits on a given day: higher while a
// weekend event shows its entry below it.
struct HomeDay {
    const char* name;
    const char* now;
    int playCanvasY;
};

class Window : public ::testing::TestWithParam<HomeDay> {};

// The game in a real window on a display of its own: a real mouse click on
// the play control (through the X server, not the game's own input calls)
// moves the game from the home screen to the category selection. The game's
// script checks the scene and exits 0 only if the click worked. A fixed UTC
// now makes the home screen the same on every run.
TEST_P(Window, RealMouseClickOnPlayOpensTheCategorySelection) {
    if (Shell("command -v xdotool").empty() || Shell("command -v Xvfb").empty())
        GTEST_SKIP() << "xdotool and Xvfb are needed (scripts/packages.txt)";
    PrivateDisplay display;
    ASSERT_FALSE(display.Name().empty()) << "Xvfb did not start";
    const auto folder = ReturningPlayerFolder(std::string("window-") + GetParam().name);
    const auto script = folder / "window.qvs";
    // Game time: long enough for the click to land on a loaded machine.
    std::ofstream(script) << "wait 20\nexpect-scene LevelSelectScene\nquit\n";
    GameProcess game(display.Name(), folder / "data",
                     {"--offline", "--verbose", "--now", GetParam().now, "--script", script.string()});
    ASSERT_TRUE(game.Started());
    // The game says when the home screen is up; only then is the play control there.
    ASSERT_TRUE(game.WaitForLog("Start-up complete", 60)) << "the game never reached the home screen";
    const std::string window = GameWindow(display.Name());
    EXPECT_FALSE(window.empty()) << "no game window";
    if (!window.empty()) ClickOnCanvas(display.Name(), window, 0, GetParam().playCanvasY);
    game.WaitForExit(120);
    EXPECT_TRUE(game.ExitedCleanly()) << "the click did not open the category selection";
    std::filesystem::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(Home, Window,
                         ::testing::Values(HomeDay{"Weekday", "2026-12-23T10:00:00Z", -430},
                                           // Monday 02:00 on the event clock (UTC - 4 h): inside a weekend event.
                                           HomeDay{"EventDay", "2027-01-04T06:00:00Z", -330}),
                         [](const auto& info) { return std::string(info.param.name); });
