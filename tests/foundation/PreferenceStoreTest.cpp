/*
 * Exercises the SQLite-backed preference store against real files: plain use, a killed process, a
 * damaged file and a full disk. Most checks close the store and open the same path again, because
 * the cache of an open store could answer correctly even if nothing had reached the file. Damage
 * and lack of space must end differently: a damaged file is moved aside under a ".damaged-" name
 * and replaced by a fresh store, while a full disk leaves the file in place and only makes writes
 * fail.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <thread>

#include "engine/storage/PreferenceStore.h"
#include "tests/foundation/TempFolder.h"
#include "tests/support/SmallDisk.h"

namespace {

class PreferenceStoreTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(store.Open(StorePath())); }
    std::filesystem::path StorePath() const { return folder / "prefs.sqlite3"; }

    // Declared before the store so that it is destroyed after it, and the folder outlives the open
    // database.
    TempFolder folder;
    Engine::PreferenceStore store;
};

TEST_F(PreferenceStoreTest, KeepsTextValuesAcrossReopen) {
    EXPECT_FALSE(store.Has("a"));
    EXPECT_EQ(store.Get("a"), std::nullopt);
    ASSERT_TRUE(store.Set("a", "first"));
    ASSERT_TRUE(store.Set("a", "second"));
    ASSERT_TRUE(store.Set("empty", ""));
    // The explicit lengths keep the zero bytes; built from the bare literals, the key would end at
    // "nul" and the value at "v".
    ASSERT_TRUE(store.Set(std::string("nul\0key", 7), std::string("v\0w", 3)));
    store.Close();

    ASSERT_TRUE(store.Open(StorePath()));
    EXPECT_EQ(store.Get("a"), "second");
    EXPECT_TRUE(store.Has("empty"));
    EXPECT_EQ(store.Get("empty"), "");
    EXPECT_EQ(store.Get(std::string("nul\0key", 7)), std::string("v\0w", 3));
}

TEST_F(PreferenceStoreTest, DeleteAndDeleteAllReachTheFile) {
    store.Set("a", "1");
    store.Set("b", "2");
    store.Set("c", "3");
    EXPECT_TRUE(store.Delete("a"));
    EXPECT_FALSE(store.Has("a"));
    // Deleting a key that does not exist counts as success.
    EXPECT_TRUE(store.Delete("never-there"));

    // A second connection sees what the first wrote: the cache writes through.
    Engine::PreferenceStore other;
    ASSERT_TRUE(other.Open(StorePath()));
    EXPECT_FALSE(other.Has("a"));
    EXPECT_EQ(other.Get("b"), "2");

    EXPECT_TRUE(store.DeleteAll());
    EXPECT_FALSE(store.Has("b"));
    EXPECT_FALSE(store.Has("c"));
    // Reopened so that the answer comes from the file and not from what this connection held
    // before DeleteAll.
    other.Close();
    ASSERT_TRUE(other.Open(StorePath()));
    EXPECT_FALSE(other.Has("b"));
}

// A value whose Set returned is kept even when the process is killed at once.
TEST_F(PreferenceStoreTest, SetSurvivesKillRightAfterReturn) {
    // Closed before the fork because a SQLite connection must not be carried into a child process.
    store.Close();
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Engine::PreferenceStore own;
        bool ok = own.Open(StorePath());
        for (int i = 0; ok && i < 200; ++i) ok = own.Set("key" + std::to_string(i), std::to_string(i));
        // SIGKILL runs no destructor and no Close, so only what each Set had already handed over
        // can survive. The exit below is reached only after a failed write, and it skips the
        // cleanup of objects copied from the parent.
        if (ok) kill(getpid(), SIGKILL);
        _exit(1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child failed to write";
    ASSERT_TRUE(store.Open(StorePath()));
    for (int i = 0; i < 200; ++i) EXPECT_EQ(store.Get("key" + std::to_string(i)), std::to_string(i));
}

TEST_F(PreferenceStoreTest, DamagedFileIsKeptAsideAndAFreshStoreOpens) {
    store.Close();
    const std::string junk = "this is not a database, but the player's bytes";
    WriteAll(StorePath(), junk + std::string(4096, 'x'));
    testing::internal::CaptureStderr();
    ASSERT_TRUE(store.Open(StorePath()));
    std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("unreadable"), std::string::npos) << log;

    EXPECT_FALSE(store.Has("a"));
    EXPECT_TRUE(store.Set("a", "1"));
    int keptCopies = 0;
    for (auto& entry : std::filesystem::directory_iterator(folder.path)) {
        if (entry.path().filename().string().find(".damaged-") == std::string::npos) continue;
        std::string name = entry.path().filename().string();
        // SQLite's side files may be kept along with the database; they are not counted as further
        // copies.
        if (name.ends_with("-wal") || name.ends_with("-shm")) continue;
        ++keptCopies;
        EXPECT_EQ(ReadAll(entry.path()).substr(0, junk.size()), junk);
    }
    EXPECT_EQ(keptCopies, 1);
}

}  // namespace

namespace {

int KeptCopies(const std::filesystem::path& folder) {
    int copies = 0;
    for (auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.find(".damaged-") != std::string::npos && !name.ends_with("-wal") && !name.ends_with("-shm")) ++copies;
    }
    return copies;
}

size_t Lines(const std::string& text) { return size_t(std::count(text.begin(), text.end(), '\n')); }

}  // namespace

// One zeroed page: the quick check at open finds it, the store is kept
// aside once, and the fresh store keeps what is written to it.
TEST_F(PreferenceStoreTest, DamagedPageIsFoundAtOpenAndKeptAsideOnce) {
    for (int i = 0; i < 400; ++i) ASSERT_TRUE(store.Set("key" + std::to_string(i), std::string(200, 'v')));
    store.Close();
    {
        std::fstream file(StorePath(), std::ios::in | std::ios::out | std::ios::binary);
        // Offset 8192 is the start of the third 4096-byte page. The first page with the file
        // header stays intact, so the damage cannot be noticed from the header alone. The 400
        // values of 200 bytes come to 80,000 bytes, enough to reach well past this page.
        file.seekp(4096 * 2);
        const std::string zeros(4096, '\0');
        file.write(zeros.data(), zeros.size());
    }
    testing::internal::CaptureStderr();
    ASSERT_TRUE(store.Open(StorePath()));
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("unreadable"), std::string::npos) << log;
    EXPECT_EQ(KeptCopies(folder.path), 1);
    ASSERT_TRUE(store.Set("after", "kept"));
    store.Close();
    ASSERT_TRUE(store.Open(StorePath()));
    EXPECT_EQ(store.Get("after"), "kept");
    EXPECT_EQ(KeptCopies(folder.path), 1);
}

// A full disk is not damage: writes fail and are logged once, the store is
// never copied aside, and once space is back the store works again, also
// when it had to be opened on the full disk.
TEST(PreferenceStoreFullDisk, FailsQuietlyAndRecoversWhenSpaceReturns) {
    SmallDisk disk(64 * 1024);
    if (!disk.Mounted()) GTEST_SKIP() << "cannot mount a small tmpfs here (needs root)";
    const auto path = disk.path / "prefs.sqlite3";
    Engine::PreferenceStore store;
    ASSERT_TRUE(store.Open(path));
    ASSERT_TRUE(store.Set("before", "1"));
    disk.Fill();
    testing::internal::CaptureStderr();
    int failed = 0;
    // Small writes may still fit in the space left, so not all 500 have to fail, only more than
    // 400.
    for (int i = 0; i < 500; ++i) failed += !store.Set("key" + std::to_string(i), std::string(1000, 'v'));
    store.Close();
    for (int i = 0; i < 200; ++i) store.Set("closed" + std::to_string(i), "x");
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_GT(failed, 400);
    // The 500 writes on the full disk and the 200 made after Close share this limit of two lines.
    EXPECT_LE(Lines(log), 2u) << log;
    EXPECT_EQ(KeptCopies(disk.path), 0);

    disk.Free();
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    // No Open comes between the Close above and this Set, so the store has to get back to its file
    // by itself.
    EXPECT_TRUE(store.Set("after", "2"));
    store.Close();
    ASSERT_TRUE(store.Open(path));
    EXPECT_EQ(store.Get("before"), "1");
    EXPECT_EQ(store.Get("after"), "2");
    EXPECT_EQ(KeptCopies(disk.path), 0);
}
