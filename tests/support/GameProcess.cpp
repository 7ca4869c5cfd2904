/*
 * Starts the game with fork and execve, collects its output on a reader thread and tracks its end
 * with waitpid. The reader appends to the log under the mutex and signals each growth, which is
 * what WaitForLog sleeps on. The child's state is kept apart from that: Reap records the exit
 * once, and Running, Signal and WaitForExit go through it. The free functions prepare a data
 * folder and drive the game's window through shell commands.
 */
#include "tests/support/GameProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "tests/support/ProcessOutput.h"

extern char** environ;

namespace {
// The current environment with DISPLAY and the sound driver set for the game.
std::vector<std::string> GameEnvironment(const std::string& display) {
    std::vector<std::string> entries;
    // Inherited values of the two names are left out, since with duplicate entries a lookup could
    // find the old one first.
    for (char** entry = environ; *entry; ++entry) {
        if (std::strncmp(*entry, "DISPLAY=", 8) != 0 && std::strncmp(*entry, "SDL_AUDIODRIVER=", 16) != 0)
            entries.emplace_back(*entry);
    }
    entries.push_back("DISPLAY=" + display);
    entries.push_back("SDL_AUDIODRIVER=dummy");
    return entries;
}

// The pointers borrow the strings' own buffers, so `texts` must outlive them and stay unchanged.
// The closing null is the end mark execve needs.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (auto& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}
}  // namespace

GameProcess::GameProcess(const std::string& display, const std::filesystem::path& dataFolder,
                         const std::vector<std::string>& arguments) {
    // Everything the child needs is made before the fork.
    std::vector<std::string> argv{QUORVIX_BINARY_DIR "/quorvix", "--data-dir", dataFolder.string()};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::vector<std::string> environment = GameEnvironment(display);
    std::vector<char*> argvPointers = Pointers(argv);
    std::vector<char*> environmentPointers = Pointers(environment);
    // Close-on-exec, so no other child of the test holds the log open.
    int logPipe[2];
    if (pipe2(logPipe, O_CLOEXEC) != 0) return;
    // Between fork and execve the child makes only plain system calls: another thread could have
    // held the allocator's lock at the fork, and an allocation in the child would then hang.
    child_ = fork();
    if (child_ == 0) {
        // The copies dup2 makes do not inherit close-on-exec, so the game keeps its two output
        // streams while both original pipe ends close at execve.
        dup2(logPipe[1], STDOUT_FILENO);
        dup2(logPipe[1], STDERR_FILENO);
        execve(argvPointers[0], argvPointers.data(), environmentPointers.data());
        // Reached only when execve fails. _exit skips the exit handlers and stream buffers copied
        // from the test process, and the non-zero status keeps ExitedCleanly false.
        _exit(127);
    }
    // While the parent held a write end, the reader would never see the end of the log.
    close(logPipe[1]);
    if (child_ < 0) {
        close(logPipe[0]);
        return;
    }
    logFd_ = logPipe[0];
    reader_ = std::thread([this] { ReadLog(); });
}

GameProcess::~GameProcess() {
    if (Started() && !ended_) {
        // The kill comes first so that the blocking Reap returns; the descriptor is closed only
        // after the reader has been joined.
        kill(child_, SIGKILL);
        Reap(0);
    }
    StopReading();
    if (logFd_ >= 0) close(logFd_);
}

// Reads the log until its end, or, once asked to stop, until nothing more is
// waiting: a helper the game started may keep the pipe open after it ended.
void GameProcess::ReadLog() {
    char buffer[4096];
    for (;;) {
        pollfd waiting{logFd_, POLLIN, 0};
        // The 100 ms limit lets a silent pipe still notice a stop request. The flag is looked at
        // only when nothing is waiting, so output already in the pipe is read first.
        const int ready = poll(&waiting, 1, 100);
        if (ready < 0 && errno == EINTR) continue;
        if (ready < 0) break;
        if (ready == 0) {
            if (stopReading_) break;
            continue;
        }
        const ssize_t count = read(logFd_, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) break;
        std::lock_guard lock(mutex_);
        log_.append(buffer, static_cast<std::size_t>(count));
        logGrew_.notify_all();
    }
    std::lock_guard lock(mutex_);
    // Wakes a WaitForLog whose text can no longer come, instead of letting it sit out its time.
    logEnded_ = true;
    logGrew_.notify_all();
}

bool GameProcess::WaitForLog(const std::string& text, double seconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    std::unique_lock lock(mutex_);
    logGrew_.wait_until(lock, until, [&] { return logEnded_ || log_.find(text) != std::string::npos; });
    return log_.find(text) != std::string::npos;
}

std::string GameProcess::Log() {
    std::lock_guard lock(mutex_);
    return log_;
}

// With WNOHANG waitpid gives 0 for a child still running and nothing changes; with 0 it blocks
// until the end. Once `ended_` is set the child is not waited for again.
void GameProcess::Reap(int options) {
    if (!Started() || ended_) return;
    int status = 0;
    const pid_t reaped = waitpid(child_, &status, options);
    if (reaped == child_) {
        status_ = status;
        ended_ = true;
    } else if (reaped < 0 && errno == ECHILD) {
        ended_ = true;
    }
}

bool GameProcess::Running() {
    Reap(WNOHANG);
    return Started() && !ended_;
}

void GameProcess::Signal(int signal) {
    // Only while it runs: the number of a reaped child may be reused.
    if (Running()) kill(child_, signal);
}

bool GameProcess::WaitForExit(double seconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (Running() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // Asks once more, so an exit during the last 50 ms sleep counts as the game's own.
    const bool endedByItself = !Running();
    if (!endedByItself) {
        kill(child_, SIGKILL);
        Reap(0);
    }
    StopReading();
    return endedByItself;
}

bool GameProcess::ExitedCleanly() const { return ended_ && WIFEXITED(status_) && WEXITSTATUS(status_) == 0; }

// Can be called repeatedly: after WaitForExit the thread is no longer joinable, and the
// destructor's call does nothing more.
void GameProcess::StopReading() {
    stopReading_ = true;
    if (reader_.joinable()) reader_.join();
}

std::string Shell(const std::string& command) { return ProcessOutput::Run(command).Output; }

std::filesystem::path ReturningPlayerFolder(const std::string& name) {
    const auto folder = std::filesystem::temp_directory_path() / ("quorvix-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "data");
    // The consent asked on a first launch was answered.
    std::ofstream(folder / "data" / "consent.json") << R"({"answer": "agreed"})";
    return folder;
}

std::string GameWindow(const std::string& display) {
    std::string id = Shell("DISPLAY=" + display + " xdotool search --name '^Quorvix$' 2>/dev/null | head -n 1");
    // Strips the trailing newline. With no window the output is empty, find_last_not_of gives
    // npos, and npos + 1 wraps to 0, so the erase is still valid.
    id.erase(id.find_last_not_of(" \n") + 1);
    return id;
}

// Halves the canvas point and flips y, as window pixels count down from the top left: (0, 0)
// becomes (270, 480) and (200, 400) becomes (370, 280).
void ClickOnCanvas(const std::string& display, const std::string& window, float canvasX, float canvasY) {
    // The canvas fills the window at half size.
    const int x = static_cast<int>(270 + canvasX / 2), y = static_cast<int>(480 - canvasY / 2);
    Shell("DISPLAY=" + display + " xdotool mousemove --window " + window + " " + std::to_string(x) + " " +
          std::to_string(y) + " click 1");
}
