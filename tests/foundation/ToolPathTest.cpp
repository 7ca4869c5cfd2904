/*
 * Starts the project's command-line programs and the game itself with paths they cannot use, and
 * checks that each run ends with status 1 and a reason. The first test walks a table of shell
 * commands that share one temporary folder; the second drops to another user to meet a real
 * permission error, and is skipped where that cannot be done.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "tests/support/ProcessOutput.h"
#include "tests/foundation/TempFolder.h"

namespace {

std::string Q(const std::filesystem::path& path) { return ProcessOutput::Quote(path.string()); }
std::string Binary(const std::string& name) { return Q(std::filesystem::path(QUORVIX_BINARY_DIR) / name); }

// Every program given a path it cannot use (a folder where a file belongs, a
// file where a folder belongs, a device, a missing or unreadable path) says
// which path and why, and exits with 1 instead of aborting or reading forever.
TEST(ToolPaths, UnusablePathsGiveAReasonAndExitOne) {
    TempFolder folder;
    const auto file = folder / "plain.txt";
    WriteAll(file, "{}");
    const auto missing = folder / "missing";
    const std::string save = Binary("quorvix-save"), content = Binary("quorvix-content"), game = Binary("quorvix");
    // Options shared by the game's cases; the data folder lies in the temporary folder, apart from
    // a player's own data.
    const std::string data = " --headless --exit-after 1 --data-dir " + Q(folder / "data");
    struct Case {
        std::string command;
        std::string reason;
    };
    const Case cases[] = {
        {save + " show " + Q(folder.path), "is a folder"},
        {save + " show " + Q(missing), "does not exist"},
        {save + " show /dev/zero", "is a character device"},
        {save + " write " + Q(folder.path) + " --Level 3", "is a folder"},
        {content + " validate " + Q(file), "is a file, not a folder"},
        {content + " validate " + Q(missing), "does not exist"},
        {content + " serve /dev/null --port 0", "is a character device, not a folder"},
        {content + " serve " + Q(folder.path) + " --port 0 --token-file " + Q(folder.path), "is a folder"},
        {content + " build " + Q(missing) + " " + Q(folder / "out"), "does not exist"},
        {content + " build " + Q(folder.path) + " " + Q(file), "is a file, not a folder"},
        {content + " validate " + Q(folder.path) + " --settings " + Q(folder.path), "is a folder"},
        {game + data + " --settings " + Q(folder.path), "is a folder"},
        {game + data + " --settings /dev/zero", "is a character device"},
        {game + data + " --script " + Q(folder.path), "is a folder"},
    };
    for (const Case& c : cases) {
        // Reading /dev/zero never reaches an end. If a program tried, timeout would stop it after
        // 20 seconds and return 124, which fails the status check instead of hanging the test.
        const auto result = ProcessOutput::Run("timeout 20 " + c.command + " 2>&1");
        EXPECT_EQ(result.ExitStatus, 1) << c.command << "\n" << result.Output;
        EXPECT_NE(result.Output.find(c.reason), std::string::npos) << c.command << "\n" << result.Output;
    }
    // This file was passed to validate and also named as the build's output folder, and neither
    // may change it.
    EXPECT_EQ(ReadAll(file), "{}");
}

// A file its reader may not open is named as unreadable (run as the
// unprivileged "nobody", since root reads everything).
TEST(ToolPaths, UnreadableFileIsNamed) {
    if (ProcessOutput::Run("command -v setpriv >/dev/null && id nobody >/dev/null").ExitStatus != 0 || geteuid() != 0)
        GTEST_SKIP() << "needs root and setpriv to act as another user";
    TempFolder folder;
    // Other users must be able to pass through the folder; otherwise the refusal could come from
    // the folder and not from the file's own mode, 0600, which lets only its owner read it.
    chmod(folder.path.c_str(), 0755);
    const auto secret = folder / "secret.dat";
    WriteAll(secret, "x");
    chmod(secret.c_str(), 0600);
    const auto result = ProcessOutput::Run("setpriv --reuid=nobody --regid=nogroup --clear-groups " +
                                           Binary("quorvix-save") + " show " + Q(secret) + " 2>&1");
    if (result.Output.find("Permission denied") == std::string::npos && result.ExitStatus == 126)
        GTEST_SKIP() << "nobody cannot run the built tool here: " << result.Output;
    // Status 1 shows that the tool itself ran and refused, and the full phrase below ties the
    // system's reason to the tool's own message.
    EXPECT_EQ(result.ExitStatus, 1) << result.Output;
    EXPECT_NE(result.Output.find("cannot be read: Permission denied"), std::string::npos) << result.Output;
}

}  // namespace
