#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/foundation/TempFolder.h"
#include "tests/support/SmallDisk.h"
#include "tests/support/ProcessOutput.h"

namespace fs = std::filesystem;

namespace {

struct GameRun {
    int status;
    std::string output;
};

// Runs the real game headless and offline on `data` with `extra` arguments.
GameRun RunGame(const fs::path& data, const std::string& extra) {
    const std::string command = "SDL_AUDIODRIVER=dummy " QUORVIX_BINARY_DIR "/quorvix --headless --offline --data-dir '" +
                                data.string() + "' --now 2026-12-23T08:00:00Z " + extra + " 2>&1";
    const ProcessOutput result = ProcessOutput::Run(command);
    return {result.ExitStatus, result.Output};
}

// Whether the folder holding `path` has an entry kept aside from it.
bool KeptAside(const fs::path& path) {
    for (const auto& entry : fs::directory_iterator(path.parent_path()))
        if (entry.path().filename().string().starts_with(path.filename().string() + ".damaged-")) return true;
    return false;
}

}  // namespace

// A folder where one of the game's files belongs (the save, its backup, the
// settings, the category list, a question file, the preference store, the
// save's temporary name)
// does not stop the start-up: it is kept aside (the temporary is cleared),
// logged, the home screen comes, and the save is written again.
TEST(DamagedDataFolder, FolderWhereAFileBelongsIsKeptAsideAndTheGameGoesOn) {
    TempFolder work;
    const fs::path script = work / "home.qvs";
    std::ofstream(script) << "wait 4\nexpect-scene HomeScene\n";
    const fs::path made = work / "made";
    const GameRun first = RunGame(made, "--script '" + script.string() + "'");
    ASSERT_EQ(first.status, 0) << first.output;
    ASSERT_TRUE(fs::exists(made / "gamedata.dat.bak"));

    for (const char* file : {"gamedata.dat", "gamedata.dat.bak", "gamedata.dat.new", "settings.json",
                             "category_list.json", "categories/animals/level.json", "preferences.sqlite3"}) {
        SCOPED_TRACE(file);
        const fs::path data = work / "data";
        fs::remove_all(data);
        fs::copy(made, data, fs::copy_options::recursive);
        fs::remove_all(data / file);
        fs::create_directories(data / file / "inner");

        const GameRun run = RunGame(data, "--script '" + script.string() + "'");
        EXPECT_EQ(run.status, 0) << run.output;
        if (std::string(file) == "gamedata.dat.new") {
            EXPECT_FALSE(fs::exists(data / file));
        } else {
            EXPECT_TRUE(KeptAside(data / file));
            EXPECT_NE(run.output.find(file), std::string::npos) << run.output;
        }
        EXPECT_TRUE(fs::is_regular_file(data / "gamedata.dat"));
        EXPECT_TRUE(fs::is_regular_file(data / "gamedata.dat.bak"));
    }
}

// A settings file nested far too deep is refused with a clear message, not
// a crash; the same file at a sane depth would be read.
TEST(DamagedDataFolder, DeeplyNestedSettingsAreRefusedClearly) {
    TempFolder work;
    const fs::path settings = work / "settings.json";
    std::ofstream(settings) << "{\"a\":" << std::string(200000, '[') << std::string(200000, ']') << "}";
    const GameRun run = RunGame(work / "data", "--settings '" + settings.string() + "' --exit-after 1");
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find("nests deeper than 64 levels"), std::string::npos) << run.output;
}

// The real game on a 64 KB disk: the built-in content does not fit and the
// preference store cannot grow, yet nothing is copied aside as damaged and
// the store's trouble is logged once, not on every read and write.
TEST(DamagedDataFolder, FullDiskIsNotDamage) {
    SmallDisk disk(64 * 1024);
    if (!disk.Mounted()) GTEST_SKIP() << "cannot mount a small tmpfs here (needs root)";
    const GameRun run = RunGame(disk.path, "--exit-after 30");
    EXPECT_EQ(run.status, 0) << run.output;
    size_t storeLines = 0;
    for (size_t at = run.output.find("Preference"); at != std::string::npos; at = run.output.find("Preference", at + 1))
        ++storeLines;
    EXPECT_LE(storeLines, 1u) << run.output;
    for (const auto& entry : fs::recursive_directory_iterator(disk.path))
        EXPECT_EQ(entry.path().filename().string().find(".damaged-"), std::string::npos) << entry.path();
}
