#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

#include "tests/support/PrivateDisplay.h"

namespace {
std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Waits up to `seconds` for the child to end; true when it did.
bool Ended(pid_t child, double seconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    int status = 0;
    while (std::chrono::steady_clock::now() < until) {
        if (waitpid(child, &status, WNOHANG) == child) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}
}  // namespace

// The game in a real window, asked to end at the moment its display goes
// away (a session logging out stops both at once): the process ends. The X
// library ends it from inside SDL when the display is lost; nothing may then
// wait on the dead display connection.
TEST(DisplayLost, TheGameEndsWhenItsDisplayGoesAwayAsItQuits) {
    auto display = std::make_unique<PrivateDisplay>();
    if (!display->Ready()) GTEST_SKIP() << "Xvfb could not be started";
    const auto folder = std::filesystem::temp_directory_path() / ("quorvix-display-lost-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "data");
    std::ofstream(folder / "data" / "consent.json") << R"({"answer": "agreed"})";
    const auto log = folder / "log.txt";
    const pid_t child = fork();
    if (child == 0) {
        setenv("DISPLAY", display->Name().c_str(), 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        freopen(log.c_str(), "w", stdout);
        dup2(fileno(stdout), fileno(stderr));
        const std::string binary = QUORVIX_BINARY_DIR "/quorvix";
        execl(binary.c_str(), binary.c_str(), "--offline", "--verbose", "--now", "2026-12-23T08:00:00Z",
              "--data-dir", (folder / "data").c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    ASSERT_GT(child, 0);
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (ReadAll(log).find("Start-up complete") == std::string::npos && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ASSERT_NE(ReadAll(log).find("Start-up complete"), std::string::npos) << ReadAll(log);

    kill(child, SIGTERM);
    display.reset();  // the X server stops at the same moment
    const bool ended = Ended(child, 10);
    if (!ended) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
    EXPECT_TRUE(ended) << "the game was still running 10 s after its display went away";
    std::filesystem::remove_all(folder);
}
