/*
 * Drives StorageManager against real files in a temporary folder, through first start, saving,
 * interruption, damage, purging and odd things found in the save's place. The usual path is to
 * save with one manager, disturb the files, then load with a new manager on the same path, so that
 * only what reached the disk can satisfy the checks. Saving twice is how the tests get a backup,
 * which then holds the earlier record. Load recovers or starts afresh, while LoadData reports by
 * its result whether a record was loaded. The write limit, the clock and the preset are shared by
 * the whole process and are put back after use.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <thread>

#include "engine/core/IsoTime.h"
#include "engine/files/DataFolder.h"
#include "engine/storage/AtomicFile.h"
#include "engine/time/Clock.h"
#include "foundation/presets/GamePreset.h"
#include "foundation/save/GameDataFile.h"
#include "foundation/save/StorageManager.h"
#include "tests/foundation/FixtureFiles.h"

namespace {

class StorageManagerTest : public ::testing::Test {
protected:
    // The write limit is static, so it would outlive a test that an ASSERT ended early and make
    // later saves fail.
    void TearDown() override { Engine::AtomicFile::ClearWriteLimit(); }

    std::filesystem::path SavePath() const { return folder / "gamedata.dat"; }
    // Builds a separate manager for the same path on each call; two of them share nothing but the
    // files.
    StorageManager Manager(bool purge = false) const { return StorageManager(SavePath(), purge); }

    // The files beside the save whose names mark them as kept aside.
    std::vector<std::filesystem::path> KeptAside() const {
        std::vector<std::filesystem::path> kept;
        for (auto& entry : std::filesystem::directory_iterator(folder.path))
            if (entry.path().filename().string().find(".damaged-") != std::string::npos)
                kept.push_back(entry.path());
        return kept;
    }

    // Several fields depend on the level, so records of different levels are easy to tell apart:
    // level 5 gives Coin 1005 and the ids q5 and q6.
    GameData SavedRecord(int level) const {
        GameData data;
        data.Level = level;
        data.Coin = 1000 + level;
        data.AddPlayedGameIds({"q" + std::to_string(level), "q" + std::to_string(level + 1)});
        return data;
    }

    TempFolder folder;
};

TEST_F(StorageManagerTest, FirstLoadCreatesFreshSave) {
    StorageManager manager = Manager();
    manager.Load();
    EXPECT_EQ(manager.GameData.Coin, 500);
    EXPECT_EQ(manager.GameData.Gem, 100);
    ASSERT_TRUE(std::filesystem::exists(SavePath()));

    StorageManager again = Manager();
    ASSERT_TRUE(again.LoadData());
    EXPECT_EQ(again.GameData, manager.GameData);
    // The stamp comes from the running clock, so only its length can be foretold: 20 characters.
    EXPECT_EQ(again.GameData.TimeStamp->size(), std::string("2026-12-23T08:00:00Z").size());
}

TEST_F(StorageManagerTest, SaveAndLoadRoundTrip) {
    StorageManager manager = Manager();
    // Without a save, LoadData returns false, where Load in the test above creates one.
    EXPECT_FALSE(manager.LoadData());
    manager.GameData = SavedRecord(37);
    manager.GameData.EventGameIds.reset();
    // Fixes the time so that the stamp is known. The system clock returns before saved is
    // asserted, because a failing ASSERT leaves the test at once and would carry the fixed time
    // into later tests.
    Engine::Clock::Instance().SetUtcNow(*Engine::IsoTime::Parse("2026-12-22T19:45:10Z"));
    bool saved = manager.SaveData();
    Engine::Clock::Instance().UseSystemUtc();
    ASSERT_TRUE(saved);
    // SaveData puts the stamp into the manager's own record too, which is why the reader's record
    // can be compared with it as a whole below.
    EXPECT_EQ(manager.GameData.TimeStamp, "2026-12-22T19:45:10Z");

    StorageManager reader = Manager();
    ASSERT_TRUE(reader.LoadData());
    EXPECT_EQ(reader.GameData, manager.GameData);
    EXPECT_EQ(reader.GameData.EventGameIds, std::nullopt);
}

// An interruption at any byte of a save leaves the previous record whole.
TEST_F(StorageManagerTest, InterruptedSaveKeepsPreviousRecord) {
    StorageManager manager = Manager();
    manager.GameData = SavedRecord(1);
    ASSERT_TRUE(manager.SaveData());
    // Copied after the save, so that it includes the time stamp SaveData set.
    GameData previous = manager.GameData;
    std::size_t fullSize = GameDataFile::Encode(SavedRecord(2)).size();

    // The cuts stop the write before the first byte, after one byte, early on, about halfway and
    // near the end.
    for (std::size_t cut : {std::size_t{0}, std::size_t{1}, std::size_t{17}, fullSize / 2, fullSize - 1}) {
        manager.GameData = SavedRecord(2);
        Engine::AtomicFile::SetWriteLimit(cut);
        testing::internal::CaptureStderr();
        EXPECT_FALSE(manager.SaveData()) << "cut " << cut;
        EXPECT_NE(testing::internal::GetCapturedStderr().find("not saved"), std::string::npos);
        // Lifted here so that the limit covers just the one failing save; the save after the loop
        // needs it gone.
        Engine::AtomicFile::ClearWriteLimit();

        StorageManager reader = Manager();
        ASSERT_TRUE(reader.LoadData()) << "cut " << cut;
        EXPECT_EQ(reader.GameData, previous) << "cut " << cut;
        EXPECT_TRUE(KeptAside().empty());
    }
    // The same manager must be able to save again after its failed attempts.
    manager.GameData = SavedRecord(2);
    ASSERT_TRUE(manager.SaveData());
    StorageManager reader = Manager();
    ASSERT_TRUE(reader.LoadData());
    EXPECT_EQ(reader.GameData.Level, 2);
}

// A child process saving in a loop is killed at arbitrary moments; the file
// always holds one whole record.
TEST_F(StorageManagerTest, KilledWhileSavingLeavesAWholeRecord) {
    {
        // Puts a whole record on disk before any child starts, so that a child killed before
        // finishing its first save still leaves something to load.
        StorageManager manager = Manager();
        manager.GameData = SavedRecord(0);
        ASSERT_TRUE(manager.SaveData());
    }
    for (int round = 0; round < 6; ++round) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            StorageManager manager = Manager();
            manager.GameData = SavedRecord(0);
            std::vector<std::string> ids(20000, "q12345");
            manager.GameData.AddPlayedGameIds(ids);
            // The child must not run on into the parent's checks, so this loop has no end of its
            // own: it stops by the kill or by _exit, which skips the exit handlers inherited from
            // the test program.
            for (int level = 1;; ++level) {
                manager.GameData.Level = level;
                if (!manager.SaveData()) _exit(1);
            }
        }
        // The waits are 5, 12, 19, 26, 33 and 40 ms, so the kill falls at a different point in
        // each round.
        std::this_thread::sleep_for(std::chrono::milliseconds(5 + 7 * round));
        kill(child, SIGKILL);
        int status = 0;
        // Waiting for the child's end ensures that nothing is still writing when the reader loads.
        // A child that left through _exit(1) after a failed save is caught by the WIFSIGNALED
        // check.
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child stopped by itself";

        StorageManager reader = Manager();
        testing::internal::CaptureStderr();
        ASSERT_TRUE(reader.LoadData()) << "round " << round;
        // Silence matters as much as success: a load that had to report a problem would mean that
        // the kill had harmed the save.
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "round " << round;
        EXPECT_TRUE(KeptAside().empty());
    }
}

TEST_F(StorageManagerTest, DamagedSaveIsKeptAsideAndBackupRestored) {
    StorageManager manager = Manager();
    manager.GameData = SavedRecord(5);
    ASSERT_TRUE(manager.SaveData());
    GameData good = manager.GameData;
    manager.GameData = SavedRecord(6);
    ASSERT_TRUE(manager.SaveData());  // the backup now holds level 5

    std::string damaged = ReadAll(SavePath()).substr(0, 100);
    WriteAll(SavePath(), damaged);

    StorageManager reader = Manager();
    testing::internal::CaptureStderr();
    reader.Load();
    std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("cannot be read"), std::string::npos) << log;
    EXPECT_NE(log.find("restored from the backup"), std::string::npos) << log;
    EXPECT_EQ(reader.GameData, good);

    auto kept = KeptAside();
    ASSERT_EQ(kept.size(), 1u);
    // The file kept aside must hold the very bytes that were found, not a repaired copy.
    EXPECT_EQ(ReadAll(kept[0]), damaged);

    // A later manager must get the same record through LoadData, so the recovery has to last
    // beyond the reader's memory.
    StorageManager next = Manager();
    ASSERT_TRUE(next.LoadData());
    EXPECT_EQ(next.GameData, good);
}

TEST_F(StorageManagerTest, UnreadableSaveWithoutGoodBackupStartsFresh) {
    struct Case {
        const char* what;
        bool damagedBackup;
    };
    for (Case c : {Case{"no backup", false}, Case{"damaged backup", true}}) {
        // Each case has a folder of its own, so files kept aside in the first are not counted in
        // the second.
        TempFolder own;
        auto save = own / "gamedata.dat";
        WriteAll(save, ReadAll(SaveFixture("midgame.dat")).substr(0, 300));
        if (c.damagedBackup) WriteAll(own / "gamedata.dat.bak", "foreign bytes");

        StorageManager manager(save, false);
        testing::internal::CaptureStderr();
        manager.Load();
        std::string log = testing::internal::GetCapturedStderr();
        EXPECT_NE(log.find("starts afresh"), std::string::npos) << c.what << log;
        EXPECT_EQ(manager.GameData.Coin, 500) << c.what;
        EXPECT_EQ(manager.GameData.Level, 0) << c.what;

        int kept = 0;
        for (auto& entry : std::filesystem::directory_iterator(own.path))
            kept += entry.path().filename().string().find(".damaged-") != std::string::npos;
        // The cut save alone gives 1; a damaged backup is kept aside as well and gives 2.
        EXPECT_EQ(kept, c.damagedBackup ? 2 : 1) << c.what;
        // The fresh record must have been written to disk, or this LoadData would find nothing to
        // load.
        StorageManager reader(save, false);
        EXPECT_TRUE(reader.LoadData()) << c.what;
    }
}

TEST_F(StorageManagerTest, ForeignFileIsKeptNotOverwritten) {
    // The blank after \x04 ends the hex escape; a letter a directly behind it would be read as
    // another hex digit.
    const std::string foreign = "PK\x03\x04 a zip, not a save";
    WriteAll(SavePath(), foreign);
    StorageManager manager = Manager();
    testing::internal::CaptureStderr();
    manager.Load();
    // Capturing keeps the expected warnings out of the test output, and the capture must be ended
    // even though the text is not used.
    testing::internal::GetCapturedStderr();
    auto kept = KeptAside();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(ReadAll(kept[0]), foreign);
    EXPECT_EQ(manager.GameData.Gem, 100);
}

TEST_F(StorageManagerTest, PurgeDeletesSaveAndBackup) {
    StorageManager manager = Manager();
    manager.GameData = SavedRecord(3);
    // The first save creates the file and the second turns that record into the backup, so the
    // purge has both to delete.
    manager.SaveData();
    manager.SaveData();
    ASSERT_TRUE(std::filesystem::exists(manager.BackupFilePath()));

    StorageManager purging = Manager(true);
    purging.Load();
    EXPECT_EQ(purging.GameData.Level, 0);
    EXPECT_FALSE(std::filesystem::exists(purging.BackupFilePath()));
    // Level 0 read from disk shows that the purging run also saved a fresh record in place of
    // level 3.
    StorageManager reader = Manager();
    ASSERT_TRUE(reader.LoadData());
    EXPECT_EQ(reader.GameData.Level, 0);

    reader.DeleteData();
    EXPECT_FALSE(std::filesystem::exists(SavePath()));
    EXPECT_FALSE(reader.LoadData());
}

// The preset's file name may not lead out of the data folder.
TEST_F(StorageManagerTest, PresetFileNameStaysInsideDataFolder) {
    GamePreset& preset = GamePreset::Instance();
    std::string original = preset.GAMEDATA_FILENAME;
    // Joining a folder with an absolute path such as /etc/passwd yields the absolute path alone,
    // so simply appending the name would leave the data folder, as the two dotted names would. The
    // empty name would give no file at all.
    for (const char* name : {"../outside.dat", "/etc/passwd", "", ".."}) {
        preset.GAMEDATA_FILENAME = name;
        testing::internal::CaptureStderr();
        auto path = StorageManager::DefaultSaveFilePath();
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(path, Engine::DataFolder::Path() / GamePreset::DefaultSaveFileName) << name;
    }
    preset.GAMEDATA_FILENAME = "player.sav";
    EXPECT_EQ(StorageManager::DefaultSaveFilePath(), Engine::DataFolder::Path() / "player.sav");
    // The preset is one shared instance. The checks above are EXPECTs, which do not leave the test
    // on failure, so this line is still reached.
    preset.GAMEDATA_FILENAME = original;
}

}  // namespace

namespace {

// A save file hurt in one way, with the backup holding level 5.
struct HurtSave {
    const char* what;
    // Called with the save's path once both the save (level 6) and the backup (level 5) exist.
    std::function<void(const std::filesystem::path& save)> hurt;
    // How many files or folders must be kept aside after loading: 0 when the save is simply gone,
    // otherwise 1.
    size_t keptAside;
};

// GoogleTest finds this by its name and signature and prints the case's name in place of raw
// bytes.
void PrintTo(const HurtSave& c, std::ostream* out) { *out << c.what; }

// WithParamInterface adds only GetParam. TestWithParam would bring in a second testing::Test base
// beside the one from StorageManagerTest.
class StorageManagerHurtSave : public StorageManagerTest, public ::testing::WithParamInterface<HurtSave> {};

}  // namespace

// Whatever happened to the save file, the backup's progress comes back, the
// thing found in the save's place is kept aside (never deleted), and saving
// works again.
TEST_P(StorageManagerHurtSave, BackupIsRestoredAndSavingGoesOn) {
    StorageManager manager = Manager();
    manager.GameData = SavedRecord(5);
    ASSERT_TRUE(manager.SaveData());
    const GameData good = manager.GameData;
    manager.GameData = SavedRecord(6);
    ASSERT_TRUE(manager.SaveData());
    GetParam().hurt(SavePath());

    StorageManager reader = Manager();
    testing::internal::CaptureStderr();
    reader.Load();
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("restored from the backup"), std::string::npos) << log;
    // Level 6 existed only in the hurt save, so the player returns to level 5, one save back.
    EXPECT_EQ(reader.GameData, good);
    EXPECT_EQ(KeptAside().size(), GetParam().keptAside);
    EXPECT_TRUE(std::filesystem::exists(manager.BackupFilePath()));

    reader.GameData.Level = 7;
    ASSERT_TRUE(reader.SaveData());
    StorageManager next = Manager();
    ASSERT_TRUE(next.LoadData());
    EXPECT_EQ(next.GameData.Level, 7);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StorageManagerHurtSave,
    ::testing::Values(
        HurtSave{"Missing", [](const auto& save) { std::filesystem::remove(save); }, 0},
        HurtSave{"Folder",
                 [](const auto& save) {
                     std::filesystem::remove(save);
                     // The inner folder matters: a directory that is not empty cannot be deleted
                     // by a plain remove or replaced by a rename.
                     std::filesystem::create_directories(save / "inner");
                 },
                 1},
        HurtSave{"Pipe",
                 [](const auto& save) {
                     std::filesystem::remove(save);
                     // mkfifo fails if the name is taken, hence the remove first. Opening a pipe
                     // to read normally waits for a writer, so a load that did not look at the
                     // file type first could hang here.
                     ASSERT_EQ(mkfifo(save.c_str(), 0644), 0);
                 },
                 1},
        // 200 MB that take no disk space: too large to be a save, never read.
        HurtSave{"Huge", [](const auto& save) { std::filesystem::resize_file(save, 200u << 20); }, 1}),
    [](const auto& info) { return std::string(info.param.what); });

// A folder where the backup belongs, found during a restore, is kept aside
// as well; the player starts afresh and saving works.
TEST_F(StorageManagerTest, FolderInTheBackupsPlaceIsKeptAside) {
    WriteAll(SavePath(), "damaged");
    std::filesystem::create_directories(folder / "gamedata.dat.bak" / "inner");
    StorageManager manager = Manager();
    testing::internal::CaptureStderr();
    manager.Load();
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(manager.GameData.Level, 0);
    // One for the damaged save and one for the folder found at the backup's path.
    EXPECT_EQ(KeptAside().size(), 2u);
    manager.GameData.Level = 3;
    // Two saves, so that the second has a regular save to turn into the backup.
    ASSERT_TRUE(manager.SaveData());
    ASSERT_TRUE(manager.SaveData());
    EXPECT_TRUE(std::filesystem::is_regular_file(manager.BackupFilePath()));
}

// A stale temporary name of any kind (a file or a folder left behind) does
// not stop the next save.
TEST_F(StorageManagerTest, StaleTemporaryOfAnyKindIsClearedBeforeSaving) {
    for (bool asFolder : {false, true}) {
        const auto stale = Engine::AtomicFile::TemporaryPath(SavePath());
        if (asFolder) std::filesystem::create_directories(stale / "inner");
        else WriteAll(stale, "half a save");
        StorageManager manager = Manager();
        // A different level in each pass, 8 and then 9, so the second cannot pass by reading what
        // the first one saved.
        manager.GameData = SavedRecord(asFolder ? 9 : 8);
        ASSERT_TRUE(manager.SaveData()) << asFolder;
        StorageManager reader = Manager();
        ASSERT_TRUE(reader.LoadData());
        EXPECT_EQ(reader.GameData.Level, asFolder ? 9 : 8);
        EXPECT_FALSE(std::filesystem::exists(stale));
    }
}
