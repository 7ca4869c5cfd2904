#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "engine/system/Reachability.h"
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

// A canvas point (centre origin, y up) in the 540 x 960 window.
std::string WindowPoint(float x, float y) {
    return std::to_string(static_cast<int>(270 + x / 2)) + " " + std::to_string(static_cast<int>(480 - y / 2));
}
}  // namespace

// The game in a real window on its own display, clicked through the X
// server: the coin field opens the store, the free-coins row starts the
// house ad, its countdown runs out in real time, the close control ends it,
// and the top bar then shows the 100 coins (the game's own script checks
// the bar and exits 0 only then).
TEST(VideoWindow, WatchedVideoFromTheStoreShowsItsCoinsInTheTopBar) {
    if (Shell("command -v xdotool").empty() || Shell("command -v Xvfb").empty())
        GTEST_SKIP() << "xdotool or Xvfb is not installed";
    if (!Engine::Reachability::HasNetwork()) GTEST_SKIP() << "the store needs a network interface up";
    PrivateDisplay display;
    ASSERT_TRUE(display.Ready()) << "no private X display";
    const auto folder = std::filesystem::temp_directory_path() / ("quorvix-video-window-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "data");
    // A returning player: the consent asked on a first launch was answered.
    std::ofstream(folder / "data" / "consent.json") << R"({"answer": "agreed"})";
    const auto script = folder / "video.qvs";
    std::ofstream(script) << "wait 26\nexpect-text TopBarPanel/CoinUI/Value 600\nquit\n";
    int logPipe[2];
    ASSERT_EQ(pipe(logPipe), 0);
    const pid_t child = fork();
    if (child == 0) {
        dup2(logPipe[1], 2);
        close(logPipe[0]);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setenv("DISPLAY", display.Name().c_str(), 1);
        const std::string binary = QUORVIX_BINARY_DIR "/quorvix";
        execl(binary.c_str(), binary.c_str(), "--verbose", "--data-dir", (folder / "data").c_str(), "--script",
              script.c_str(), "--now", "2027-01-04T10:00:00Z", static_cast<char*>(nullptr));
        _exit(127);
    }
    ASSERT_GT(child, 0);
    close(logPipe[1]);
    FILE* log = fdopen(logPipe[0], "r");
    char line[1024];
    bool home = false, video = false;
    while (!(home && video) && fgets(line, sizeof line, log)) {
        home = home || std::strstr(line, "Start-up complete") != nullptr;
        video = video || std::strstr(line, "Rewarded video loaded") != nullptr;
    }
    ASSERT_TRUE(home && video) << "the game never reached the home screen with a video loaded";
    std::thread drain([log] {
        char rest[1024];
        while (fgets(rest, sizeof rest, log)) {
        }
        fclose(log);
    });
    const std::string x = "DISPLAY=" + display.Name() + " xdotool ";
    std::string window = Shell(x + "search --name '^Quorvix$' 2>/dev/null | head -n 1");
    window.erase(window.find_last_not_of(" \n") + 1);
    ASSERT_FALSE(window.empty()) << "no game window";
    auto click = [&](float canvasX, float canvasY) {
        Shell(x + "mousemove --window " + window + " " + WindowPoint(canvasX, canvasY) + " click 1");
    };
    using namespace std::chrono_literals;
    std::this_thread::sleep_for(500ms);
    click(-20, 872);  // the coin field of the top bar
    std::this_thread::sleep_for(1500ms);
    click(0, 205);  // the free-coins row, second in the store
    std::this_thread::sleep_for(6500ms);  // the ad's countdown runs out
    click(440, 870);  // the ad's close control
    int status = 0;
    for (int i = 0; i < 400; ++i) {
        if (waitpid(child, &status, WNOHANG) == child) break;
        std::this_thread::sleep_for(100ms);
        if (i == 399) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
        }
    }
    drain.join();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the top bar did not show the video's coins";
    std::filesystem::remove_all(folder);
}
