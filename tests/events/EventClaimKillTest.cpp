#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "tests/support/GameProcess.h"
#include "tests/support/PrivateDisplay.h"

namespace {

namespace fs = std::filesystem;
const std::string Binary = QUORVIX_BINARY_DIR "/quorvix";
constexpr const char* Saturday = "2027-01-09T14:30:00Z";  // Myths & Legends: steps every 5 levels

struct Balances {
    int coins = -1, gems = -1;
};

Balances Saved(const fs::path& data) {
    const std::string shown = Shell(QUORVIX_BINARY_DIR "/quorvix-save show " + (data / "gamedata.dat").string());
    const auto number = [&shown](const std::string& field) {
        const auto at = shown.find("\"" + field + "\":");
        return at == std::string::npos ? -1 : std::atoi(shown.c_str() + at + field.size() + 3);
    };
    return {number("Coin"), number("Gem")};
}

}  // namespace

// The real game in a real-time window is killed while the coins and gems of
// a claimed event reward are still flying. The next launch has the reward
// exactly once (540 coins, 104 gems from 500 and 100) and the step claimed:
// its claim control does not come back.
TEST(EventClaimKill, KillDuringTheFlightNeitherLosesNorRepeatsTheReward) {
    if (Shell("command -v Xvfb").empty()) GTEST_SKIP() << "Xvfb is not installed";
    const fs::path folder = fs::temp_directory_path() / ("quorvix-event-kill-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path data = folder / "data";
    const std::string headless = "SDL_AUDIODRIVER=dummy " + Binary + " --headless --offline --seed 7 --now " +
                                 Saturday + " --data-dir " + data.string();
    // A first launch installs the content and starts the event; then the player has five event levels.
    ASSERT_EQ(std::system((headless + " --exit-after 8 > /dev/null 2>&1").c_str()), 0);
    const std::string setBalances = QUORVIX_BINARY_DIR "/quorvix-save write " + (data / "gamedata.dat").string() +
                                    " --EventLevel 5 --Coin 500 --Gem 100 > /dev/null";
    ASSERT_EQ(std::system(setBalances.c_str()), 0);
    // The day's bonus chest is taken first, so the window run goes straight home.
    std::ofstream(folder / "daily.qvs") << "wait 6\nexpect-scene DailyBonusScene\ntap DailyBonusScene/Chest1\nwait 3\n"
                                           "tap DailyBonusScene/DoneButton\nwait 2\nquit\n";
    ASSERT_EQ(std::system((headless + " --script " + (folder / "daily.qvs").string() + " > /dev/null 2>&1").c_str()), 0);
    ASSERT_EQ(std::system(setBalances.c_str()), 0);

    // A returning player: the consent asked on a first launch was answered.
    std::ofstream(data / "consent.json") << R"({"answer": "agreed"})";
    const fs::path claimed = folder / "claimed.png";
    std::ofstream(folder / "claim.qvs") << "wait 6\n"
                                           "tap HomeScene/EventButton\nwait 2\n"
                                           "expect-active EventScene/ClaimButton true\n"
                                           "tap EventScene/ClaimButton\nscreenshot "
                                        << claimed.string() << "\nwait 30\nquit\n";
    PrivateDisplay display;
    ASSERT_FALSE(display.Name().empty()) << "no X server";
    GameProcess game(display.Name(), data,
                     {"--offline", "--verbose", "--seed", "7", "--now", Saturday, "--script",
                      (folder / "claim.qvs").string()});
    ASSERT_TRUE(game.Started());
    bool seen = false;
    for (int i = 0; i < 600 && !seen; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        seen = fs::exists(claimed);
        if (!game.Running()) break;
    }
    // The flights take two seconds or more; this is well inside them.
    if (seen) std::this_thread::sleep_for(std::chrono::milliseconds(300));
    game.Signal(SIGKILL);
    game.WaitForExit(10);
    const std::string window = game.Log();
    ASSERT_TRUE(seen) << "the claim never happened:\n" << window;
    ASSERT_NE(window.find("Event reward step 1 paid 40 coins and 4 gems"), std::string::npos) << window;
    ASSERT_EQ(window.find("coins and gems have arrived"), std::string::npos) << "the kill came after the flights";

    Balances after = Saved(data);
    EXPECT_EQ(after.coins, 540);
    EXPECT_EQ(after.gems, 104);
    std::ofstream(folder / "again.qvs") << "wait 6\ntap HomeScene/EventButton\nwait 3\n"
                                           "expect-scene EventScene\nexpect-active EventScene/ClaimButton false\n"
                                           "expect-active EventScene/PlayCostButton true\nquit\n";
    EXPECT_EQ(std::system((headless + " --script " + (folder / "again.qvs").string() + " > /dev/null 2>&1").c_str()), 0);
    after = Saved(data);
    EXPECT_EQ(after.coins, 540);
    EXPECT_EQ(after.gems, 104);
    fs::remove_all(folder);
}
