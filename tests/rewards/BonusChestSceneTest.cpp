#include <gtest/gtest.h>

#include "engine/input/InputDispatcher.h"
#include "engine/scene/Button.h"
#include "engine/scene/ParticleBurst.h"
#include "engine/scene/Text.h"
#include "engine/system/Reachability.h"
#include "rewards/ChestGrade.h"
#include "rewards/ChestSceneButtons.h"
#include "rewards/ChestWinnings.h"
#include "rewards/MultiBonusChestScene.h"
#include "rewards/MultiBonusSlider.h"
#include "rewards/OpenableChest.h"
#include "rewards/SingleBonusChestScene.h"
#include "shell/NoNetworkDialog.h"
#include "tests/rewards/ChestSceneFixture.h"

namespace {
// A level of 80 stars has just ended on one of the two bonus screens.
class BonusChestSceneTest : public ChestSceneFixture {
protected:
    SingleBonusChestScene& single() { return *game().SceneManager->SingleBonusChestScene; }
    MultiBonusChestScene& multi() { return *game().SceneManager->MultiBonusChestScene; }

    // A finger on the screen, away from its buttons: opens the chest in front.
    void TapScreen() {
        auto& input = Engine::InputDispatcher::Instance();
        input.PointerDown({0, 200});
        input.PointerUp({0, 200});
    }
    // Taps and waits for the opening and the chests' move to end.
    void OpenFront() {
        TapScreen();
        Run(OpeningSeconds);
    }
    // The video was watched to its reward, as the video service reports it.
    void VideoWatched(BonusChestScene& scene) {
        game().BlockInput();
        scene.OnRewardedVideoSuccess();
    }
    bool ButtonsIn(BonusChestScene& scene) {
        return scene.NextLevelButton->anchoredPosition.x == ChestSceneButtons::ShownX &&
               scene.HomeButton->anchoredPosition.x == -ChestSceneButtons::ShownX;
    }
    int Gold() const { return ChestGrade::OfGrade(ChestGrade::Gold).coins; }
    int Bonus() const { return ChestGrade::Bonus().coins; }
};
}  // namespace

// Without a video the player opens the gold chest, the locked bonus chest
// comes forward and the buttons slide in; further taps open nothing.
TEST_F(BonusChestSceneTest, SingleWithoutVideoEndsWithTheButtons) {
    const int coins = record().Coin;
    FinishLevel(80, 0);
    ASSERT_EQ(harness->CurrentScene(), "SingleBonusChestScene");
    EXPECT_EQ(single().Chests[0]->ChestIndex(), ChestGrade::Gold);
    EXPECT_TRUE(single().Chests[1]->Locked());
    OpenFront();
    EXPECT_EQ(single().ActiveChest(), 1);
    EXPECT_EQ(single().Chests[1]->anchoredPosition, BonusChestScene::FrontPosition);
    EXPECT_TRUE(ButtonsIn(single()));
    EXPECT_FALSE(single().TapLabel->ActiveSelf());
    EXPECT_TRUE(single().RewardedAd->ActiveSelf());
    OpenFront();
    EXPECT_EQ(record().Coin, coins + Gold());
    EXPECT_TRUE(InputOn());
}

// A video watched before the gold chest is opened unlocks the bonus chest,
// which starts inviting a tap only once it has come forward; after it has
// paid, the buttons slide in and the bonus is logged once.
TEST_F(BonusChestSceneTest, SingleWithVideoPaysTheBonusChestToo) {
    const int coins = record().Coin;
    FinishLevel(80, 0);
    VideoWatched(single());
    EXPECT_FALSE(single().Chests[1]->Locked());
    EXPECT_FALSE(single().Chests[1]->Active());
    EXPECT_FALSE(single().RewardedAd->ActiveSelf());
    EXPECT_TRUE(InputOn());
    OpenFront();
    EXPECT_TRUE(single().Chests[1]->Active());
    EXPECT_TRUE(single().TapLabel->ActiveSelf());
    EXPECT_FALSE(ButtonsIn(single()));
    OpenFront();
    EXPECT_EQ(single().ActiveChest(), 2);
    EXPECT_TRUE(ButtonsIn(single()));
    EXPECT_EQ(CountOf("bonus_chest1"), 1);
    EXPECT_EQ(CountOf("video_ad_view"), 1);
    OpenFront();
    EXPECT_EQ(record().Coin, coins + Gold() + Bonus());
    EXPECT_EQ(Saved().Coin, coins + Gold() + Bonus());
}

// The watch-video button offline: the no-network dialog and nothing else.
TEST_F(BonusChestSceneTest, WatchWithoutNetworkShowsTheDialogOnly) {
    FinishLevel(80, 1);
    multi().OnWatchButtonClick();
    EXPECT_TRUE(game().NoNetworkDialog->ActiveSelf());
    EXPECT_TRUE(InputOn());
    EXPECT_TRUE(multi().Chests[1]->Locked());
    EXPECT_TRUE(multi().RewardedAd->ActiveSelf());
    EXPECT_TRUE(multi().Slider->IsPlaying());
}

// With a network but no video ready (none ever is yet), the request fails:
// input comes back, the ticker stays where it stopped and the locks and the
// button stay as they were.
TEST_F(BonusChestSceneTest, FailedVideoChangesNothing) {
    Engine::Reachability::SetForcedOffline(false);
    if (!game().HasInternet()) GTEST_SKIP() << "this machine has no network interface up";
    FinishLevel(80, 1);
    Run(0.3);
    multi().OnWatchButtonClick();
    const float stoppedAt = multi().Slider->Ticker->anchoredPosition.x;
    Run(0.3);
    EXPECT_TRUE(InputOn());
    EXPECT_FALSE(multi().Slider->IsPlaying());
    EXPECT_EQ(multi().Slider->Ticker->anchoredPosition.x, stoppedAt);
    EXPECT_TRUE(multi().Chests[1]->Locked());
    EXPECT_TRUE(multi().RewardedAd->ActiveSelf());
}

// The ticker stopped in the centre band unlocks both bonus chests, which
// open in turn; elsewhere only the first, after which the buttons slide in.
// Either way, taps after the last chest do nothing.
TEST_F(BonusChestSceneTest, MultiUnlocksBySliderValue) {
    const struct {
        float tickerX;
        int chestsPaid;
        const char* lastEvent;
    } cases[] = {{0, 3, "bonus_chest2_x2"}, {100, 2, "bonus_chest2_x1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE("ticker at x = " + std::to_string(c.tickerX));
        const int coins = record().Coin;
        const int logged = CountOf(c.lastEvent);
        FinishLevel(80, 1);
        ASSERT_EQ(harness->CurrentScene(), "MultiBonusChestScene");
        multi().Slider->Stop();
        multi().Slider->Ticker->anchoredPosition.x = c.tickerX;
        VideoWatched(multi());
        EXPECT_EQ(multi().Chests[2]->Locked(), c.chestsPaid < 3);
        for (int opened = 0; opened < c.chestsPaid; ++opened) OpenFront();
        EXPECT_EQ(multi().ActiveChest(), c.chestsPaid);
        EXPECT_TRUE(ButtonsIn(multi()));
        EXPECT_EQ(CountOf(c.lastEvent), logged + 1);
        const int paid = coins + Gold() + (c.chestsPaid - 1) * Bonus();
        EXPECT_EQ(record().Coin, paid);
        OpenFront();
        OpenFront();
        EXPECT_EQ(record().Coin, paid);
        EXPECT_EQ(multi().ActiveChest(), c.chestsPaid);
        EXPECT_TRUE(InputOn());
        game().ShowHome(false);
        Run(0.5);
    }
}

// Each opened chest bursts and adds what it paid to the amounts under the
// chest in front, which stay there, after the copies flew into the top bar,
// until the player leaves; a new visit starts with nothing shown.
TEST_F(BonusChestSceneTest, TheAmountsWonStayUntilThePlayerLeaves) {
    const struct {
        int slider;
        int chests;
    } cases[] = {{0, 2}, {1, 3}};
    for (const auto& c : cases) {
        FinishLevel(80, c.slider);
        BonusChestScene& scene = c.slider ? static_cast<BonusChestScene&>(multi()) : single();
        SCOPED_TRACE(scene.Name());
        if (c.slider) {
            multi().Slider->Stop();
            multi().Slider->Ticker->anchoredPosition.x = 0;  // both bonus chests
        }
        VideoWatched(scene);
        EXPECT_FALSE(scene.Winnings->Holder->ActiveInHierarchy()) << "nothing won shows before a chest opens";
        const GameData before = Saved();
        for (int opened = 1; opened <= c.chests; ++opened) {
            SCOPED_TRACE(std::to_string(opened) + " chests opened");
            TapScreen();
            Run(0.8);
            EXPECT_GT(scene.Winnings->Sparkles->LiveCount(), 0u) << "the burst as the lid opens";
            Run(OpeningSeconds);
            const GameData saved = Saved();
            ASSERT_TRUE(scene.Winnings->Holder->ActiveInHierarchy());
            EXPECT_EQ(scene.Winnings->CoinText->GetText(), "+" + std::to_string(saved.Coin - before.Coin));
            EXPECT_EQ(scene.Winnings->GemText->GetText(), "+" + std::to_string(saved.Gem - before.Gem));
        }
        EXPECT_TRUE(ButtonsIn(scene));
        Run(5);
        EXPECT_TRUE(scene.Winnings->Holder->ActiveInHierarchy()) << "still shown while the screen is up";
        EXPECT_EQ(scene.Winnings->CoinText->GetText(), "+" + std::to_string(Saved().Coin - before.Coin));
        FinishLevel(80, c.slider);
        EXPECT_FALSE(scene.Winnings->Holder->ActiveInHierarchy()) << "the next visit starts with nothing won";
        game().ShowHome(false);
        Run(0.5);
    }
}

// Leaving the multi screen stops its ticker, and the screen no longer
// reacts to chests paid elsewhere.
TEST_F(BonusChestSceneTest, LeavingStopsTheTickerAndTheListening) {
    FinishLevel(80, 1);
    ASSERT_TRUE(multi().Slider->IsPlaying());
    multi().OnNextLevelSuccess();
    EXPECT_FALSE(multi().Slider->IsPlaying());
    Run(0.5);
    ASSERT_NE(harness->CurrentScene(), "MultiBonusChestScene");
    OpenableChest::OnRewardComplete.Raise();
    EXPECT_EQ(multi().ActiveChest(), 0);
}
