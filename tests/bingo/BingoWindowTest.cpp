#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/GameProcess.h"
#include "tests/support/PrivateDisplay.h"

// The game in a real window with the daily bingo on: a real mouse click on
// the home screen's bingo thumbnail (through the X server) opens the board.
// The game's script checks the board scene and exits 0 only if it opened.
TEST(BingoWindow, RealClickOnTheHomeThumbnailOpensTheBoard) {
    if (Shell("command -v Xvfb").empty() || Shell("command -v xdotool").empty())
        GTEST_SKIP() << "Xvfb or xdotool is not installed";
    PrivateDisplay display;
    ASSERT_TRUE(display.Ready()) << "Xvfb did not start";
    const auto folder = ReturningPlayerFolder("bingo-window");
    const auto script = folder / "window.qvs";
    std::ofstream(script) << "wait 20\nexpect-scene BingoRewardScene\nquit\n";
    GameProcess game(display.Name(), folder / "data",
                     {"--offline", "--verbose", "--preset", "DailyBonusChestFeature=1", "--now", "2027-01-06T10:00:00Z",
                      "--script", script.string()});
    ASSERT_TRUE(game.Started());
    ASSERT_TRUE(game.WaitForLog("Start-up complete", 60)) << "the game never reached the home screen";
    const std::string window = GameWindow(display.Name());
    ASSERT_FALSE(window.empty()) << "no game window";
    ClickOnCanvas(display.Name(), window, -370, 170);  // the bingo thumbnail
    game.WaitForExit(120);
    EXPECT_TRUE(game.ExitedCleanly()) << "the click did not open the bingo board";
    std::filesystem::remove_all(folder);
}
