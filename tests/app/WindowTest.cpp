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

// Where the home screen's play control sits on a given day: higher while a
// weekend event shows its entry below it.
struct HomeDay {
    const char* name;
    const char* now;
    int playCanvasY;
};

class Window : public ::testing::TestWithParam<HomeDay> {};

// The game in a real window on a display of its own: a real mouse click on
// the play control (through the X server, not the game's own input calls)
// moves the game from the home screen to the category selection. The game's
// script checks the scene and exits 0 only if the click worked. A fixed UTC
// now makes the home screen the same on every run.
TEST_P(Window, RealMouseClickOnPlayOpensTheCategorySelection) {
    if (Shell("command -v xdotool").empty() || Shell("command -v Xvfb").empty())
        GTEST_SKIP() << "xdotool and Xvfb are needed (scripts/packages.txt)";
    PrivateDisplay display;
    ASSERT_FALSE(display.Name().empty()) << "Xvfb did not start";
    const std::string onDisplay = "DISPLAY=" + display.Name() + " ";
    const auto folder = std::filesystem::temp_directory_path() /
                        ("quorvix-window-" + std::to_string(::getpid()) + "-" + GetParam().name);
    std::filesystem::create_directories(folder);
    const auto script = folder / "window.qvs";
    // Game time: long enough for the click to land on a loaded machine.
    std::ofstream(script) << "wait 20\nexpect-scene LevelSelectScene\nquit\n";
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
        execl(binary.c_str(), binary.c_str(), "--offline", "--verbose", "--now", GetParam().now, "--data-dir",
              (folder / "data").c_str(), "--script", script.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    ASSERT_GT(child, 0);
    close(logPipe[1]);
    // The game says when the home screen is up; only then is the play control there.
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
    const std::string window = [&] {
        std::string id = Shell(onDisplay + "xdotool search --name '^Quorvix$' 2>/dev/null | head -n 1");
        id.erase(id.find_last_not_of(" \n") + 1);
        return id;
    }();
    EXPECT_FALSE(window.empty()) << "no game window";
    // The 1080 x 1920 canvas (origin at the centre, y up) fills the 540 x 960 window.
    const int x = 270, y = 480 - GetParam().playCanvasY / 2;
    if (!window.empty())
        Shell(onDisplay + "xdotool mousemove --window " + window + " " + std::to_string(x) + " " +
              std::to_string(y) + " click 1");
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
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the click did not open the category selection";
    std::filesystem::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(Home, Window,
                         ::testing::Values(HomeDay{"Weekday", "2026-12-23T10:00:00Z", -430},
                                           // Monday 02:00 on the event clock (UTC - 4 h): inside a weekend event.
                                           HomeDay{"EventDay", "2027-01-04T06:00:00Z", -330}),
                         [](const auto& info) { return std::string(info.param.name); });
