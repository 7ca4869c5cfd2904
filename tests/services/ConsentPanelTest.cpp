#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/app/App.h"
#include "engine/files/Settings.h"
#include "engine/input/InputDispatcher.h"
#include "engine/scene/Node.h"
#include "services/AnalyticsLog.h"
#include "services/ConsentManager.h"
#include "services/DesktopConsentService.h"
#include "services/EventLogger.h"
#include "shell/GameManager.h"
#include "tests/support/GameHarness.h"

namespace {
namespace fs = std::filesystem;

// A first launch where consent applies: the game, started headless with the
// setting on, waits behind the preload screen on the in-game consent panel.
class ConsentPanelTest : public ::testing::Test {
protected:
    void Launch() {
        harness.reset();
        harness = std::make_unique<GameHarness>();
        std::string error;
        ASSERT_TRUE(Engine::Settings::Instance().Load("", error)) << error;
        Engine::Settings::Instance().Set("ConsentApplies", true);
        if (!keptRecord.empty()) std::ofstream(DesktopConsentService::RecordPath()) << keptRecord;
        harness->StartUp();
    }
    void TearDown() override {
        harness.reset();
        std::string error;
        Engine::Settings::Instance().Load("", error);
    }
    Engine::Node* Panel() { return Engine::App::Instance().Root()->Find("Dialogs/ConsentPanel"); }
    bool PanelShown() { return Panel() && Panel()->ActiveSelf(); }
    // A finger on a control of the panel, in canvas units.
    void Tap(Engine::Vec2 at) {
        auto& input = Engine::InputDispatcher::Instance();
        input.PointerDown(at);
        input.PointerUp(at);
    }
    static std::vector<nlohmann::json> Lines(const std::string& service) {
        std::vector<nlohmann::json> lines;
        std::ifstream in(AnalyticsLog::FilePath());
        for (std::string line; std::getline(in, line);) {
            auto json = nlohmann::json::parse(line);
            if (json["service"] == service) lines.push_back(json);
        }
        return lines;
    }

    std::unique_ptr<GameHarness> harness;
    std::string keptRecord;
    static constexpr Engine::Vec2 Agree{0, -260}, Decline{0, -450}, Close{400, 560};
};

// Closing the panel without an answer brings it back; Decline settles
// consent as refused, the start-up goes on, the refusal reaches the
// attribution and social starts, and their events stay out of the log. The
// answer is kept: the next launch is not asked again.
TEST_F(ConsentPanelTest, DeclinedConsentIsKeptAndKeepsSharedEventsOut) {
    Launch();
    ASSERT_TRUE(harness->RunUntil([this] { return PanelShown(); }, 5));
    harness->Run(0.5);
    Tap(Close);
    harness->Run(0.3);
    EXPECT_TRUE(PanelShown()) << "closed without an answer, the panel is shown again";
    harness->Run(3);
    EXPECT_FALSE(harness->Game().StartUpFinished());

    Tap(Decline);
    ASSERT_TRUE(harness->RunUntil([this] { return harness->Game().StartUpFinished(); }, 30));
    EXPECT_FALSE(PanelShown());
    EXPECT_FALSE(ConsentManager::Instance->HasConsent);
    const auto record = nlohmann::json::parse(std::ifstream(DesktopConsentService::RecordPath()));
    EXPECT_EQ(record["answer"], "declined");
    const auto attribution = Lines("attribution");
    ASSERT_EQ(attribution.size(), 1u);
    EXPECT_EQ(attribution[0]["name"], "start");
    EXPECT_EQ(attribution[0]["parameters"]["third_party_sharing"], false);
    ASSERT_FALSE(Lines("social").empty());
    EXPECT_EQ(Lines("social").back()["parameters"]["advertiser_id_collection"], false);

    EventLogger::QuestionCompleted(true, "World Capitals", 1, "q1", 1);
    EventLogger::VideoAdView("free_coins");
    EXPECT_EQ(Lines("attribution").size(), 1u);
    EXPECT_EQ(Lines("social").back()["name"], "activate_app");
    EXPECT_EQ(Lines("analytics").back()["name"], "video_ad_view");

    keptRecord = record.dump();
    Launch();
    ASSERT_TRUE(harness->RunUntil([this] { return harness->Game().StartUpFinished(); }, 30));
    EXPECT_FALSE(Panel()) << "an answered player is not asked again";
    EXPECT_FALSE(ConsentManager::Instance->HasConsent);
}

// Agree settles consent as given and lets the shared events through.
TEST_F(ConsentPanelTest, AgreedConsentLetsSharedEventsThrough) {
    Launch();
    ASSERT_TRUE(harness->RunUntil([this] { return PanelShown(); }, 5));
    harness->Run(0.5);
    Tap(Agree);
    ASSERT_TRUE(harness->RunUntil([this] { return harness->Game().StartUpFinished(); }, 30));
    EXPECT_TRUE(ConsentManager::Instance->HasConsent);
    EventLogger::QuestionCompleted(true, "World Capitals", 1, "q1", 1);
    EXPECT_EQ(Lines("attribution").back()["name"], "question_completed");
    EXPECT_EQ(Lines("attribution").front()["parameters"]["third_party_sharing"], true);
}
}  // namespace
