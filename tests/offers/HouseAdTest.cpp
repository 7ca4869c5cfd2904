/*
 * Checks how house ad settings are read and how a rewarded video drives the panel, its callbacks
 * and the game's input. Settings sit in one shared instance, so a value set here reaches each
 * later reader until it is replaced. The panel tests start with a video already loaded by the
 * fixture, and they move time on with Run rather than by waiting.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/files/Settings.h"
#include "engine/input/InputDispatcher.h"
#include "engine/scene/Text.h"
#include "offers/CoinPackAdButton.h"
#include "offers/FreeGemDialog.h"
#include "offers/StoreDialog.h"
#include "offers/HouseAdSettings.h"
#include "offers/MediationService.h"
#include "tests/offers/OffersFixture.h"

namespace {
// The value is kept as JSON, so a row can hold a wrong type as well as a wrong number.
struct SettingCase {
    nlohmann::json value;
    double expected;
};

TEST(HouseAdSettingsTest, BadValuesFallBackToTheDefaults) {
    auto& settings = Engine::Settings::Instance();
    // Numbers from 0 to 1 pass through. The string "0.5" is not converted, and -0.1 and 1.5 are
    // out of range, so each of them gives 0.
    const std::vector<SettingCase> rates = {{0.25, 0.25}, {1, 1}, {"0.5", 0}, {-0.1, 0}, {1.5, 0}, {nullptr, 0}};
    for (const SettingCase& c : rates) {
        settings.Set("HouseAdFailureRate", c.value);
        EXPECT_DOUBLE_EQ(HouseAdSettings::Read().FailureRate, c.expected) << c.value.dump();
    }
    // A delay of 0 is valid and must not be taken for a missing value; a rejected one gives 1.5.
    const std::vector<SettingCase> delays = {{3, 3}, {0, 0}, {"soon", 1.5}, {-1, 1.5}, {61, 1.5}};
    for (const SettingCase& c : delays) {
        settings.Set("HouseAdLoadDelay", c.value);
        EXPECT_DOUBLE_EQ(HouseAdSettings::Read().LoadDelay, c.expected) << c.value.dump();
    }
    std::string error;
    settings.Load("", error);
}

using HouseAdTest = OffersFixture;

TEST_F(HouseAdTest, ThePanelCountsDownKeepsItsControlsLiveAndGivesInputBack) {
    int paid = 0, closed = 0;
    game().BlockInput();  // as callers do before asking for a video
    AdvertManager::Instance->ShowRewardedAd("SLIDER", [&] { ++paid; }, [&] { ++closed; });
    ASSERT_TRUE(Panel().Playing());
    EXPECT_TRUE(InputOn()) << "the ad's own controls must answer";
    EXPECT_TRUE(Panel().SkipButton->ActiveSelf());
    EXPECT_FALSE(Panel().CloseButton->ActiveSelf());
    // With the 2.6 s run below, 5.1 s pass in all and the countdown is over.
    Run(2.5);
    EXPECT_EQ(Panel().CountdownText->GetText(), "Reward in 3");
    Panel().CloseButton->Click();
    EXPECT_TRUE(Panel().Playing()) << "closing is not offered before the end";
    Run(2.6);
    EXPECT_FALSE(Panel().SkipButton->ActiveSelf());
    Panel().CloseButton->Click();
    EXPECT_FALSE(Panel().Playing());
    // A video watched to its end runs both callbacks, once each.
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(InputOn()) << "the caller's own state comes back; its fail callback releases it";
    game().ReleaseInput();
    EXPECT_FALSE(AdvertManager::Instance->IsRewardedVideoAvailable()) << "the next one loads after a delay";
    EXPECT_TRUE(RunUntil([] { return AdvertManager::Instance->IsRewardedVideoAvailable(); }, 3));
}

TEST_F(HouseAdTest, AProviderThatNeverLoadsLeavesTheButtonNotReadyAndInputOn) {
    // Set only after the fixture's SetUp, which needs one load to succeed; from here on loads
    // fail.
    Engine::Settings::Instance().Set("HouseAdFailureRate", 1);
    // Use up the loaded video, so the next load is the failing kind.
    AdvertManager::Instance->ShowRewardedAd("FREE_GEMS", nullptr, nullptr);
    FinishVideo(false);
    // Long enough for at least three failed attempts, with the waits between them.
    Run(20);
    EXPECT_FALSE(AdvertManager::Instance->IsRewardedVideoAvailable());
    EXPECT_GE(AdvertManager::Instance->rewardedRetryAttempt, 3);
    FreeGemDialog& dialog = *game().FreeGemDialog;
    dialog.Show();
    Run(0.5);
    EXPECT_FALSE(dialog.WatchButton->interactable);
    EXPECT_TRUE(InputOn());
    dialog.Hide();
    game().StoreDialog->Show();
    Run(0.5);
    EXPECT_FALSE(game().StoreDialog->CoinPack->interactable) << "the free-coins row waits for a video too";
    EXPECT_TRUE(InputOn());
    std::string error;
    Engine::Settings::Instance().Load("", error);
}
}  // namespace
