#include <gtest/gtest.h>

#include "engine/scene/Image.h"
#include "engine/scene/Text.h"
#include "pass/PassTrackView.h"
#include "tests/pass/PassFixture.h"

using BattlePassScrollSceneTest = PassFixture;

// After a level that reached two unclaimed ranks, the rank check opens the
// track on the first claimable card; it stays after the first claim and goes
// on to the level selection after the second.
TEST_F(BattlePassScrollSceneTest, RankCheckOpensTheTrackAndGoesOnAfterTheLastClaim) {
    Place(4, 2);
    game().OnNextLevel();
    Run(0.6);
    ASSERT_EQ(harness->CurrentScene(), "BattlePassScrollScene");
    EXPECT_EQ(Track().SelectedIndex(), 0);
    EXPECT_TRUE(Track().Card(0)->Active());
    EXPECT_TRUE(Track().Card(0)->Pulsing());
    EXPECT_TRUE(Track().Card(1)->Active());
    EXPECT_FALSE(Track().Card(2)->Active());

    Tap(*Track().Card(0));
    EXPECT_TRUE(Dialog().ActiveSelf());
    GoThroughDialog();
    EXPECT_EQ(harness->CurrentScene(), "BattlePassScrollScene");
    EXPECT_EQ(Track().SelectedIndex(), 1);
    EXPECT_TRUE(Track().Card(0)->Tick->ActiveSelf());

    Tap(*Track().Card(1));
    GoThroughDialog();
    Run(0.6);
    EXPECT_EQ(harness->CurrentScene(), "LevelSelectScene");
    EXPECT_EQ(PassClaim::StateOf(1), 2);
    EXPECT_EQ(PassClaim::StateOf(2), 2);
    // Nothing is left to claim: the next level goes straight on.
    game().OnNextLevel();
    Run(0.6);
    EXPECT_EQ(harness->CurrentScene(), "LevelSelectScene");
}

// A swipe of less than a fifth of the view snaps back, one of more moves a
// card (to the left shows the next); at card 0 a swipe right stays there.
// Swipes that start on a card move the track and do not claim it.
TEST_F(BattlePassScrollSceneTest, SwipesMoveOneCardFromAFifthOfTheView) {
    Place(0, 0);
    OpenFromHome();
    ASSERT_EQ(Track().CurrentIndex(), 0);
    const float width = Track().View->Size().x;
    const struct {
        float share;  // of the view width, positive = to the left
        int index;    // the card in view afterwards
    } swipes[] = {{0.15f, 0}, {0.25f, 1}, {0.25f, 2}, {-0.15f, 2}, {-0.25f, 1}, {-0.25f, 0}, {-0.25f, 0}, {0.25f, 1}};
    auto& input = Engine::InputDispatcher::Instance();
    for (const auto& swipe : swipes) {
        SCOPED_TRACE(swipe.share);
        const Engine::Vec2 start = Track().Card(Track().CurrentIndex())->CanvasCenter();
        input.PointerDown(start);
        for (int step = 1; step <= 5; ++step) input.PointerMove({start.x - width * swipe.share * step / 5, start.y});
        input.PointerUp({start.x - width * swipe.share, start.y});
        Run(0.3);
        EXPECT_EQ(Track().CurrentIndex(), swipe.index);
        EXPECT_FLOAT_EQ(Track().Content->anchoredPosition.x, Track().RestingX());
        EXPECT_NEAR(Track().Card(swipe.index)->CanvasCenter().x, 0, 1);
        EXPECT_FALSE(Dialog().ActiveSelf());
    }
}

// The tap-here hint shows on claimable cards until the first claim, and
// never again after it; the card in progress shades what is still to play.
TEST_F(BattlePassScrollSceneTest, HintUntilTheFirstClaimAndTheRankInProgressShaded) {
    Place(49, 7);
    States(7, 2);
    PassClaim::SetState(3, 1);
    PassClaim::SetState(5, 1);
    OpenFromHome();
    EXPECT_EQ(Track().SelectedIndex(), 2);
    EXPECT_EQ(Track().CurrentIndex(), 2);
    EXPECT_TRUE(Track().Card(2)->TapHere->ActiveSelf());
    // Level 49 is 93 % of the way from 35 to 50: card 7 (rank 8) shaded 7 %.
    EXPECT_TRUE(Track().Card(7)->OverlayIcon->ActiveSelf());
    EXPECT_NEAR(Track().Card(7)->OverlayIcon->fillAmount, 1 - 0.93f, 1e-4);
    EXPECT_FALSE(Track().Card(7)->Active());

    Tap(*Track().Card(2));
    GoThroughDialog();
    ASSERT_EQ(Track().SelectedIndex(), 4);
    EXPECT_FALSE(Track().Card(4)->TapHere->ActiveSelf());
    Track().Close();
    Run(0.6);
    EXPECT_EQ(harness->CurrentScene(), "HomeScene");
}
