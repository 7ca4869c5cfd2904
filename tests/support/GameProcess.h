#pragma once
#include <sys/types.h>

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// The built game binary run as a child process on an X display, for the tests
// that drive the real program from outside. Its standard output and error are
// read into one log from the start, so the pipe never fills and a test can
// wait for a log line or read the whole log after the end. A game still
// running when the object goes is killed.
class GameProcess {
public:
    // Starts the game on `display` with `dataFolder` as its data folder and
    // `arguments` after it; the sound goes to SDL's dummy driver.
    GameProcess(const std::string& display, const std::filesystem::path& dataFolder,
                const std::vector<std::string>& arguments);
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    // False when the child process could not be made.
    bool Started() const { return child_ > 0; }
    // Waits up to `seconds` of wall-clock time for `text` in the log; false
    // if the time runs out or the game's output ends first.
    bool WaitForLog(const std::string& text, double seconds);
    // The log read so far; the whole of it once the game has been waited for.
    std::string Log();
    // False once the game has ended.
    bool Running();
    // Sends `signal` to the game while it runs.
    void Signal(int signal);
    // Waits up to `seconds` for the game to end; kills it when the time runs
    // out. True when it ended by itself.
    bool WaitForExit(double seconds);
    // True when the game ended by itself with status 0.
    bool ExitedCleanly() const;

private:
    void ReadLog();
    void Reap(int options);
    void StopReading();

    pid_t child_ = -1;
    int status_ = 0;
    bool ended_ = false;
    int logFd_ = -1;
    std::thread reader_;
    std::atomic<bool> stopReading_{false};
    std::mutex mutex_;
    std::condition_variable logGrew_;
    std::string log_;
    bool logEnded_ = false;
};

// The standard output of a shell command line.
std::string Shell(const std::string& command);

// A fresh folder quorvix-NAME-PID in the temp folder whose data folder "data"
// holds a returning player's answered consent; gives the folder.
std::filesystem::path ReturningPlayerFolder(const std::string& name);

// The id of the game's window on `display`, or empty when there is none.
std::string GameWindow(const std::string& display);

// A real mouse click through the X server at a canvas point (1080 x 1920,
// origin at the centre, y up) of the game's 540 x 960 window.
void ClickOnCanvas(const std::string& display, const std::string& window, float canvasX, float canvasY);
