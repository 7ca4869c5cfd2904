#pragma once
#include <string>
#include <vector>

// Runs another program directly (fork and exec with an argument vector, no
// shell in between, so no file name is ever interpreted), collecting what it
// writes to standard output and standard error.
class ProcessRunner {
public:
    struct Outcome {
        bool started = false;
        int exitCode = -1;
        std::string output;
        std::string errors;
    };

    // Runs `arguments[0]` (looked up in PATH) with the rest as its arguments.
    static Outcome Run(const std::vector<std::string>& arguments);

    // The full path of a program found in PATH, or empty.
    static std::string FindProgram(const std::string& name);
};
