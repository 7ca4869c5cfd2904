#pragma once
#include <optional>
#include <string>
#include <vector>

// The game's command line. Parse fills the options or names the first
// problem (an unknown flag, a flag without its value, a value that does not
// parse).
struct CommandLine {
    std::string dataDir;
    std::string settingsFile;
    bool headless = false;
    bool offline = false;
    bool verbose = false;
    bool fullRedraw = false;
    std::optional<unsigned long long> seed;
    std::string now;  // ISO-8601, fixed UTC start
    std::string scriptFile;
    std::string screenshotFile;
    std::optional<double> exitAfter;  // virtual seconds
    std::optional<int> autoplayLevels;
    bool help = false;
    // "NAME=VALUE" tuning presets set for this run.
    std::vector<std::string> presets;

    static bool Parse(const std::vector<std::string>& args, CommandLine& out, std::string& error);
    static std::string Usage();
};
