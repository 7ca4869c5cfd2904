/*
 * Exercises the SQLite-backed key and text store that preferences are built on. Values must
 * survive a reopen, be visible to a second connection, and outlast a process killed right after
 * writing. A file that cannot be read as a database is moved aside with its bytes intact, and a
 * new store opens in its place.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/storage/PreferenceStore.h"
#include "tests/foundation/TempFolder.h"

namespace {

class PreferenceStoreTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(store.Open(StorePath())); }
    std::filesystem::path StorePath() const { return folder / "prefs.sqlite3"; }

    // Declared before the store, so the store is destroyed, and its file released, before the
    // folder object goes.
    TempFolder folder;
    Engine::PreferenceStore store;
};

TEST_F(PreferenceStoreTest, KeepsTextValuesAcrossReopen) {
    EXPECT_FALSE(store.Has("a"));
    EXPECT_EQ(store.Get("a"), std::nullopt);
    ASSERT_TRUE(store.Set("a", "first"));
    ASSERT_TRUE(store.Set("a", "second"));
    ASSERT_TRUE(store.Set("empty", ""));
    // The explicit lengths 7 and 3 keep the bytes after the embedded NUL, where a plain C string
    // would end. Keys and values must both be stored by length.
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
    // The second connection is opened again so that its answer cannot come from what it held
    // before DeleteAll.
    other.Close();
    ASSERT_TRUE(other.Open(StorePath()));
    EXPECT_FALSE(other.Has("b"));
}

// A value whose Set returned is kept even when the process is killed at once.
TEST_F(PreferenceStoreTest, SetSurvivesKillRightAfterReturn) {
    // An open SQLite connection must not be carried across fork, so the child opens its own.
    store.Close();
    pid_t child = fork();
    ASSERT_GE(child, 0);
    // The child must never return into the test runner. It ends either by SIGKILL or through
    // _exit, which runs no destructors or exit handlers.
    if (child == 0) {
        Engine::PreferenceStore own;
        bool ok = own.Open(StorePath());
        for (int i = 0; ok && i < 200; ++i) ok = own.Set("key" + std::to_string(i), std::to_string(i));
        // SIGKILL cannot be caught, so nothing gets closed or flushed after the last Set.
        if (ok) kill(getpid(), SIGKILL);
        _exit(1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // Only a child that completed all 200 writes dies by signal. One that failed exits normally
    // with status 1.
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
        // SQLite's companion files may be set aside too, and they are not copies of the database.
        if (name.ends_with("-wal") || name.ends_with("-shm")) continue;
        ++keptCopies;
        EXPECT_EQ(ReadAll(entry.path()).substr(0, junk.size()), junk);
    }
    EXPECT_EQ(keptCopies, 1);
}

}  // namespace
