/*
 * Drives a helper program over two pipes: commands go out as single lines, and reports come back
 * as a kind word, a space and escaped text. The constructor starts the process, and from then on
 * Poll must run regularly, since it alone reads the pipe, checks the start timeout and calls the
 * handlers. Failure is final: once failed_ is set, sending and polling do nothing. The destructor
 * closes the pipes and reaps the process.
 */
#include "offers/WebViewProcess.h"

#include <SDL.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "engine/app/App.h"
#include "foundation/log/Debug.h"

extern char** environ;

namespace {
// Uses a monotonic clock, so a change of the system time cannot trigger or delay the start
// timeout. Only differences between two readings mean anything.
double WallSeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// Undoes the helper's escaping of backslashes and line ends.
std::string Unescape(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // A backslash takes the next character with it: n gives a line feed, r a carriage return,
        // and others stand for themselves, so two backslashes give one. A lone backslash at the
        // end is copied as it is.
        if (text[i] == '\\' && i + 1 < text.size()) {
            const char next = text[++i];
            out += next == 'n' ? '\n' : next == 'r' ? '\r' : next;
        } else {
            out += text[i];
        }
    }
    return out;
}

// One command line: anything that would end it early is turned into a blank.
std::string OneLine(std::string text) {
    for (char& c : text)
        if (c == '\n' || c == '\r') c = ' ';
    return text;
}
}  // namespace

std::string WebViewProcess::FindProgram() {
    std::error_code error;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        const auto beside = self.parent_path() / "quorvix-webview";
        if (access(beside.c_str(), X_OK) == 0) return beside.string();
    }
    if (const char* path = std::getenv("PATH")) {
        std::string folders = path;
        size_t start = 0;
        // The comparison includes the end of the string so that an empty last entry is tried too.
        // For "/usr/bin:" the second round starts at 9, the string's length, and looks in the
        // current folder, which is what an empty PATH entry means.
        while (start <= folders.size()) {
            const size_t end = folders.find(':', start);
            const std::string folder = folders.substr(start, end == std::string::npos ? std::string::npos : end - start);
            const auto candidate = std::filesystem::path(folder.empty() ? "." : folder) / "quorvix-webview";
            if (access(candidate.c_str(), X_OK) == 0) return candidate.string();
            if (end == std::string::npos) break;
            start = end + 1;
        }
    }
    return "";
}

WebViewProcess::WebViewProcess(const std::string& program) {
    startedAt_ = WallSeconds();
    int input[2];
    int output[2];
    if (program.empty() || pipe2(input, O_CLOEXEC) != 0) {
        Fail("the web view helper is not installed");
        return;
    }
    if (pipe2(output, O_CLOEXEC) != 0) {
        close(input[0]);
        close(input[1]);
        Fail("no pipe for the web view helper");
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The copies made on descriptors 0 and 1 survive the program start, while the original pipe
    // ends are closed by O_CLOEXEC. The helper thus keeps no second handle on the game's ends.
    posix_spawn_file_actions_adddup2(&actions, input[0], 0);
    posix_spawn_file_actions_adddup2(&actions, output[1], 1);
    char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
    const int spawned = posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(input[0]);
    // If the game kept this writing end open, read would never return 0 and Poll could not notice
    // that the helper has ended.
    close(output[1]);
    toHelper_ = input[1];
    fromHelper_ = output[0];
    // Lets Poll's read return at once when the pipe is empty instead of stalling the frame.
    fcntl(fromHelper_, F_SETFL, fcntl(fromHelper_, F_GETFL) | O_NONBLOCK);
    // A helper that dies must not take the game with it through a broken pipe.
    signal(SIGPIPE, SIG_IGN);
    if (spawned != 0) {
        // posix_spawn leaves the pid unspecified on failure; -1 keeps the destructor from waiting
        // for or killing an unrelated process.
        pid_ = -1;
        Fail("the web view helper could not be started");
    }
}

WebViewProcess::~WebViewProcess() {
    if (toHelper_ >= 0) {
        Send("quit");
        close(toHelper_);
    }
    if (fromHelper_ >= 0) close(fromHelper_);
    if (pid_ > 0) {
        // Give it a moment to close its window, then make sure it is gone.
        for (int i = 0; i < 20; ++i) {
            // Asks without blocking, up to 20 times with 10 ms between, so shutdown waits about
            // 200 ms before it resorts to killing.
            if (waitpid(pid_, nullptr, WNOHANG) == pid_) return;
            usleep(10000);
        }
        kill(pid_, SIGKILL);
        // Collects the killed process so that it does not remain as a zombie.
        waitpid(pid_, nullptr, 0);
    }
}

void WebViewProcess::Fail(const std::string& why) {
    // Keeps the first reason in the log and drops later ones.
    if (failed_) return;
    failed_ = true;
    Debug::LogError("Web view: " + why);
}

void WebViewProcess::Send(const std::string& line) {
    if (failed_ || toHelper_ < 0) return;
    const std::string data = OneLine(line) + "\n";
    // With SIGPIPE ignored, writing to a helper that has gone returns -1 and ends up here as a
    // failure.
    if (write(toHelper_, data.data(), data.size()) != static_cast<ssize_t>(data.size())) Fail("the helper stopped listening");
}

// Turns the margins into a screen rectangle. A 1000 by 800 window at (100, 50) with margins 20,
// 60, 20, 40 gives "geometry 120 110 960 700". If the margins leave no area, nothing is sent and
// the view keeps its last place.
void WebViewProcess::PlaceOverGameWindow() {
    SDL_Window* window = Engine::App::Instance().Window();
    if (!window) return;
    int x = 0, y = 0, w = 0, h = 0;
    SDL_GetWindowPosition(window, &x, &y);
    SDL_GetWindowSize(window, &w, &h);
    const int width = w - margins_[0] - margins_[2];
    const int height = h - margins_[1] - margins_[3];
    if (width <= 0 || height <= 0) return;
    Send("geometry " + std::to_string(x + margins_[0]) + " " + std::to_string(y + margins_[1]) + " " +
         std::to_string(width) + " " + std::to_string(height));
}

void WebViewProcess::SetMargins(int left, int top, int right, int bottom) {
    margins_[0] = left;
    margins_[1] = top;
    margins_[2] = right;
    margins_[3] = bottom;
    PlaceOverGameWindow();
}

void WebViewProcess::SetVisibility(bool visible) { Send(visible ? "show" : "hide"); }

void WebViewProcess::EvaluateJS(const std::string& script) { Send("eval " + script); }

void WebViewProcess::LoadURL(const std::string& url) { Send("load " + url); }

void WebViewProcess::Poll() {
    if (failed_) return;
    size_t readThisFrame = 0;
    char buffer[4096];
    // While the queue is full, the rest waits in the pipe (the helper then
    // waits too), so nothing is lost and a frame never reads without end.
    while (readThisFrame < MaxBytesPerFrame && events_.size() < MaxQueuedEvents) {
        const ssize_t got = read(fromHelper_, buffer, sizeof buffer);
        if (got > 0) {
            readThisFrame += static_cast<size_t>(got);
            for (ssize_t i = 0; i < got; ++i) {
                if (buffer[i] == '\n') {
                    // A line may arrive over several reads or frames; pending_ holds its beginning
                    // until the line end comes. The line end also finishes the skipping of an
                    // overlong line, so the next one is read normally.
                    if (!skippingLongLine_) events_.push_back(pending_);
                    pending_.clear();
                    skippingLongLine_ = false;
                } else if (!skippingLongLine_) {
                    pending_ += buffer[i];
                    if (pending_.size() > MaxLineBytes) {
                        Debug::LogWarning("Web view: a message over 32 KiB was dropped");
                        pending_.clear();
                        skippingLongLine_ = true;
                    }
                }
            }
            continue;
        }
        // Zero means the helper closed its end, whereas a negative result usually just means an
        // empty pipe. Lines already queued still get their turn below in this call.
        if (got == 0) {
            Fail("the helper ended");
            break;
        }
        break;  // nothing more this frame
    }
    for (int handled = 0; handled < MaxEventsPerFrame && !events_.empty(); ++handled) {
        // A copy, because pop_front destroys the element before it is handled.
        const std::string line = events_.front();
        events_.pop_front();
        Handle(line);
    }
    // Checked after the handling above, so an answer processed in this frame still counts.
    if (!initialized_ && !failed_ && WallSeconds() - startedAt_ > StartTimeoutSeconds)
        Fail("the helper did not answer within 10 s");
}

void WebViewProcess::Handle(const std::string& line) {
    const auto space = line.find(' ');
    // Only the first space separates kind from text. A line without a space is all kind, and an
    // unknown kind is ignored.
    const std::string kind = line.substr(0, space);
    const std::string text = space == std::string::npos ? "" : Unescape(line.substr(space + 1));
    auto call = [&text](const std::function<void(const std::string&)>& handler) {
        if (handler) handler(text);
    };
    if (kind == "initialized") {
        initialized_ = true;
        // Sends the margins now that the helper is ready, including those set before it was.
        PlaceOverGameWindow();
    } else if (kind == "message") call(OnMessage);
    else if (kind == "error") call(OnError);
    else if (kind == "httperror") call(OnHttpError);
    else if (kind == "loaded") call(OnLoaded);
    else if (kind == "started") call(OnStarted);
    else if (kind == "hooked") call(OnHooked);
}
