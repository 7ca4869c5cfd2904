#include <gtest/gtest.h>

#include "rewards/ChestProgress.h"
#include "rewards/ChestProgressItem.h"
#include "play/StageManager.h"
#include "tests/rewards/ChestSceneFixture.h"

// The marker's place for a star total: the chest marks stand at 87, 300,
// 523 and 600; totals above 100 stay at the end.
TEST(ChestProgress, MarkerTargetsForStarTotals) {
    const struct {
        int stars;
        float x;
    } cases[] = {{0, 0}, {25, 87}, {30, 180}, {50, 300}, {75, 523}, {100, 600}, {120, 600}};
    for (const auto& c : cases) EXPECT_NEAR(ChestProgress::MarkerXFor(c.stars), c.x, 0.01f) << c.stars << " stars";
}

using ChestProgressBar = ChestSceneFixture;

// The bar only moves forward: a second load with the same total, or a lower
// one, leaves the marker and the count where they are.
TEST_F(ChestProgressBar, NeverMovesBack) {
    auto holder = std::make_shared<ChestProgress>();
    ChestProgress& bar = *holder;
    StageManager& stages = *game().StageManager;
    stages.ResetScore();
    stages.Scores[0] = 30;
    bar.Init();
    bar.Load();
    Run(2);
    ASSERT_NEAR(bar.StarRT->anchoredPosition.x, 180, 0.5f);
    EXPECT_EQ(bar.LastScore(), 30);
    bar.Load();
    Run(1);
    EXPECT_NEAR(bar.StarRT->anchoredPosition.x, 180, 0.5f);
    stages.Scores[0] = 10;
    bar.Load();
    Run(1);
    EXPECT_NEAR(bar.StarRT->anchoredPosition.x, 180, 0.5f);
    EXPECT_EQ(bar.LastScore(), 30);
}
