#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/files/DataFolder.h"
#include "engine/files/Settings.h"
#include "foundation/session/Session.h"
#include "services/AnalyticsLog.h"
#include "services/ConsentManager.h"

namespace {
namespace fs = std::filesystem;

// The event log alone, in a fresh data folder.
class AnalyticsLogTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous = Engine::DataFolder::Path();
        folder = fs::temp_directory_path() / ("quorvix-eventlog-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        std::string error;
        ASSERT_TRUE(Engine::DataFolder::Initialize(folder.string(), error)) << error;
        ASSERT_TRUE(Engine::Settings::Instance().Load("", error)) << error;
        consent.Initialized = consent.HasConsent = true;
        Session::begin();
    }
    void TearDown() override {
        AnalyticsLog::RotateBytes = 4 * 1024 * 1024;
        std::string error;
        Engine::Settings::Instance().Load("", error);
        Engine::DataFolder::Initialize(previous.string(), error);
        fs::remove_all(folder);
    }
    static std::vector<std::string> RawLines(const std::string& path) {
        std::vector<std::string> lines;
        std::ifstream in(path);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    fs::path previous;
    fs::path folder;
    ConsentManager consent;
};

// Each line holds the service, name, parameters with their kinds, the UTC
// time and the session; attribution lines carry their event's token from the
// settings, social lines the app id, and an attribution event without a
// token is kept out with one warning.
TEST_F(AnalyticsLogTest, LinesCarryKindsTokensTimeAndSession) {
    auto& settings = Engine::Settings::Instance();
    settings.Set("AttributionTokens", {{"hint_used", "h1nt0k"}});
    settings.Set("SocialAppId", "424242");
    AnalyticsLog::Send("analytics", "sample", {{"t", "x"}, {"i", 3}, {"f", 1.5}, {"b", true}});
    AnalyticsLog::Send("attribution", "hint_used");
    ::testing::internal::CaptureStderr();
    AnalyticsLog::Send("attribution", "untokened");
    AnalyticsLog::Send("attribution", "untokened");
    const std::string warnings = ::testing::internal::GetCapturedStderr();
    AnalyticsLog::Send("social", "video_ad_view", {{"value", 1.0}});

    const auto lines = RawLines(AnalyticsLog::FilePath());
    ASSERT_EQ(lines.size(), 3u);
    const auto sample = nlohmann::json::parse(lines[0]);
    EXPECT_EQ(sample["kinds"], nlohmann::json({{"t", "text"}, {"i", "integer"}, {"f", "float"}, {"b", "flag"}}));
    EXPECT_FALSE(sample.contains("token"));
    EXPECT_EQ(sample["session"], Session::id);
    EXPECT_EQ(sample["utc"].get<std::string>().back(), 'Z');
    EXPECT_EQ(nlohmann::json::parse(lines[1])["token"], "h1nt0k");
    EXPECT_EQ(nlohmann::json::parse(lines[2])["token"], "424242");
    EXPECT_EQ(warnings.find("untokened"), warnings.rfind("untokened")) << warnings;
    EXPECT_NE(warnings.find("untokened"), std::string::npos);
}

// A line cut by a crash is closed before the next event, which then reads
// as a whole line of its own.
TEST_F(AnalyticsLogTest, AppendsAfterACutLineWithoutJoiningIt) {
    const std::string cut = R"({"service":"analytics","name":"level_u)";
    std::ofstream(AnalyticsLog::FilePath(), std::ios::binary) << "{\"name\":\"whole\"}\n" << cut;
    AnalyticsLog::Send("analytics", "after_the_cut");
    AnalyticsLog::Send("analytics", "next");
    const auto lines = RawLines(AnalyticsLog::FilePath());
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[1], cut);
    EXPECT_EQ(nlohmann::json::parse(lines[2])["name"], "after_the_cut");
    EXPECT_EQ(nlohmann::json::parse(lines[3])["name"], "next");
}

// A full disk: events are dropped with one warning, and writing resumes
// when space is back.
TEST_F(AnalyticsLogTest, FullDiskDropsEventsWithOneWarning) {
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    fs::create_symlink("/dev/full", AnalyticsLog::FilePath());
    ::testing::internal::CaptureStderr();
    for (int i = 0; i < 3; ++i) AnalyticsLog::Send("analytics", "dropped");
    const std::string warnings = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(warnings.find("cannot be written"), std::string::npos) << warnings;
    EXPECT_EQ(warnings.find("cannot be written"), warnings.rfind("cannot be written")) << warnings;

    fs::remove(AnalyticsLog::FilePath());
    AnalyticsLog::Send("analytics", "kept");
    const auto lines = RawLines(AnalyticsLog::FilePath());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(nlohmann::json::parse(lines[0])["name"], "kept");
}

// The log is rotated before it would pass its size: at most two files,
// neither over the size, every line whole, the newest event in the current one.
TEST_F(AnalyticsLogTest, RotatesBeforePassingItsSize) {
    AnalyticsLog::RotateBytes = 1000;
    for (int i = 0; i < 40; ++i) AnalyticsLog::Send("analytics", "event_" + std::to_string(i), {{"n", i}});
    ASSERT_TRUE(fs::exists(AnalyticsLog::RotatedPath()));
    EXPECT_LE(fs::file_size(AnalyticsLog::FilePath()), 1000u);
    EXPECT_LE(fs::file_size(AnalyticsLog::RotatedPath()), 1000u);
    int files = 0;
    for (const auto& entry : fs::directory_iterator(folder)) files += entry.path().extension() == ".jsonl";
    EXPECT_EQ(files, 2);
    for (const std::string& path : {AnalyticsLog::FilePath(), AnalyticsLog::RotatedPath()})
        for (const auto& line : RawLines(path))
            EXPECT_FALSE(nlohmann::json::parse(line, nullptr, false).is_discarded()) << line;
    EXPECT_EQ(nlohmann::json::parse(RawLines(AnalyticsLog::FilePath()).back())["name"], "event_39");
}
}  // namespace
