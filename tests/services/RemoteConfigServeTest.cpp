#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "engine/net/WebRequest.h"
#include "engine/net/WebRequests.h"
#include "engine/scene/Text.h"
#include "engine/system/Reachability.h"
#include "play/GemPriceButton.h"
#include "services/FirebaseManager.h"
#include "services/RemoteConfigApplier.h"
#include "tests/content/ToolProcess.h"
#include "tests/foundation/TempFolder.h"
#include "tests/play/SelectFixture.h"

namespace {

// The content tool's local server with a configuration document, and the
// game started offline against it.
class RemoteConfigServe : public SelectFixture {
protected:
    void SetUp() override {
        SelectFixture::SetUp();
        token = std::string(58, 'e') + "123abc";
        std::ofstream(folder / "token") << token << "\n";
        std::filesystem::create_directories(folder.path / "server/api/assets");
        std::ofstream(folder / "server/api/assets/quorvix") << "{}";
    }
    void TearDown() override {
        std::string error;
        Engine::Settings::Instance().Load("", error);
        SelectFixture::TearDown();
    }

    // Writes the document: every key published, `changes` on top.
    void Publish(const std::map<std::string, std::string>& changes) {
        nlohmann::json document = {
            {"play_cost", "0"},          {"re_roll_category", "10"},     {"timer_puzzle", "20"},
            {"fifty_fifty_hint", "10"},  {"re_roll_hint", "15"},         {"solve_it_hint", "25"},
            {"locked_cat_play_cost", "30"}, {"unlocked_cat_play_cost", "5"}, {"bonus_chest_slider", "1"},
            {"base_gem_value", "2,5,10,20"}, {"base_coin_value", "20,50,100,200"}, {"bonus_chest_value", "50,5"},
            {"freebie_gems", "10"},      {"freebie_coins", "100"},       {"freebie_noads", "1"},
            {"daily_bonus_chest_feature", "0"}, {"bingo_day_timer", "1"}, {"reset_cat_cost", "20"},
            {"reroll_bingo_cost", "gem,30"}, {"quiz_options_delay", "1.0"}, {"FalconAdsActive", "false"},
            {"custom_dialog_vars", ""},
        };
        for (const auto& [key, value] : changes) document[key] = value;
        std::ofstream(folder / "config.json") << document.dump();
    }

    // Starts the server; its base address, or empty.
    std::string Serve() {
        if (!serve.Start({"serve", folder.path.string(), "--port", "0", "--token-file", (folder / "token").string(),
                          "--config", (folder / "config.json").string()}))
            return {};
        if (!serve.ReadUntil("on http://127.0.0.1:") || !serve.ReadUntil("\n")) return {};
        const auto at = serve.collected.find("127.0.0.1:") + 10;
        return "http://127.0.0.1:" + std::to_string(std::stoi(serve.collected.substr(at)));
    }

    // A request run to its end on this thread.
    static std::shared_ptr<Engine::WebRequest> Get(const std::string& url, const std::string& authentication) {
        auto request = Engine::WebRequest::Get(url);
        if (!authentication.empty()) request->SetRequestHeader("Authentication", authentication);
        request->SetTimeout(30);
        request->Send();
        while (!request->IsDone()) {
            Engine::WebRequests::Instance().Wait(10);
            Engine::WebRequests::Instance().Update();
        }
        return request;
    }

    // Game frames until `done`, bounded by wall time (the server answers on
    // its own clock, not the game's).
    bool RunUntilReal(const std::function<bool()>& done) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!done() && std::chrono::steady_clock::now() < giveUp) {
            Run(1.0 / 60.0);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }

    TempFolder folder;
    ToolProcess serve;
    std::string token;
};

}  // namespace

// The document only with the token; one over 1 MB is an error, not an answer.
TEST_F(RemoteConfigServe, TheDocumentNeedsTheToken) {
    Publish({});
    const std::string base = Serve();
    if (base.empty() && serve.collected.find("serve is not part of this build") != std::string::npos)
        GTEST_SKIP() << serve.collected;
    ASSERT_FALSE(base.empty()) << serve.collected;
    EXPECT_EQ(Get(base + "/api/config/quorvix", "")->ResponseCode(), 401);
    EXPECT_EQ(Get(base + "/api/config/quorvix", std::string(64, '0'))->ResponseCode(), 401);
    auto answer = Get(base + "/api/config/quorvix", token);
    EXPECT_EQ(answer->ResponseCode(), 200);
    EXPECT_EQ(answer->Text(), ReadAll(folder / "config.json"));

    std::ofstream(folder / "config.json") << "{\"a\":\"" << std::string(1024 * 1024, 'x') << "\"}";
    EXPECT_EQ(Get(base + "/api/config/quorvix", token)->ResponseCode(), 500);

    // A configuration file that is not there stops the server before it listens.
    std::string output;
    EXPECT_EQ(ToolProcess::Run({"serve", folder.path.string(), "--port", "0", "--token-file",
                                (folder / "token").string(), "--config", (folder / "absent.json").string()},
                               output),
              2);
    EXPECT_NE(output.find("cannot read the configuration file"), std::string::npos) << output;
}

// A run that started offline comes online, fetches the published document
// once, and the changed price is what the level selection's re-roll button
// shows and what a re-roll costs.
TEST_F(RemoteConfigServe, APublishedPriceReachesTheRerollButton) {
    Publish({{"re_roll_category", "23"}});
    const std::string base = Serve();
    if (base.empty() && serve.collected.find("serve is not part of this build") != std::string::npos)
        GTEST_SKIP() << serve.collected;
    ASSERT_FALSE(base.empty()) << serve.collected;
    auto& settings = Engine::Settings::Instance();
    settings.Set("RemoteConfigUrl", base + "/api/config/quorvix");
    settings.Set("AccessToken", token);
    ASSERT_FALSE(game().FirebaseManager->InvokedInitialization);
    ASSERT_NE(Presets::Int("RerollCategoryPreset").Value, 23);

    Engine::Reachability::SetForcedOffline(false);
    ASSERT_TRUE(RunUntilReal([] { return Presets::Int("RerollCategoryPreset").Value == 23; })) << serve.collected;
    EXPECT_TRUE(game().FirebaseManager->Initialized);

    record().Gem = 100;
    ToLevelSelect();
    GemPriceButton& reroll = *selection().ReRollButton;
    EXPECT_EQ(reroll.CostLabel->GetText(), "23");
    Tap(reroll);
    EXPECT_EQ(Saved().Gem, 100 - 23);

    // Fetched once per run: the server saw one configuration request.
    serve.Stop();
    size_t requests = 0;
    for (size_t at = 0; (at = serve.collected.find("GET /api/config/quorvix", at)) != std::string::npos; ++at)
        ++requests;
    EXPECT_EQ(requests, 1u) << serve.collected;
}
