/*
 * Starts the game in the test harness and checks the order of the start-up steps, the gaps between
 * them and which scene is current around their end. The step callback is hooked in SetUp, before a
 * test calls StartUp, and records each reported name with the harness time. The tests then compare
 * the names, subtract the times, or run on past the last step to watch the slide finish.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "offers/CustomDialogManager.h"
#include "shell/GameManager.h"
#include "shell/SceneManager.h"
#include "shell/audio/AudioManager.h"
#include "shell/scenes/PreloadScene.h"
#include "tests/support/GameHarness.h"

namespace {
// One reported step and the harness time, in seconds, at which it was reported.
struct Step {
    std::string name;
    double time;
};

class StartUpTest : public ::testing::Test {
protected:
    GameHarness game;
    std::vector<Step> steps;

    void SetUp() override {
        game.Game().OnStartUpStep = [this](const std::string& name) { steps.push_back({name, game.Now()}); };
    }

    // Gives the time of the first step with this name. An unknown name fails the test but lets it
    // go on with -1.
    double TimeOf(const std::string& name) const {
        for (const auto& s : steps)
            if (s.name == name) return s.time;
        ADD_FAILURE() << "step " << name << " never ran";
        return -1;
    }
};
}  // namespace

// Every step runs once, in the fixed order, and the three mandated pauses
// (100 ms, 1000 ms, 1000 ms) separate the steps they belong between.
TEST_F(StartUpTest, RunsEveryStepInOrderWithItsDelays) {
    game.StartUp();
    ASSERT_TRUE(game.RunUntil([&] { return game.Game().StartUpFinished(); }));
    std::vector<std::string> names;
    for (const auto& s : steps) names.push_back(s.name);
    const std::vector<std::string> expected = {
        "Session.begin",          "ShowPreload",           "ConsentManager.Load",       "AdjustManager.Load",
        "FBManager.Load",         "ServicesCoreManager.Load", "StorageManager.Load",    "FirebaseManager.Load",
        "AssetDownloadManager.Load", "CategoryManager.ResetCategories", "CategoryManager.LoadAllCategoryJSON",
        "CategoryManager.LoadEventIfAvailable", "NotificationManager.Init", "AdvertManager.Load",  "BattlePassScrollScene.Init", "TopBarPanel.Initialize",
        "FreebieManager.Load",    "ShowHome",              "EventLogger.GameStarted",   "AudioManager.PlayMusic"};
    // Comparing whole lists catches a missing, repeated or misplaced step alike.
    EXPECT_EQ(names, expected);
    const double frame = GameHarness::FrameStep;
    // The 100 ms pause may be off by up to two frames either way.
    EXPECT_NEAR(TimeOf("FBManager.Load") - TimeOf("AdjustManager.Load"), 0.1, 2 * frame);
    EXPECT_NEAR(TimeOf("AdvertManager.Load") - TimeOf("NotificationManager.Init"), 1.0, 2 * frame);
    // Measured from AdvertManager.Load, so each one-second pause is checked by itself and not as
    // part of a two-second sum.
    EXPECT_NEAR(TimeOf("BattlePassScrollScene.Init") - TimeOf("AdvertManager.Load"), 1.0, 2 * frame);
    EXPECT_TRUE(AudioManager::Instance().IsPlaying(AudioManager::Names::BG_Sound));
}

// The preload scene stays current through the whole sequence and the home
// slide; the home scene becomes current only when its slide has ended, and
// only then does the app-started dialog moment come.
TEST_F(StartUpTest, PreloadStaysCurrentUntilTheHomeSlideEnds) {
    game.StartUp();
    ASSERT_TRUE(game.RunUntil([&] { return game.Game().StartUpFinished(); }));
    // StartUpFinished already holds while the home slide is still running.
    EXPECT_EQ(game.CurrentScene(), "PreloadScene");
    auto* dialogs = CustomDialogManager::Instance;
    ASSERT_NE(dialogs, nullptr);
    EXPECT_TRUE(dialogs->InvokedLocations().empty());
    game.Run(0.2);
    EXPECT_EQ(game.CurrentScene(), "PreloadScene");
    // Together the two runs place the end of the slide between 0.2 and 0.3 seconds after the last
    // step.
    game.Run(0.1);
    EXPECT_EQ(game.CurrentScene(), "HomeScene");
    // Asserted, because the next line reads the first element.
    ASSERT_EQ(dialogs->InvokedLocations().size(), 1u);
    EXPECT_EQ(dialogs->InvokedLocations()[0], CustomDialog::Location::APP_STARTED);
    auto* scenes = game.Game().SceneManager;
    EXPECT_FALSE(scenes->PreloadScene->ActiveSelf());
}
