#include <gtest/gtest.h>

#include <limits>

#include "rewards/ChestGrade.h"
#include "rewards/OpenableChest.h"
#include "shell/scenes/HomeScene.h"
#include "tests/rewards/ChestSceneFixture.h"

namespace {
// One gold chest in front on the home screen, waiting for its tap; the
// fixture counts the payouts it announces.
class OpenableChestTest : public ChestSceneFixture {
protected:
    void SetUp() override {
        ChestSceneFixture::SetUp();
        chest = game().SceneManager->HomeScene->AddNew<OpenableChest>("TestChest");
        chest->LoadNormal(80);
        chest->Locked(false);
        chest->GoToFront(false);
        chest->ShowClickInvitingAnim();
        listener = OpenableChest::OnRewardComplete.Add([this] { ++completions; });
        coinsBefore = record().Coin;
        gemsBefore = record().Gem;
    }
    void TearDown() override {
        OpenableChest::OnRewardComplete.Remove(listener);
        chest->RemoveFromParent();
        ChestSceneFixture::TearDown();
    }

    std::shared_ptr<OpenableChest> chest;
    int listener = 0;
    int completions = 0;
    int coinsBefore = 0;
    int gemsBefore = 0;
};
}  // namespace

// The contents are paid and saved the moment the opening starts, so a game
// closed at any point of the show (the final wait included) keeps them; the
// show only displays them, with input off until it ends.
TEST_F(OpenableChestTest, PaysAndSavesWhenTheOpeningStarts) {
    const ChestGrade::Contents gold = ChestGrade::OfGrade(ChestGrade::Gold);
    ASSERT_GT(gold.coins, 0);
    chest->OnClick();
    EXPECT_EQ(Saved().Coin, coinsBefore + gold.coins);
    EXPECT_EQ(Saved().Gem, gemsBefore + gold.gems);
    EXPECT_TRUE(chest->Rewarded());
    EXPECT_FALSE(InputOn());
    // Inside the last second, after the amounts have counted up.
    Run(2.0);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(InputOn());
    EXPECT_EQ(Saved().Coin, coinsBefore + gold.coins);
    Run(1.0);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(InputOn());
    EXPECT_FALSE(chest->CoinUI->ActiveSelf());
    EXPECT_EQ(record().Coin, coinsBefore + gold.coins);
    EXPECT_EQ(record().Gem, gemsBefore + gold.gems);
}

// Two taps in quick succession, and a tap after the chest has paid, pay once.
TEST_F(OpenableChestTest, QuickSecondTapPaysOnce) {
    chest->OnClick();
    chest->OnClick();
    Run(OpeningSeconds);
    chest->OnClick();
    Run(OpeningSeconds);
    EXPECT_EQ(record().Coin, coinsBefore + chest->CoinRewardValue());
    EXPECT_EQ(Saved().Gem, gemsBefore + chest->GemRewardValue());
    EXPECT_EQ(completions, 1);
}

// A locked chest, or one that was never invited to the front, ignores taps.
TEST_F(OpenableChestTest, LockedOrInactiveChestIgnoresTaps) {
    const struct {
        const char* what;
        std::function<void(OpenableChest&)> prepare;
    } cases[] = {
        {"locked", [](OpenableChest& c) { c.Locked(true); }},
        {"sent to the back", [](OpenableChest& c) { c.GoToBack(false); }},
    };
    for (const auto& c : cases) {
        chest->LoadBonus();
        chest->Locked(false);
        chest->ShowClickInvitingAnim();
        c.prepare(*chest);
        chest->OnClick();
        Run(0.1);
        EXPECT_FALSE(chest->Rewarded()) << c.what;
        EXPECT_TRUE(InputOn()) << c.what;
        EXPECT_EQ(record().Coin, coinsBefore) << c.what;
    }
}

// A chest opened at the largest balances leaves them at the largest value
// (saved so), never wrapped round to a negative one.
TEST_F(OpenableChestTest, ChestAtTheLargestBalancesStaysThere) {
    constexpr int32_t largest = std::numeric_limits<int32_t>::max();
    record().Coin = largest - 3;
    record().Gem = largest;
    chest->OnClick();
    EXPECT_EQ(Saved().Coin, largest);
    EXPECT_EQ(Saved().Gem, largest);
}
