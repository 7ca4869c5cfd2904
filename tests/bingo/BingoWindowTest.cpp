#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "tests/support/PrivateDisplay.h"

namespace {
std::string Shell(const std::string& command) {
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    char buffer[256];
    while (pipe && fgets(buffer, sizeof buffer, pipe)) output += buffer;
    if (pipe) pclose(pipe);
    return output;
}

}  // namespace

// The game in a real window with the daily bingo on: a real mouse click on
// the home screen's bingo thumbnail (through the X server) opens the board.
// The game's script checks the board scene and exits 0 only if it opened.
TEST(BingoWindow, RealClickOnTheHomeThumbnailOpensTheBoard) {
    if (Shell("command -v Xvfb").empty() || Shell("command -v xdotool").empty())
        GTEST_SKIP() << "Xvfb or xdotool is not installed";
    PrivateDisplay display;
    ASSERT_TRUE(display.Ready()) << "Xvfb did not start";
    const auto folder = std::filesystem::temp_directory_path() / ("quorvix-bingo-window-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const auto script = folder / "window.qvs";
    std::ofstream(script) << "wait 20\nexpect-scene BingoRewardScene\nquit\n";
    // A returning player: the consent asked on a first launch was answered.
    std::filesystem::create_directories(folder / "data");
    std::ofstream(folder / "data" / "consent.json") << R"({"answer": "agreed"})";
    int logPipe[2];
    ASSERT_EQ(pipe(logPipe), 0);
    const pid_t child = fork();
    if (child == 0) {
        dup2(logPipe[1], 2);
        close(logPipe[0]);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setenv("DISPLAY", display.Name().c_str(), 1);
        const std::string binary = QUORVIX_BINARY_DIR "/quorvix";
        execl(binary.c_str(), binary.c_str(), "--offline", "--verbose", "--preset", "DailyBonusChestFeature=1", "--now",
              "2027-01-06T10:00:00Z",
              "--data-dir", (folder / "data").c_str(), "--script", script.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    ASSERT_GT(child, 0);
    close(logPipe[1]);
    FILE* log = fdopen(logPipe[0], "r");
    char line[1024];
    bool homeShown = false;
    while (!homeShown && fgets(line, sizeof line, log)) homeShown = std::strstr(line, "Start-up complete") != nullptr;
    ASSERT_TRUE(homeShown) << "the game never reached the home screen";
    std::thread drain([log] {
        char rest[1024];
        while (fgets(rest, sizeof rest, log)) {
        }
        fclose(log);
    });
    const std::string env = "DISPLAY=" + display.Name() + " ";
    std::string window = Shell(env + "xdotool search --name '^Quorvix$' 2>/dev/null | head -n 1");
    window.erase(window.find_last_not_of(" \n") + 1);
    ASSERT_FALSE(window.empty()) << "no game window";
    // Canvas (-370, 170), the thumbnail, in the 540 x 960 window is (85, 395).
    Shell(env + "xdotool mousemove --window " + window + " 85 395 click 1");
    int status = 0;
    for (int i = 0; i < 1200; ++i) {
        if (waitpid(child, &status, WNOHANG) == child) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (i == 1199) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
        }
    }
    drain.join();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the click did not open the bingo board";
    std::filesystem::remove_all(folder);
}
