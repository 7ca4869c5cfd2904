/*
 * Checks the tile spin from two sides. The first test calls the sequence builder directly on
 * made-up categories, with no game running; the second re-rolls in the running game and measures
 * how long input stays off. The step counts in the first table explain the durations in the
 * second.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/time/Random.h"
#include "play/CategoryItem.h"
#include "tests/play/SelectFixture.h"

namespace {
// Names run from "c0" and are distinct, so a set of them can count how many different categories a
// pass shows.
std::vector<CategoryData> Made(int count) {
    std::vector<CategoryData> list(count);
    for (int i = 0; i < count; ++i) {
        list[i].Index = i + 1;
        list[i].Name = "c" + std::to_string(i);
    }
    return list;
}
}  // namespace

// The spin cycles at most ten names, in one shuffled order, twice when
// fewer than seven are cycled: 5 active give 10 steps, 12 give 10 once.
TEST(SelectSlot, StepsByActiveCount) {
    Engine::Random::Instance().Seed(3);
    const struct {
        int active;
        int steps;
        int passes;
    } cases[] = {{5, 10, 2}, {6, 12, 2}, {7, 7, 1}, {12, 10, 1}, {1, 2, 2}, {0, 0, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.active) + " active");
        const auto active = Made(c.active);
        const auto sequence = CategoryItem::SlotSequence(active);
        // Must stop the test on a mismatch, since the loops below index the sequence up to the
        // expected step count.
        ASSERT_EQ(static_cast<int>(sequence.size()), c.steps);
        const int perPass = c.steps / c.passes;
        std::set<std::string> names;
        for (int i = 0; i < perPass; ++i) names.insert(sequence[i].Name);
        EXPECT_EQ(static_cast<int>(names.size()), perPass) << "a pass shows each name once";
        for (int i = perPass; i < c.steps; ++i) EXPECT_EQ(sequence[i].Name, sequence[i - perPass].Name);
    }
}

using SelectSlotInput = SelectFixture;

// Input stays off from a re-roll until the tiles land: 0.25 s down, 0.1 s a
// step, 0.25 s back up.
TEST_F(SelectSlotInput, InputIsBlockedUntilTheTilesLand) {
    // Seconds are 0.5 plus 0.1 per step: 5 active spin 10 steps for 1.5, 7 spin 7 for 1.2.
    const struct {
        size_t active;
        double blockedSeconds;
    } cases[] = {{5, 1.5}, {12, 1.5}, {7, 1.2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.active) + " active");
        OpenOnly(c.active);
        ToLevelSelect();
        selection().OnReRoll(false);
        EXPECT_FALSE(InputOn());
        // Probes 0.1 s before and after the expected landing, leaving room for frame rounding.
        Run(c.blockedSeconds - 0.1);
        EXPECT_FALSE(InputOn());
        Run(0.2);
        EXPECT_TRUE(InputOn());
        const size_t shown = std::min<size_t>(c.active, LevelSelectScene::TileCount);
        for (size_t i = 0; i < LevelSelectScene::TileCount; ++i) {
            const CategoryItem& tile = *selection().CategoryItems[i];
            EXPECT_EQ(tile.ActiveSelf(), i < shown) << "tile " << i;
            if (i < shown) EXPECT_TRUE(Contains(selection().ActiveCategories(), tile.Data)) << "tile " << i;
        }
    }
}
