#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "foundation/save/GameDataFile.h"
#include "tests/foundation/TempFolder.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

// Starts the real game headless, offline, playing levels without end on
// `data`; its output goes to `log`.
pid_t StartAutoplay(const fs::path& data, const fs::path& log, int seed) {
    std::vector<std::string> arguments = {QUORVIX_BINARY_DIR "/quorvix", "--headless", "--offline",
                                          "--data-dir", data.string(), "--autoplay", "1000000",
                                          "--seed", std::to_string(seed)};
    std::vector<char*> argv;
    for (auto& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&files, 1, 2);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    pid_t pid = -1;
    if (posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&files);
    return pid;
}

// The Level of the save file at `path`; nothing when it does not read.
std::optional<int> SavedLevel(const fs::path& path, std::string& error) {
    std::string bytes;
    GameData record;
    if (!GameDataFile::ReadBytes(path, bytes, error) || !GameDataFile::Decode(bytes, record, error)) return {};
    return record.Level;
}

// SQLite's full integrity check of the preference store: "ok" when whole.
std::string IntegrityOf(const fs::path& store) {
    sqlite3* database = nullptr;
    std::string verdict;
    if (sqlite3_open_v2(store.c_str(), &database, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_exec(
            database, "PRAGMA integrity_check;",
            [](void* out, int, char** values, char**) {
                *static_cast<std::string*>(out) += values[0] ? values[0] : "";
                return 0;
            },
            &verdict, nullptr);
    } else {
        verdict = database ? sqlite3_errmsg(database) : "cannot open";
    }
    sqlite3_close(database);
    return verdict;
}

std::vector<std::string> KeptAside(const fs::path& data) {
    std::vector<std::string> kept;
    for (const auto& entry : fs::recursive_directory_iterator(data))
        if (entry.path().filename().string().find(".damaged-") != std::string::npos)
            kept.push_back(entry.path().lexically_relative(data).string());
    return kept;
}

}  // namespace

// The game killed with SIGKILL at random moments, again and again, and
// started again on the same data folder: after every kill the save and its
// backup read, the preference store is whole, nothing was kept aside as
// damaged, the level never goes back, and the runs together finish at least
// one level per kill. The moments are drawn from a window that widens when
// runs end before a level and narrows when they get far ahead, so the test
// keeps to its pace on a slow or a busy machine. QUORVIX_KILLS sets the
// number of kills (50 by default); QUORVIX_KILL_SEED the random seed.
TEST(KillRestart, SaveAndStoreSurviveKillsAtRandomMoments) {
    const int kills = std::getenv("QUORVIX_KILLS") ? std::atoi(std::getenv("QUORVIX_KILLS")) : 50;
    const unsigned seed = std::getenv("QUORVIX_KILL_SEED") ? unsigned(std::atoi(std::getenv("QUORVIX_KILL_SEED")))
                                                             : unsigned(std::random_device{}());
    std::mt19937 random(seed);
    TempFolder work;
    const fs::path data = work / "data";
    const fs::path log = work / "run.log";
    double window = 0.4;
    int level = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int kill = 0; kill < kills; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill + 1) + " of " + std::to_string(kills) + ", seed " +
                     std::to_string(seed));
        const pid_t game = StartAutoplay(data, log, kill + 1);
        ASSERT_GT(game, 0);
        const double wait = std::uniform_real_distribution<double>(0.02, window)(random);
        std::this_thread::sleep_for(std::chrono::duration<double>(wait));
        ::kill(game, SIGKILL);
        int status = 0;
        ::waitpid(game, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the game ended by itself before the kill:\n" << ReadAll(log);

        std::string error;
        const auto saved = SavedLevel(data / "gamedata.dat", error);
        if (fs::exists(data / "gamedata.dat") || level > 0) {
            ASSERT_TRUE(saved.has_value()) << "the save does not read: " << error;
            ASSERT_GE(*saved, level) << "the level went back";
            if (fs::exists(data / "gamedata.dat.bak"))
                ASSERT_TRUE(SavedLevel(data / "gamedata.dat.bak", error).has_value()) << "the backup: " << error;
            level = *saved;
        }
        if (fs::exists(data / "preferences.sqlite3")) ASSERT_EQ(IntegrityOf(data / "preferences.sqlite3"), "ok");
        ASSERT_EQ(KeptAside(data), std::vector<std::string>{}) << ReadAll(log);

        // Aim at about two levels per kill.
        if (level < 2 * (kill + 1)) window = std::min(window * 1.3, 20.0);
        else window = std::max(window * 0.9, 0.1);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("kill test: %d kills, %d levels, %.1f s, seed %u\n", kills, level, seconds, seed);
    EXPECT_GE(level, kills);
}
