#include <gtest/gtest.h>

#include "engine/input/InputDispatcher.h"
#include "engine/scene/Button.h"
#include "rewards/AnimatedChest.h"
#include "rewards/ChestGrade.h"
#include "rewards/ChestSceneButtons.h"
#include "rewards/ChestWinnings.h"
#include "engine/scene/Text.h"
#include "rewards/ClaimChestScene.h"
#include "tests/rewards/ChestSceneFixture.h"

using ClaimChestSceneTest = ChestSceneFixture;

// The claim screen grades by the star total as it loads (a wheel bonus can
// have lifted it), pays and saves at once, before any tap; the tap only
// shows the chest, and a second tap does nothing.
TEST_F(ClaimChestSceneTest, PaysAtLoadAndTheTapOnlyShows) {
    const struct {
        int stars;
        int grade;
    } cases[] = {{30, ChestGrade::Wood}, {60, ChestGrade::Silver}, {80, ChestGrade::Gold}};
    ClaimChestScene& scene = *game().SceneManager->ClaimChestScene;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.stars) + " stars");
        const int coins = record().Coin, gems = record().Gem;
        game().StageManager->ResetScore();
        game().StageManager->Scores[0] = c.stars;
        ++record().Level;  // each case is the chest of a new level
        game().ShowClaimChest();
        Run(0.4);
        ASSERT_EQ(harness->CurrentScene(), "ClaimChestScene");
        const ChestGrade::Contents contents = ChestGrade::OfGrade(c.grade);
        EXPECT_EQ(scene.AnimatedChest->ChestIndex(), c.grade);
        EXPECT_EQ(Saved().Coin, coins + contents.coins);
        EXPECT_EQ(Saved().Gem, gems + contents.gems);
        EXPECT_TRUE(scene.TapLabel->ActiveSelf());
        EXPECT_FALSE(scene.Winnings->Holder->ActiveSelf()) << "nothing won shows on a closed chest";

        auto& input = Engine::InputDispatcher::Instance();
        for (int tap = 0; tap < 2; ++tap) {
            input.PointerDown({0, 100});
            input.PointerUp({0, 100});
            Run(0.1);
        }
        Run(2.5);
        EXPECT_EQ(scene.AnimatedChest->Frame(), 16);
        EXPECT_FALSE(scene.TapLabel->ActiveSelf());
        // The amounts won stay under the open chest after their copies flew into the top bar.
        EXPECT_TRUE(scene.Winnings->Holder->ActiveInHierarchy());
        EXPECT_EQ(scene.Winnings->CoinText->GetText(), "+" + std::to_string(contents.coins));
        EXPECT_EQ(scene.Winnings->GemText->GetText(), "+" + std::to_string(contents.gems));
        EXPECT_EQ(scene.Winnings->GemPart->ActiveSelf(), contents.gems > 0);
        EXPECT_EQ(scene.NextLevelButton->anchoredPosition.x, ChestSceneButtons::ShownX);
        EXPECT_EQ(record().Coin, coins + contents.coins);
        EXPECT_EQ(record().Gem, gems + contents.gems);
        game().ShowHome(false);
        Run(0.5);
    }
}

// Asked for twice for the same level (a quick second tap on the claim
// control), the screen pays the chest once.
TEST_F(ClaimChestSceneTest, OneLevelsChestIsPaidOnce) {
    const int coins = record().Coin;
    game().StageManager->ResetScore();
    game().StageManager->Scores[0] = 60;
    game().ShowClaimChest();
    game().ShowClaimChest();
    Run(0.6);
    ASSERT_EQ(harness->CurrentScene(), "ClaimChestScene");
    EXPECT_EQ(Saved().Coin, coins + ChestGrade::OfGrade(ChestGrade::Silver).coins);
}
