#include <gtest/gtest.h>

#include "engine/input/InputDispatcher.h"
#include "play/LevelSelectScene.h"
#include "pass/BattlePassScrollScene.h"
#include "rewards/DailyBonusScene.h"
#include "shell/GameManager.h"
#include "shell/SceneManager.h"
#include "shell/scenes/HomeScene.h"
#include "tests/support/GameHarness.h"

namespace {
// A started game sitting on the home screen.
class TransitionTest : public ::testing::Test {
protected:
    GameHarness game;
    SceneManager* scenes = nullptr;

    void SetUp() override {
        game.StartUp();
        ASSERT_TRUE(game.RunUntil([&] { return game.CurrentScene() == "HomeScene"; }));
        scenes = game.Game().SceneManager;
    }
};
}  // namespace

// A leaving slide told not to hide ends off-screen but still switched on;
// told to hide, it ends switched off.
TEST_F(TransitionTest, LeavingSlideHidesOnlyWhenAsked) {
    for (bool hide : {false, true}) {
        scenes->HomeScene->SetActive(true);
        scenes->Transition(TransParam(scenes->HomeScene, TransitionType::CENTER_TO_LEFT, 0, 0.25f, nullptr, nullptr),
                           hide);
        game.Run(0.3);
        EXPECT_FLOAT_EQ(scenes->HomeScene->anchoredPosition.x, -1080.0f);
        EXPECT_EQ(scenes->HomeScene->ActiveSelf(), !hide) << "hideOnOutOfFocus " << hide;
    }
}

// An entering slide with a delay is placed off the edge at once, is not
// switched on before its delay ends, and runs its start callback then.
TEST_F(TransitionTest, DelayedEntryStartsOnlyAfterItsDelay) {
    auto* target = scenes->DailyBonusScene;
    target->SetActive(false);
    double startedAt = -1;
    const double requestedAt = game.Now();
    scenes->Transition(TransParam(target, TransitionType::RIGHT_TO_CENTER, 1.5f, 0.25f,
                                  [&] { startedAt = game.Now(); }, nullptr),
                       true);
    EXPECT_FLOAT_EQ(target->anchoredPosition.x, 1080.0f);
    game.Run(1.45);
    EXPECT_FALSE(target->ActiveSelf());
    EXPECT_LT(startedAt, 0);
    game.Run(0.1);
    EXPECT_TRUE(target->ActiveSelf());
    EXPECT_NEAR(startedAt - requestedAt, 1.5, 2 * GameHarness::FrameStep);
    game.Run(0.3);
    EXPECT_FLOAT_EQ(target->anchoredPosition.x, 0.0f);
}

// Slides without callbacks run to their end without error.
TEST_F(TransitionTest, EmptyCallbacksAreSkipped) {
    scenes->TransitionTo(TransParam(scenes->DailyBonusScene, TransitionType::RIGHT_TO_CENTER, 0, 0.25f, nullptr, nullptr));
    game.Run(0.3);
    EXPECT_EQ(game.CurrentScene(), "DailyBonusScene");
    EXPECT_FALSE(scenes->HomeScene->ActiveSelf());
}

// Leaving the level selection while input is blocked keeps it switched on
// behind the new scene; leaving it with input on hides it.
TEST_F(TransitionTest, LevelSelectLeftWhileInputBlockedStaysOn) {
    for (bool blocked : {true, false}) {
        scenes->TransitionTo(
            TransParam(scenes->LevelSelectScene, TransitionType::RIGHT_TO_CENTER, 0, 0.25f, nullptr, nullptr));
        game.Run(0.3);
        ASSERT_EQ(game.CurrentScene(), "LevelSelectScene");
        Engine::InputDispatcher::Instance().SetEnabled(!blocked);
        scenes->TransitionTo(
            TransParam(scenes->DailyBonusScene, TransitionType::RIGHT_TO_CENTER, 0, 0.25f, nullptr, nullptr));
        game.Run(0.3);
        EXPECT_EQ(game.CurrentScene(), "DailyBonusScene");
        EXPECT_EQ(scenes->LevelSelectScene->ActiveSelf(), blocked) << "input blocked " << blocked;
        Engine::InputDispatcher::Instance().SetEnabled(true);
    }
}

// Going home while the pass track is showing only closes the track: it
// slides back to where it was opened from, and no home slide starts.
TEST_F(TransitionTest, ShowHomeFromThePassTrackOnlyClosesIt) {
    game.Game().ShowBattlePassScroll(scenes->LevelSelectScene);
    game.Run(0.3);
    ASSERT_EQ(game.CurrentScene(), "BattlePassScrollScene");
    game.Game().ShowHome(false);
    game.Run(0.3);
    EXPECT_EQ(game.CurrentScene(), "LevelSelectScene");
    EXPECT_FALSE(scenes->HomeScene->ActiveSelf());
}
