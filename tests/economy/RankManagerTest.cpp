#include <gtest/gtest.h>

#include "economy/RankManager.h"
#include "pass/PassClaim.h"
#include "tests/support/StartedGameFixture.h"

using RankManagerTest = StartedGameFixture;

// The rank, the next rank and the progress inside the rank at the levels
// where the table has its edges.
TEST_F(RankManagerTest, ThresholdsAndProgress) {
    const struct {
        int level;
        int rank;       // IsUpdated's new index
        int next;       // GetIndex
        float ratio;    // GetProgressRatio
        int ratioRank;  // its index
    } cases[] = {
        {0, 0, 1, 0, 0},      {1, 1, 2, 0, 1},      {3, 1, 2, 66, 1},       {4, 2, 3, 0, 2},
        {49, 7, 8, 93, 7},    {600, 20, 21, 40, 20}, {3125, 30, 31, 0, 30}, {5000, 30, 31, 0, 30},
    };
    RankManager& ranks = *game().RankManager;
    for (const auto& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        record().Level = c.level;
        record().BadgeIndex = 0;
        int oldIndex = -1, newIndex = -1;
        EXPECT_EQ(ranks.IsUpdated(oldIndex, newIndex), c.rank > 0);
        EXPECT_EQ(oldIndex, 0);
        EXPECT_EQ(newIndex, c.rank);
        EXPECT_EQ(ranks.GetIndex(), c.next);
        int index = -1;
        EXPECT_EQ(ranks.GetProgressRatio(index), c.ratio);
        EXPECT_EQ(index, c.ratioRank);
    }
}

// Reached rewards are claimable until claimed; the walk does not run at
// level 0, and a rank whose reward cannot be paid is never counted.
TEST_F(RankManagerTest, AvailabilityUntilClaimed) {
    RankManager& ranks = *game().RankManager;
    record().Level = 0;
    EXPECT_FALSE(ranks.CheckAvailablity());
    EXPECT_EQ(PassClaim::StateOf(1), 0);

    record().Level = 8;
    EXPECT_TRUE(ranks.CheckAvailablity());
    for (int rank = 1; rank <= 4; ++rank) EXPECT_EQ(PassClaim::StateOf(rank), rank <= 3 ? 1 : 0) << rank;
    EXPECT_TRUE(ranks.CheckAvailablity());  // still waiting
    for (int rank = 1; rank <= 3; ++rank) PassClaim::SetState(rank, 2);
    EXPECT_FALSE(ranks.CheckAvailablity());
    EXPECT_EQ(PassClaim::StateOf(2), 2);

    record().Level = 13;
    auto usable = ranks.IsRewardUsable;
    ranks.IsRewardUsable = [](int rank) { return rank != 4; };
    EXPECT_FALSE(ranks.CheckAvailablity());
    ranks.IsRewardUsable = usable;
    EXPECT_TRUE(ranks.CheckAvailablity());
    EXPECT_EQ(PassClaim::StateOf(4), 1);
}
