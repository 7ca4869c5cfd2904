/*
 * Starts a child program with its output and error streams on two pipes, reads both until the
 * child's side closes, then waits for its exit status. Run asks FindProgram for the full path
 * first, so a missing program is reported without a fork. Callers must look at started before
 * exitCode: the early returns leave it false and exitCode at -1.
 */
#include "tools/quorvix-content/ProcessRunner.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <sstream>

std::string ProcessRunner::FindProgram(const std::string& name) {
    if (name.find('/') != std::string::npos) return access(name.c_str(), X_OK) == 0 ? name : "";
    const char* path = std::getenv("PATH");
    std::stringstream folders(path ? path : "/usr/bin:/bin");
    std::string folder;
    while (std::getline(folders, folder, ':')) {
        // Empty PATH entries are skipped; a shell would read them as the current folder.
        if (folder.empty()) continue;
        const std::string candidate = folder + "/" + name;
        if (access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return "";
}

ProcessRunner::Outcome ProcessRunner::Run(const std::vector<std::string>& arguments) {
    Outcome outcome;
    if (arguments.empty()) return outcome;
    const std::string program = FindProgram(arguments[0]);
    if (program.empty()) {
        outcome.errors = arguments[0] + " is not installed";
        return outcome;
    }
    // Everything the child needs is made before fork: after it, in a program
    // with threads, the child may only call async-signal-safe functions.
    std::vector<char*> argv;
    for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    int outputPipe[2], errorPipe[2];
    if (pipe2(outputPipe, O_CLOEXEC) != 0) return outcome;
    if (pipe2(errorPipe, O_CLOEXEC) != 0) {
        close(outputPipe[0]), close(outputPipe[1]);
        return outcome;
    }
    const int nullInput = open("/dev/null", O_RDONLY | O_CLOEXEC);

    const pid_t child = fork();
    if (child == 0) {
        if (nullInput >= 0) dup2(nullInput, 0);
        // The copies made by dup2 do not carry the close-on-exec flag, so they survive execv while
        // the original pipe ends close.
        dup2(outputPipe[1], 1);
        dup2(errorPipe[1], 2);
        execv(program.c_str(), argv.data());
        // Reached only when execv fails; the parent then sees started true with exit code 127.
        _exit(127);
    }
    // The parent must drop its write ends, or read would never report the end and the loop below
    // would not finish.
    close(outputPipe[1]);
    close(errorPipe[1]);
    if (nullInput >= 0) close(nullInput);
    if (child < 0) {
        close(outputPipe[0]), close(errorPipe[0]);
        outcome.errors = "cannot start " + arguments[0];
        return outcome;
    }
    outcome.started = true;

    pollfd streams[2] = {{outputPipe[0], POLLIN, 0}, {errorPipe[0], POLLIN, 0}};
    std::string* sinks[2] = {&outcome.output, &outcome.errors};
    int open = 2;
    char buffer[65536];
    // Both pipes are polled together because a child blocked on a full error pipe would never
    // finish its output.
    while (open > 0) {
        if (poll(streams, 2, -1) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        for (int i = 0; i < 2; ++i) {
            if (streams[i].fd < 0 || !(streams[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            const ssize_t read = ::read(streams[i].fd, buffer, sizeof buffer);
            if (read > 0) {
                sinks[i]->append(buffer, size_t(read));
            } else if (read == 0 || errno != EINTR) {
                close(streams[i].fd);
                // poll ignores a negative descriptor, so the finished stream drops out.
                streams[i].fd = -1;
                --open;
            }
        }
    }
    for (auto& stream : streams)
        if (stream.fd >= 0) close(stream.fd);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // A child killed by signal 9 gives 137.
    outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    return outcome;
}
