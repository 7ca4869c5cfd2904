#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "engine/system/Reachability.h"
#include "tests/support/GameProcess.h"
#include "tests/support/PrivateDisplay.h"

// The game in a real window on its own display, clicked through the X
// server: the coin field opens the store, the free-coins row starts the
// house ad, its countdown runs out in real time, the close control ends it,
// and the top bar then shows the 100 coins (the game's own script checks
// the bar and exits 0 only then).
TEST(VideoWindow, WatchedVideoFromTheStoreShowsItsCoinsInTheTopBar) {
    if (Shell("command -v xdotool").empty() || Shell("command -v Xvfb").empty())
        GTEST_SKIP() << "xdotool or Xvfb is not installed";
    if (!Engine::Reachability::HasNetwork()) GTEST_SKIP() << "the store needs a network interface up";
    PrivateDisplay display;
    ASSERT_TRUE(display.Ready()) << "no private X display";
    const auto folder = ReturningPlayerFolder("video-window");
    const auto script = folder / "video.qvs";
    std::ofstream(script) << "wait 26\nexpect-text TopBarPanel/CoinUI/Value 600\nquit\n";
    GameProcess game(display.Name(), folder / "data",
                     {"--verbose", "--script", script.string(), "--now", "2027-01-04T10:00:00Z"});
    ASSERT_TRUE(game.Started());
    const bool home = game.WaitForLog("Start-up complete", 60);
    const bool video = home && game.WaitForLog("Rewarded video loaded", 60);
    ASSERT_TRUE(home && video) << "the game never reached the home screen with a video loaded";
    const std::string window = GameWindow(display.Name());
    ASSERT_FALSE(window.empty()) << "no game window";
    using namespace std::chrono_literals;
    std::this_thread::sleep_for(500ms);
    ClickOnCanvas(display.Name(), window, -20, 872);  // the coin field of the top bar
    std::this_thread::sleep_for(1500ms);
    ClickOnCanvas(display.Name(), window, 0, 205);  // the free-coins row, second in the store
    std::this_thread::sleep_for(6500ms);  // the ad's countdown runs out
    ClickOnCanvas(display.Name(), window, 440, 870);  // the ad's close control
    game.WaitForExit(40);
    EXPECT_TRUE(game.ExitedCleanly()) << "the top bar did not show the video's coins";
    std::filesystem::remove_all(folder);
}
