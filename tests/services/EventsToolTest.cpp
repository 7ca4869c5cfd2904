#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "tests/support/ProcessOutput.h"

namespace {
namespace fs = std::filesystem;

struct ToolRun {
    int status = -1;
    std::string output;
};

// Runs quorvix-events with `arguments` (file names made by the test, no
// shell characters in them) and collects what it prints.
ToolRun Events(const std::string& arguments) {
    ToolRun run;
    const std::string command = std::string(QUORVIX_BINARY_DIR) + "/quorvix-events " + arguments + " 2>&1";
    const ProcessOutput result = ProcessOutput::Run(command);
    run.output = result.Output;
    run.status = result.ExitStatus;
    return run;
}

std::string Event(const std::string& name, const std::string& session, const std::string& day,
                  const std::string& parameters = "{}", const std::string& service = "analytics") {
    return R"({"service":")" + service + R"(","name":")" + name + R"(","parameters":)" + parameters +
           R"(,"kinds":{},"utc":")" + day + R"(T10:00:00Z","session":")" + session + "\"}\n";
}

// Two runs over two days: one finishes three levels, the other one; hints,
// chests, a video and an attribution line; a line that is not JSON in the
// middle and a cut last line.
class EventsToolTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("quorvix-events-tool-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        std::ofstream log(folder / "analytics.jsonl", std::ios::binary);
        log << Event("game_started", "AAAAAAA", "2026-12-23") << Event("level_up", "AAAAAAA", "2026-12-23")
            << Event("hint_used", "AAAAAAA", "2026-12-23", R"({"hint_name":"fifty_fifty"})")
            << Event("level_up", "AAAAAAA", "2026-12-23", "{}", "attribution")
            << "this is not an event\n"
            << Event("bonus_chest1", "AAAAAAA", "2026-12-23") << Event("level_up", "AAAAAAA", "2026-12-23")
            << Event("level_up", "AAAAAAA", "2026-12-24") << Event("game_started", "BBBBBBB", "2026-12-24")
            << Event("login_reward", "BBBBBBB", "2026-12-24") << Event("video_ad_view", "BBBBBBB", "2026-12-24")
            << Event("level_up", "BBBBBBB", "2026-12-24") << R"({"service":"analytics","name":"hint_u)";
    }
    void TearDown() override { fs::remove_all(folder); }
    fs::path folder;
};

// Counts per event, the funnel of levels per session, the per-day levels,
// hints and chests, the damaged lines skipped and counted, and the chart.
TEST_F(EventsToolTest, SummarisesAFixtureLog) {
    const fs::path chart = folder / "chart.png";
    const ToolRun run = Events("--chart " + chart.string() + " " + (folder / "analytics.jsonl").string());
    ASSERT_EQ(run.status, 0) << run.output;
    const auto has = [&run](const std::string& pattern) {
        return std::regex_search(run.output, std::regex(pattern));
    };
    EXPECT_TRUE(has("Read 11 events .* 2 damaged line")) << run.output;
    EXPECT_TRUE(has(R"(\n  level_up +4\n)")) << run.output;
    EXPECT_TRUE(has(R"(\n  attribution/level_up +1\n)")) << run.output;
    EXPECT_TRUE(has(R"(1\+ levels +2 sessions +100\.0%)")) << run.output;
    EXPECT_TRUE(has(R"(3\+ levels +1 sessions +50\.0%)")) << run.output;
    EXPECT_FALSE(has(R"(4\+ levels)")) << run.output;
    EXPECT_TRUE(has(R"(2026-12-23 +2 +1 +1 +0)")) << run.output;
    EXPECT_TRUE(has(R"(2026-12-24 +2 +0 +1 +1)")) << run.output;
    EXPECT_TRUE(has(R"(analytics\.jsonl:5 \(not JSON\))")) << run.output;

    std::ifstream png(chart, std::ios::binary);
    char signature[8] = {};
    png.read(signature, 8);
    EXPECT_EQ(std::string(signature + 1, 3), "PNG");
    EXPECT_GT(fs::file_size(chart), 5000u);
}

// A missing log is an error, not an empty summary.
TEST_F(EventsToolTest, MissingLogFails) {
    const ToolRun run = Events((folder / "none.jsonl").string());
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.output.find("cannot read"), std::string::npos) << run.output;
}
}  // namespace
