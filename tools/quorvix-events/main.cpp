// quorvix-events: summarises the game's event log for a game designer.
//
//   quorvix-events [--chart FILE.png] [LOG...]
//
// With no LOG it reads analytics.1.jsonl and analytics.jsonl of the default
// data folder (older first). Prints the counts per event, the funnel of
// levels finished per session and the per-day levels, hints, chests and
// videos; with --chart it also draws them as a PNG.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/files/DataFolder.h"
#include "tools/quorvix-events/EventChart.h"
#include "tools/quorvix-events/EventLogReader.h"
#include "tools/quorvix-events/EventSummary.h"

namespace {
int Usage() {
    std::fputs("usage: quorvix-events [--chart FILE.png] [LOG...]\n", stderr);
    return 2;
}
}  // namespace

int main(int argc, char** argv) {
    std::string chart;
    std::vector<std::string> logs;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--chart") {
            if (++i >= argc) return Usage();
            chart = argv[i];
        } else if (argument == "--help" || argument == "-h") {
            std::fputs("usage: quorvix-events [--chart FILE.png] [LOG...]\n", stdout);
            return 0;
        } else if (!argument.empty() && argument[0] == '-') {
            return Usage();
        } else {
            logs.push_back(argument);
        }
    }
    bool defaults = logs.empty();
    if (defaults) {
        const auto folder = Engine::DataFolder::DefaultPath();
        for (const char* name : {"analytics.1.jsonl", "analytics.jsonl"})
            if (std::filesystem::exists(folder / name)) logs.push_back((folder / name).string());
        if (logs.empty()) {
            std::fprintf(stderr, "quorvix-events: no event log in %s\n", folder.c_str());
            return 1;
        }
    }

    EventLogReader reader;
    int unreadable = 0;
    for (const auto& log : logs) {
        if (!reader.Read(log)) {
            std::fprintf(stderr, "quorvix-events: cannot read %s\n", log.c_str());
            ++unreadable;
        }
    }
    if (unreadable == static_cast<int>(logs.size())) return 1;

    std::printf("Read %zu events from %zu file(s); %d damaged line(s) skipped\n", reader.events.size(),
                logs.size() - unreadable, reader.damagedLines);
    for (const auto& example : reader.damagedExamples) std::printf("  skipped %s\n", example.c_str());
    const EventSummary summary(reader.events);
    std::fputs(summary.Text().c_str(), stdout);

    if (!chart.empty()) {
        std::string error;
        if (!EventChart::Draw(summary, chart, error)) {
            std::fprintf(stderr, "quorvix-events: no chart: %s\n", error.c_str());
            return 1;
        }
        std::printf("Chart written to %s\n", chart.c_str());
    }
    return unreadable ? 1 : 0;
}
