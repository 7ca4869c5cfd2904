#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "foundation/save/StorageManager.h"
#include "rewards/ChestGrade.h"
#include "tests/foundation/TempFolder.h"

extern char** environ;

namespace {
const std::string Binary = std::string(QUORVIX_BINARY_DIR) + "/quorvix";

// Starts the real game headless on `dataDir` with a script; returns its pid.
pid_t StartGame(const std::filesystem::path& dataDir, const std::filesystem::path& script) {
    std::vector<std::string> args = {Binary,        "--headless", "--offline",   "--seed", "1",
                                     "--now",       "2026-12-23T08:00:00Z",      "--data-dir", dataDir.string(),
                                     "--script",    script.string()};
    std::vector<char*> argv;
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn(&pid, Binary.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

int WaitExit(pid_t pid) {
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void WriteScript(const std::filesystem::path& path, const std::string& text) { std::ofstream(path) << text; }

GameData SavedRecord(const std::filesystem::path& dataDir) {
    StorageManager reader(dataDir / "gamedata.dat", false);
    EXPECT_TRUE(reader.LoadData());
    return reader.GameData;
}
}  // namespace

// The real game is killed (SIGKILL) in the middle of the reward carousel of
// rank 1, at two moments: just after the claim, and while the chest opens.
// Started again, the player has the rank's coins and gems exactly once and
// the pass does not offer the rank again.
TEST(PassKillTest, AKilledCarouselLeavesTheRewardPaidOnce) {
    const ChestGrade::Contents wood{20, 2};  // the built-in wood chest
    const int coins = 500 + 100 + wood.coins, gems = 100 + wood.gems;
    const struct {
        const char* moment;
        const char* steps;  // script lines after the claim
    } cases[] = {
        {"just after the claim", ""},
        {"while the chest opens",
         "wait 0.5\ntap BattlePassScrollScene/URDialog/NextButton\nwait 0.5\n"
         "tap BattlePassScrollScene/URDialog/Items/Chest1/ClaimButton\nwait 0.05\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.moment);
        TempFolder folder;
        const auto data = folder / "data";
        WriteScript(folder / "first.qvs", "wait 4\nquit\n");  // start-up done: the record is saved
        ASSERT_EQ(WaitExit(StartGame(data, folder / "first.qvs")), 0);
        {
            StorageManager writer(data / "gamedata.dat", false);
            ASSERT_TRUE(writer.LoadData());
            writer.GameData.Level = 1;
            writer.GameData.BadgeIndex = 1;
            ASSERT_TRUE(writer.SaveData());
        }
        const auto signal = folder / "in-carousel.png";
        WriteScript(folder / "claim.qvs", "wait 4.5\nexpect-scene BattlePassScrollScene\n"
                                          "tap BattlePassScrollScene/View/Content/0\n" +
                                              std::string(c.steps) + "screenshot " + signal.string() +
                                              "\nwait 100000\n");
        const pid_t pid = StartGame(data, folder / "claim.qvs");
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!std::filesystem::exists(signal) && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        ASSERT_TRUE(std::filesystem::exists(signal)) << "the game never reached the carousel";
        kill(pid, SIGKILL);
        WaitExit(pid);
        EXPECT_EQ(SavedRecord(data).Coin, coins);
        EXPECT_EQ(SavedRecord(data).Gem, gems);

        // Started again the game goes home: nothing left to claim, nothing paid again.
        WriteScript(folder / "again.qvs", "wait 4.5\nexpect-scene HomeScene\nquit\n");
        EXPECT_EQ(WaitExit(StartGame(data, folder / "again.qvs")), 0);
        EXPECT_EQ(SavedRecord(data).Coin, coins);
        EXPECT_EQ(SavedRecord(data).Gem, gems);
    }
}
