/*
 * Checks how a remote configuration document is read, how the RemoteConfigUrl setting picks a file
 * or a web address, and which values remain after a good or a failed fetch. The fixture takes the
 * place of the game loop: it starts a task on the shared scheduler, steps frames by hand until the
 * task ends, then activates the result. The setting has to be in place before the fetch starts.
 * One config serves a whole test, so a later fetch meets the values an earlier one left.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>
#include <string>

#include "engine/files/Settings.h"
#include "engine/net/WebRequests.h"
#include "engine/task/Scheduler.h"
#include "engine/time/Clock.h"
#include "engine/tween/TweenManager.h"
#include "services/DesktopRemoteConfig.h"
#include "tests/engine/NetLocalServer.h"
#include "tests/foundation/TempFolder.h"

namespace {

class DesktopRemoteConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(Engine::Settings::Instance().Load("", error)) << error;
        Engine::Clock::Instance().ResetForTests();
    }
    void TearDown() override {
        // Tasks stop first, because config is destroyed after TearDown and a fetch still running
        // would outlive it.
        Engine::Scheduler::Instance().StopAll();
        std::string error;
        Engine::Settings::Instance().Load("", error);
    }

    // Runs one fetch to its end, then activates what it got.
    RemoteConfigService::FetchStatus FetchAndActivate() {
        auto handle = Engine::Scheduler::Instance().Start(config.Fetch());
        // The frame limit turns a fetch that never ends into a failed expectation instead of a
        // hung test run.
        for (int i = 0; i < 6000 && handle.IsRunning(); ++i) Frame();
        // EXPECT rather than ASSERT, since ASSERT can only be used in a function returning void.
        EXPECT_FALSE(handle.IsRunning());
        bool activated = false;
        config.Activate([&activated] { activated = true; });
        for (int i = 0; i < 3 && !activated; ++i) Frame();
        EXPECT_TRUE(activated);
        return config.LastFetchStatus();
    }
    // Web requests are updated before the scheduler, so a task waiting on a request can see its
    // result in the same frame.
    static void Frame() {
        Engine::Clock::Instance().BeginFrame(1.0 / 60.0);
        Engine::WebRequests::Instance().Wait(2);
        Engine::WebRequests::Instance().Update();
        Engine::Scheduler::Instance().Update();
        Engine::TweenManager::Instance().Update(1.0f / 60.0f);
    }
    static std::string Token() { return std::string(60, 'c') + "0a1b"; }

    DesktopRemoteConfig config;
    TempFolder folder;
};

}  // namespace

// A document is one object whose values are texts; numbers, booleans and
// objects are kept as their JSON text. Anything else turns the whole
// document down.
TEST_F(DesktopRemoteConfigTest, DocumentsOfTextsOnly) {
    std::string error;
    auto values = DesktopRemoteConfig::ReadDocument(
        R"({"play_cost":"5","timer_puzzle":20,"FalconAdsActive":true,"d":{"location":"re-roll"}})", error);
    ASSERT_TRUE(values) << error;
    EXPECT_EQ((*values)["play_cost"], "5");
    EXPECT_EQ((*values)["timer_puzzle"], "20");
    EXPECT_EQ((*values)["FalconAdsActive"], "true");
    EXPECT_EQ((*values)["d"], R"({"location":"re-roll"})");

    // Each reason is a fragment the error must contain; for a bad value it is the quoted key. The
    // long text is 1,048,576 letters plus 8 characters of JSON around them, just past 1 MB. The
    // 5000 brackets are balanced, so the depth is what gets reported.
    const struct {
        std::string text, reason;
    } bad[] = {
        {"{\"play_cost\": 5", "not valid JSON"},
        {"[\"play_cost\"]", "not a JSON object"},
        {"{\"play_cost\": null}", "\"play_cost\""},
        {"{\"play_cost\": [5]}", "\"play_cost\""},
        {"{\"a\":\"" + std::string(1024 * 1024, 'x') + "\"}", "larger than"},
        {std::string(5000, '[') + std::string(5000, ']'), "nests deeper"},
    };
    for (const auto& c : bad) {
        SCOPED_TRACE(c.text.substr(0, 40));
        // Cleared so that the reason from the row before cannot satisfy this one.
        error.clear();
        EXPECT_FALSE(DesktopRemoteConfig::ReadDocument(c.text, error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

// The source named by the setting: a local file is read; no setting, or a
// plain http address off this machine, leaves the service unavailable.
TEST_F(DesktopRemoteConfigTest, FileSourceAndUnusableSettings) {
    const auto path = folder / "config.json";
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // fetch reads it.
    std::ofstream(path) << R"({"play_cost":"9"})";
    const struct {
        std::string setting;
        bool available;
        bool local;
    } cases[] = {
        {"", false, false},
        {"http://config.example.com/quorvix", false, false},
        {"ftp://127.0.0.1/config", false, false},
        {"https://config.example.com/quorvix", true, false},
        {"http://127.0.0.1:1/config", true, true},
        {path.string(), true, true},
    };
    // No server is started in this test, so the web rows are judged by their address alone.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setting);
        Engine::Settings::Instance().Set("RemoteConfigUrl", c.setting);
        std::string status;
        auto handle = Engine::Scheduler::Instance().Start(config.CheckDependencies(status));
        for (int i = 0; i < 3 && handle.IsRunning(); ++i) Frame();
        EXPECT_EQ(status, c.available ? "Available" : "Unavailable");
        EXPECT_EQ(config.IsLocalSource(), c.local);
    }
    Engine::Settings::Instance().Set("RemoteConfigUrl", path.string());
    EXPECT_EQ(FetchAndActivate(), RemoteConfigService::FetchStatus::Success);
    EXPECT_EQ(config.GetValue("play_cost"), "9");
    // A key missing from the document reads as no value, not as an empty text.
    EXPECT_EQ(config.GetValue("timer_puzzle"), std::nullopt);

    // A damaged file fails the fetch and activates nothing of it.
    std::ofstream(path) << R"({"play_cost":)";
    EXPECT_EQ(FetchAndActivate(), RemoteConfigService::FetchStatus::Failure);
    // The "9" activated before is gone too.
    EXPECT_EQ(config.GetValue("play_cost"), std::nullopt);
}

#if defined(QUORVIX_TEST_HTTP_SERVER)
// Over http to the loopback address: the token goes in "Authentication"; a
// failing server, or a body over 1 MB, fails the fetch.
TEST_F(DesktopRemoteConfigTest, WebSourceSendsTheTokenAndFailsCleanly) {
    NetLocalServer server;
    std::string seenToken;
    server.server->Get("/good", [&](const httplib::Request& request, httplib::Response& response) {
        seenToken = request.get_header_value("Authentication");
        response.set_content(R"({"play_cost":"4"})", "application/json");
    });
    server.server->Get("/broken", [](const httplib::Request&, httplib::Response& response) { response.status = 500; });
    server.server->Get("/hangs", [](const httplib::Request&, httplib::Response& response) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        response.set_content("{}", "application/json");
    });
    // The body is well-formed JSON of 1,126,408 bytes, so only its size can fail it.
    server.server->Get("/huge", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("{\"a\":\"" + std::string(1100 * 1024, 'x') + "\"}", "application/json");
    });
    ASSERT_TRUE(server.Start());
    Engine::Settings::Instance().Set("AccessToken", Token());

    Engine::Settings::Instance().Set("RemoteConfigUrl", server.Url("/good"));
    EXPECT_EQ(FetchAndActivate(), RemoteConfigService::FetchStatus::Success);
    EXPECT_EQ(seenToken, Token());
    EXPECT_EQ(config.GetValue("play_cost"), "4");

    // The /hangs handler answers valid JSON after 1.5 seconds, three times this limit, so only the
    // timeout can fail that fetch.
    config.SetTimeout(0.5);
    for (const char* path : {"/broken", "/huge", "/hangs"}) {
        SCOPED_TRACE(path);
        Engine::Settings::Instance().Set("RemoteConfigUrl", server.Url(path));
        // Captured anew for each path, so every failure has to log its own message.
        testing::internal::CaptureStderr();
        EXPECT_EQ(FetchAndActivate(), RemoteConfigService::FetchStatus::Failure);
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_NE(log.find("Remote configuration"), std::string::npos) << log;
        EXPECT_EQ(config.GetValue("play_cost"), std::nullopt);
    }
}
#endif
