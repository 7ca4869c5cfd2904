#pragma once
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>

// A private Xvfb server for one window test, made the process's DISPLAY while
// it lives, so the test's window never shares a display with another test's
// (a pointer or a window search there would find the wrong window).
class OwnDisplay {
public:
    OwnDisplay() {
        if (const char* previous = std::getenv("DISPLAY")) previous_ = previous;
        int channel[2];
        if (pipe(channel) != 0) return;
        server_ = fork();
        if (server_ == 0) {
            close(channel[0]);
            const std::string fd = std::to_string(channel[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
                   static_cast<char*>(nullptr));
            _exit(127);
        }
        close(channel[1]);
        // Xvfb writes the display number it took once it accepts connections.
        std::string number;
        char c;
        while (server_ > 0 && read(channel[0], &c, 1) == 1 && c != '\n') number += c;
        close(channel[0]);
        if (number.empty()) return;
        name_ = ":" + number;
        setenv("DISPLAY", name_.c_str(), 1);
    }
    ~OwnDisplay() {
        if (previous_) setenv("DISPLAY", previous_->c_str(), 1);
        else unsetenv("DISPLAY");
        if (server_ <= 0) return;
        kill(server_, SIGTERM);
        waitpid(server_, nullptr, 0);
    }
    OwnDisplay(const OwnDisplay&) = delete;
    OwnDisplay& operator=(const OwnDisplay&) = delete;

    bool Ready() const { return !name_.empty(); }

private:
    pid_t server_ = -1;
    std::string name_;
    std::optional<std::string> previous_;
};
