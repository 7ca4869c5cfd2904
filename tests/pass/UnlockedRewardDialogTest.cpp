#include <gtest/gtest.h>

#include "content/AssetDownloadManager.h"
#include "engine/scene/Text.h"
#include "pass/IUnlockable.h"
#include "pass/UnlockedCategory.h"
#include "pass/UnlockedValue.h"
#include "rewards/ChestGrade.h"
#include "tests/pass/PassFixture.h"

using UnlockedRewardDialogTest = PassFixture;

namespace {
// Rank 7 of the built-in pass: the Musicals category, a wood and a silver chest.
constexpr int MusicalsIndex = 11;
}  // namespace

// A rank with a category and two chests: the category is open and both
// chests' coins and gems are in the saved record, with the rank marked
// claimed, at the moment of the tap that claims it, before any frame.
TEST_F(UnlockedRewardDialogTest, CategoryAndTwoChestsArePaidBeforeAnyTap) {
    Place(35, 7);
    States(6, 2);
    OpenFromHome();
    ASSERT_EQ(Track().SelectedIndex(), 6);
    ASSERT_FALSE(Saved().IsCategoryIndexExists(MusicalsIndex));
    const GameData before = Saved();
    const ChestGrade::Contents wood = ChestGrade::OfGrade(ChestGrade::Wood), silver = ChestGrade::OfGrade(ChestGrade::Silver);

    Tap(*Track().Card(6));
    const GameData after = Saved();
    EXPECT_EQ(after.Coin, before.Coin + wood.coins + silver.coins);
    EXPECT_EQ(after.Gem, before.Gem + wood.gems + silver.gems);
    EXPECT_TRUE(after.IsCategoryIndexExists(MusicalsIndex));
    EXPECT_EQ(PassClaim::StateOf(7), 2);
    EXPECT_EQ(NativeData::Instance().GetKey<std::string>(PrefKeys::PASS_CATEGORY_UNLOCKED, std::string()), "Musicals");
    ASSERT_EQ(Dialog().ItemCount(), 3);
    EXPECT_EQ(Dialog().ItemAt(0), Dialog().CategoryUI.get());
    EXPECT_EQ(Dialog().CategoryUI->TitleTxt->GetText(), "New Category\nUnlocked");

    // The carousel changes nothing more, and the claimed card cannot pay again.
    GoThroughDialog();
    EXPECT_FALSE(Dialog().ActiveSelf());
    EXPECT_EQ(Saved(), record());
    EXPECT_EQ(Saved().Coin, after.Coin);
    Track().Card(6)->Claim();
    EXPECT_FALSE(Dialog().ActiveSelf());
    EXPECT_EQ(Saved().Coin, after.Coin);
}

// Each kind of free reward pays as its card shows it and lays out its items;
// a chest in front holds the next button back until it has been opened.
TEST_F(UnlockedRewardDialogTest, EachFreeRewardKindPaysAndShowsItsItems) {
    const ChestGrade::Contents wood = ChestGrade::OfGrade(ChestGrade::Wood), silver = ChestGrade::OfGrade(ChestGrade::Silver);
    const struct {
        int rank, level;
        int items, coins, gems;
        bool hardMode;
        const char* title;
    } cases[] = {
        {1, 1, 2, 100 + wood.coins, wood.gems, false, "100 Coins\nClaimed!"},
        {2, 4, 2, wood.coins, 10 + wood.gems, false, "10 Gems\nClaimed!"},
        {4, 13, 3, wood.coins + silver.coins, wood.gems + silver.gems, true, "New Game Mode\nUnlocked"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("rank " + std::to_string(c.rank));
        Place(c.level, c.rank);
        States(c.rank - 1, 2);
        record().HardMode = 0;
        OpenFromHome();
        ASSERT_EQ(Track().SelectedIndex(), c.rank - 1);
        const GameData before = Saved();
        Tap(*Track().Card(c.rank - 1));
        EXPECT_EQ(Saved().Coin - before.Coin, c.coins);
        EXPECT_EQ(Saved().Gem - before.Gem, c.gems);
        EXPECT_EQ(Saved().HardMode, c.hardMode ? 1 : 0);
        ASSERT_EQ(Dialog().ItemCount(), c.items);
        const std::string title = c.hardMode ? Dialog().CategoryUI->TitleTxt->GetText() : Dialog().ValueUI->TitleTxt->GetText();
        EXPECT_EQ(title, c.title);
        if (c.hardMode) EXPECT_EQ(Dialog().CategoryUI->NameTxt->GetText(), "Hardmode");

        Run(0.4);
        Tap(*Dialog().NextButton);
        Run(0.4);
        EXPECT_EQ(Dialog().ProgressIndex(), 1);
        EXPECT_FALSE(Dialog().NextButton->ActiveSelf());
        GoThroughDialog();
        EXPECT_FALSE(Dialog().ActiveSelf());
        Track().Close();
        Run(0.6);
    }
}
