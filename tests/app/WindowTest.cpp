#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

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

// The game in a real window on a display: a real mouse click on the play
// control (through the X server, not the game's own input calls) moves the
// game from the home screen to the category selection. The game's script
// checks both scenes and exits 0 only if the click worked.
TEST(Window, RealMouseClickOnPlayOpensTheCategorySelection) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (the test command runs this under xvfb-run)";
    if (Shell("command -v xdotool").empty()) GTEST_SKIP() << "xdotool is not installed";
    const auto folder = std::filesystem::temp_directory_path() / ("quorvix-window-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const auto script = folder / "window.qvs";
    std::ofstream(script) << "wait 3\nexpect-scene HomeScene\nwait 9\nexpect-scene LevelSelectScene\nquit\n";
    const pid_t child = fork();
    if (child == 0) {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        const std::string binary = QUORVIX_BINARY_DIR "/quorvix";
        execl(binary.c_str(), binary.c_str(), "--offline", "--data-dir", (folder / "data").c_str(), "--script",
              script.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    ASSERT_GT(child, 0);
    // Find the window, then click where the play control is once the home
    // screen is up: canvas (0, -430) in a 540 × 960 window is (270, 695).
    std::string window;
    for (int i = 0; i < 100 && window.empty(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        window = Shell("xdotool search --name '^Quorvix$' 2>/dev/null | head -n 1");
    }
    ASSERT_FALSE(window.empty()) << "the game window never appeared";
    window.erase(window.find_last_not_of(" \n") + 1);
    std::this_thread::sleep_for(std::chrono::seconds(6));
    Shell("xdotool mousemove --window " + window + " 270 695 click 1");
    int status = 0;
    for (int i = 0; i < 300; ++i) {
        if (waitpid(child, &status, WNOHANG) == child) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (i == 299) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            FAIL() << "the game did not end";
        }
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the script's checks failed";
    std::filesystem::remove_all(folder);
}
