#include <gtest/gtest.h>

#include <signal.h>

#include <filesystem>
#include <memory>
#include <string>

#include "tests/support/GameProcess.h"
#include "tests/support/PrivateDisplay.h"

// The game in a real window, asked to end at the moment its display goes
// away (a session logging out stops both at once): the process ends. The X
// library ends it from inside SDL when the display is lost; nothing may then
// wait on the dead display connection.
TEST(DisplayLost, TheGameEndsWhenItsDisplayGoesAwayAsItQuits) {
    auto display = std::make_unique<PrivateDisplay>();
    if (!display->Ready()) GTEST_SKIP() << "Xvfb could not be started";
    const auto folder = ReturningPlayerFolder("display-lost");
    GameProcess game(display->Name(), folder / "data", {"--offline", "--verbose", "--now", "2026-12-23T08:00:00Z"});
    ASSERT_TRUE(game.Started());
    ASSERT_TRUE(game.WaitForLog("Start-up complete", 30)) << game.Log();

    game.Signal(SIGTERM);
    display.reset();  // the X server stops at the same moment
    EXPECT_TRUE(game.WaitForExit(10)) << "the game was still running 10 s after its display went away";
    std::filesystem::remove_all(folder);
}
