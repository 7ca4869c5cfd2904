#include <gtest/gtest.h>

#include "foundation/presets/Presets.h"
#include "rewards/ChestGrade.h"
#include "rewards/MultiBonusSlider.h"

// The star total picks the grade at the band edges.
TEST(ChestGrade, StarTotalsPickTheGradeAtTheBandEdges) {
    const struct {
        int stars;
        int grade;
    } cases[] = {{0, ChestGrade::Wood},    {49, ChestGrade::Wood}, {50, ChestGrade::Silver},
                 {74, ChestGrade::Silver}, {75, ChestGrade::Gold}, {100, ChestGrade::Gold}};
    for (const auto& c : cases) EXPECT_EQ(ChestGrade::ForStars(c.stars), c.grade) << c.stars << " stars";
}

// Contents come from the presets at the moment they are read, so a remote
// value reaches the next chest; a grade outside the tables holds nothing.
TEST(ChestGrade, ContentsFollowThePresetsAsTheyAreNow) {
    Presets::Reset();
    Presets::IntArray("BaseCoinValuesPreset")[ChestGrade::Gold]->Value = 333;
    Presets::IntArray("BaseGemValuesPreset")[ChestGrade::Gold]->Value = 7;
    Presets::Int("BonusChestCoin").Value = 40;
    Presets::Int("BonusChestGem").Value = 4;
    EXPECT_EQ(ChestGrade::OfGrade(ChestGrade::Gold).coins, 333);
    EXPECT_EQ(ChestGrade::OfGrade(ChestGrade::Gold).gems, 7);
    EXPECT_EQ(ChestGrade::Bonus().coins, 40);
    EXPECT_EQ(ChestGrade::Bonus().gems, 4);
    EXPECT_EQ(ChestGrade::OfGrade(9).coins, 0);
    Presets::Reset();
}

// The chest-count ticker: the narrow centre band doubles, the rest of the
// bar gives one chest, off the bar nothing.
TEST(MultiBonusSlider, ValueByTickerPosition) {
    const struct {
        float x;
        int value;
    } cases[] = {{-281, 0}, {-280, 1}, {-30.5f, 1}, {-30, 2}, {0, 2}, {29.9f, 2}, {30, 1}, {100, 1}, {280, 1}, {280.5f, 0}};
    for (const auto& c : cases) EXPECT_EQ(MultiBonusSlider::ValueAt(c.x), c.value) << "x = " << c.x;
}
