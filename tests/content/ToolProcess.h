#pragma once
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

extern char** environ;

// Runs the content tool built next to the tests (QUORVIX_BINARY_DIR), with an
// argument vector, standard output and error read through one pipe.
class ToolProcess {
public:
    static std::string ToolPath() { return std::string(QUORVIX_BINARY_DIR) + "/quorvix-content"; }

    // Starts the tool; false when it cannot be started.
    bool Start(const std::vector<std::string>& arguments) {
        std::vector<std::string> words{ToolPath()};
        words.insert(words.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        for (auto& word : words) argv.push_back(word.data());
        argv.push_back(nullptr);
        int channel[2];
        if (pipe(channel) != 0) return false;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, channel[1], 1);
        posix_spawn_file_actions_adddup2(&actions, channel[1], 2);
        posix_spawn_file_actions_addclose(&actions, channel[0]);
        const bool started = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0;
        posix_spawn_file_actions_destroy(&actions);
        close(channel[1]);
        output = channel[0];
        return started;
    }

    // Reads the output until `text` appears (true) or the tool closes it.
    bool ReadUntil(const std::string& text) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(2);
        while (collected.find(text) == std::string::npos && std::chrono::steady_clock::now() < giveUp) {
            pollfd stream{output, POLLIN, 0};
            if (poll(&stream, 1, 1000) <= 0) continue;
            char buffer[4096];
            const ssize_t read = ::read(output, buffer, sizeof buffer);
            if (read <= 0) return collected.find(text) != std::string::npos;
            collected.append(buffer, size_t(read));
        }
        return collected.find(text) != std::string::npos;
    }

    // Reads everything and waits for the tool to end; its exit status.
    int Finish() {
        ReadUntil(std::string(1, '\0'));  // reads to the end: the tool never writes a NUL
        int status = 0;
        if (pid > 0) waitpid(pid, &status, 0);
        pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // Asks the tool to stop (SIGTERM) and waits for it.
    int Stop() {
        if (pid > 0) kill(pid, SIGTERM);
        return Finish();
    }

    ~ToolProcess() {
        if (pid > 0) Stop();
        if (output >= 0) close(output);
    }

    // Runs the tool to its end: exit status, output in `collected`.
    static int Run(const std::vector<std::string>& arguments, std::string& collectedOutput) {
        ToolProcess tool;
        if (!tool.Start(arguments)) return -1;
        const int status = tool.Finish();
        collectedOutput = tool.collected;
        return status;
    }

    std::string collected;

private:
    pid_t pid = -1;
    int output = -1;
};
