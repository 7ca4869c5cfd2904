/*
 * Checks that a file write either replaces the whole content or leaves the old content alone.
 * Content goes to a temporary file beside the target, and the tests read both files to see how far
 * a write got. A byte limit shared by the whole process stands in for a crash partway through.
 */
#include <gtest/gtest.h>

#include "engine/storage/AtomicFile.h"
#include "tests/foundation/TempFolder.h"

namespace {

class AtomicFileTest : public ::testing::Test {
protected:
    // The limit is static state, so a test that stops at a failed ASSERT would otherwise pass it
    // on to the next test.
    void TearDown() override { Engine::AtomicFile::ClearWriteLimit(); }
    TempFolder folder;
};

TEST_F(AtomicFileTest, ReplacesContentAndLeavesNoTemporaryFile) {
    auto path = folder / "file.dat";
    std::string error;
    ASSERT_TRUE(Engine::AtomicFile::Write(path, "old content", error)) << error;
    ASSERT_TRUE(Engine::AtomicFile::Write(path, "new", error)) << error;
    EXPECT_EQ(ReadAll(path), "new");
    EXPECT_FALSE(std::filesystem::exists(Engine::AtomicFile::TemporaryPath(path)));
}

// An interruption at any byte leaves the old file exactly as it was.
TEST_F(AtomicFileTest, InterruptedWriteKeepsOldContent) {
    auto path = folder / "file.dat";
    std::string error;
    ASSERT_TRUE(Engine::AtomicFile::Write(path, "old content", error));
    const std::string replacement = "a much longer replacement text";
    // The cuts cover nothing written, one byte, exactly the 11 bytes of "old content", and all but
    // the last of the replacement's 30 bytes. At 11 the temporary file holds "a much long".
    for (std::size_t cut : {std::size_t{0}, std::size_t{1}, std::size_t{11}, replacement.size() - 1}) {
        Engine::AtomicFile::SetWriteLimit(cut);
        EXPECT_FALSE(Engine::AtomicFile::Write(path, replacement, error)) << "cut " << cut;
        EXPECT_EQ(ReadAll(path), "old content") << "cut " << cut;
        EXPECT_EQ(ReadAll(Engine::AtomicFile::TemporaryPath(path)), replacement.substr(0, cut));
    }
    Engine::AtomicFile::ClearWriteLimit();
    ASSERT_TRUE(Engine::AtomicFile::Write(path, replacement, error));
    EXPECT_EQ(ReadAll(path), replacement);
}

TEST_F(AtomicFileTest, MissingFolderIsReportedNotCreated) {
    std::string error;
    EXPECT_FALSE(Engine::AtomicFile::Write(folder / "no-such-folder" / "file.dat", "x", error));
    EXPECT_NE(error.find("cannot create"), std::string::npos) << error;
}

}  // namespace
