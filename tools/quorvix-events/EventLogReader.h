#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// One event line of the game's event log.
struct LoggedEvent {
    std::string service;
    std::string name;
    std::string session;
    std::string day;  // the UTC date, "YYYY-MM-DD"
    nlohmann::json parameters;
};

// Reads event logs line by line. A line that is not a JSON object with the
// fields of an event (a line cut by a crash, a line of something else) is
// skipped and counted, with where it was, so the rest of the log still counts.
class EventLogReader {
public:
    // Reads one file; false when it cannot be opened.
    bool Read(const std::string& path);

    std::vector<LoggedEvent> events;
    int damagedLines = 0;
    // "file:line (why)" for the first few damaged lines.
    std::vector<std::string> damagedExamples;
    static constexpr int ExamplesKept = 5;
};
