#pragma once
#include <sys/wait.h>

#include <cstdio>
#include <string>

// Runs a shell command line and gives its standard output and exit status.
struct ProcessOutput {
    std::string Output;
    int ExitStatus = -1;

    static ProcessOutput Run(const std::string& command) {
        ProcessOutput result;
        FILE* pipe = popen(command.c_str(), "r");
        if (!pipe) return result;
        char buffer[4096];
        std::size_t count;
        while ((count = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) result.Output.append(buffer, count);
        int status = pclose(pipe);
        result.ExitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return result;
    }

    // The text quoted for a POSIX shell.
    static std::string Quote(const std::string& text) {
        std::string quoted = "'";
        for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
        return quoted + "'";
    }
};
