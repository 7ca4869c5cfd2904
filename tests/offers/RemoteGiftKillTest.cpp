#include <gtest/gtest.h>

#include <signal.h>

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
constexpr const char* Now = "2027-01-04T08:00:00Z";

int SavedGems(const fs::path& data) {
    const std::string shown = Shell(QUORVIX_BINARY_DIR "/quorvix-save show " + (data / "gamedata.dat").string());
    const auto at = shown.find("\"Gem\":");
    return at == std::string::npos ? -1 : std::atoi(shown.c_str() + at + 6);
}
}  // namespace

// The real game in a real-time window takes a remote gift of 25 gems shown
// at the app start and is killed while the gems are still flying. The next
// launch has them exactly once, and the gift does not come back that day.
TEST(RemoteGiftKill, KillDuringTheFlightNeitherLosesNorRepeatsTheGift) {
    if (Shell("command -v Xvfb").empty()) GTEST_SKIP() << "Xvfb is not installed";
    const fs::path folder = ReturningPlayerFolder("gift-kill");
    const fs::path data = folder / "data";
    ASSERT_EQ(std::system((QUORVIX_BINARY_DIR "/quorvix-save write " + (data / "gamedata.dat").string() +
                           " --Level 1 --Coin 350 --Gem 42 > /dev/null")
                              .c_str()),
              0);
    std::ofstream(data / "config.json") << R"({"play_cost":"0","re_roll_category":"10","timer_puzzle":"20",
        "fifty_fifty_hint":"10","re_roll_hint":"15","solve_it_hint":"25","locked_cat_play_cost":"30",
        "unlocked_cat_play_cost":"5","bonus_chest_slider":"1","base_gem_value":"2,5,10,20",
        "base_coin_value":"20,50,100,200","bonus_chest_value":"50,5","freebie_gems":"10","freebie_coins":"100",
        "freebie_noads":"1","daily_bonus_chest_feature":"0","bingo_day_timer":"1","reset_cat_cost":"20",
        "reroll_bingo_cost":"gem,30","quiz_options_delay":"1.0","FalconAdsActive":"false",
        "custom_dialog_vars":"gift","gift":{"dialogType":"gems","location":"app-started",
        "currencyCount":{"gems":25},"callToActionButton":{"type":"free","label":"Take It"}}})";
    std::ofstream(data / "settings.json") << R"({"RemoteConfigUrl": ")" << (data / "config.json").string() << "\"}";

    // A first level reached opens the pass track first; closing it goes home.
    const fs::path taken = folder / "taken.png";
    std::ofstream(folder / "take.qvs") << "wait 5\ntap BattlePassScrollScene/CloseButton\nwait 3\n"
                                          "expect-active ModulerCustomDialog true\n"
                                          "tap ModulerCustomDialog/Content/ActionButton\nscreenshot "
                                       << taken.string() << "\nwait 30\nquit\n";
    PrivateDisplay display;
    ASSERT_TRUE(display.Ready()) << "no X server";
    GameProcess game(display.Name(), data,
                     {"--verbose", "--seed", "7", "--now", Now, "--script", (folder / "take.qvs").string()});
    ASSERT_TRUE(game.Started());
    bool seen = false;
    for (int i = 0; i < 600 && !seen; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        seen = fs::exists(taken);
        if (!game.Running()) break;
    }
    // The dialog closes in 0.1 s and the gems fly for a second or more.
    if (seen) std::this_thread::sleep_for(std::chrono::milliseconds(200));
    game.Signal(SIGKILL);
    game.WaitForExit(10);
    const std::string window = game.Log();
    ASSERT_TRUE(seen) << "the gift was never taken:\n" << window;
    ASSERT_NE(window.find("Remote dialog gift of 0 coins and 25 gems credited and saved"), std::string::npos) << window;
    ASSERT_EQ(window.find("Remote dialog gift has arrived"), std::string::npos) << "the kill came after the flight";
    EXPECT_EQ(SavedGems(data), 67);

    // The rank reward was left unclaimed, so the pass track opens again first.
    std::ofstream(folder / "again.qvs") << "wait 5\ntap BattlePassScrollScene/CloseButton\nwait 3\n"
                                           "expect-scene HomeScene\nexpect-active ModulerCustomDialog false\nquit\n";
    const std::string again = Shell("SDL_AUDIODRIVER=dummy " + Binary + " --headless --verbose --seed 7 --now " + Now +
                                    " --data-dir " + data.string() + " --script " + (folder / "again.qvs").string() +
                                    " 2>&1; echo status=$?");
    EXPECT_NE(again.find("status=0"), std::string::npos) << again;
    EXPECT_NE(again.find("Remote configuration applied"), std::string::npos) << again;
    EXPECT_EQ(SavedGems(data), 67);
    fs::remove_all(folder);
}
