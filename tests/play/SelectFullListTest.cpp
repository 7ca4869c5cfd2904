#include <gtest/gtest.h>

#include "engine/scene/Button.h"
#include "engine/scene/Text.h"
#include "foundation/prefs/NativeData.h"
#include "play/CategoryItem.h"
#include "play/CategoryResetDialog.h"
#include "play/CategorySelectDialog.h"
#include "play/CategorySelectScene.h"
#include "play/GemPriceButton.h"
#include "shell/NoNetworkDialog.h"
#include "tests/play/SelectFixture.h"

namespace {
// Ten categories open, one of them used up; the full list opened from the
// level selection, with prices that tell the groups apart.
class SelectFullList : public SelectFixture {
protected:
    void SetUp() override {
        SelectFixture::SetUp();
        Presets::Int("AutoRacingCostPreset").Value = 7;
        Presets::Int("UnlockedCatPlayCostPreset").Value = 5;
        Presets::Int("LockedCatPlayCostPreset").Value = 30;
        OpenOnly(10);
        usedUp = categories().GetActiveCategories(false)[9];
        PlayAllOf(usedUp);
        ToLevelSelect();
    }
    CategorySelectScene& list() { return *game().SceneManager->CategorySelectScene; }
    void OpenList() {
        selection().OnViewAllCategories();
        ASSERT_TRUE(RunUntil([this] { return harness->CurrentScene() == "CategorySelectScene" && InputOn(); }));
    }
    CategoryItem& Tile(int index) { return *list().Tiles()[index]; }
    int FindTile(const CategoryData& category) {
        for (int i = 0; i < list().ShownCount(); ++i)
            if (Tile(i).Data.Index == category.Index) return i;
        return -1;
    }

    CategoryData usedUp;
};
}  // namespace

// From the top: the six rolled (free), the other active ones (the replay
// price for the last played one, the play price for the rest), the ones not
// unlocked yet by unlock level (the unlock price, faded, no padlock), then
// the used-up ones (free, ticked). Every tile is within the list's reach.
TEST_F(SelectFullList, FourGroupsWithTheirPrices) {
    const std::vector<CategoryData> rolled = selection().RolledForCurrentMode();
    const std::vector<CategoryData> active = selection().ActiveCategories();
    ASSERT_EQ(rolled.size(), 6u);
    ASSERT_EQ(active.size(), 9u);
    CategoryData replayed;
    for (const CategoryData& c : active)
        if (!Contains(rolled, c)) replayed = c;
    game().LevelManager->CurrentCategory = replayed;
    OpenList();

    const std::vector<CategoryData> available = categories().GetAvailableCategories();
    int index = 0;
    for (; index < 6; ++index) {
        EXPECT_EQ(Tile(index).Data.Name, rolled[index].Name);
        EXPECT_EQ(Tile(index).Cost(), 0);
        EXPECT_FALSE(Tile(index).IsLocked());
    }
    for (; index < 9; ++index) {
        EXPECT_TRUE(Contains(active, Tile(index).Data));
        EXPECT_EQ(Tile(index).Cost(), Tile(index).Data.Index == replayed.Index ? 7 : 5) << Tile(index).Data.Name;
    }
    int lastUnlockLevel = -1000;
    for (; index < list().ShownCount() && !Tile(index).IsCompleted(); ++index) {
        CategoryItem& tile = Tile(index);
        EXPECT_TRUE(tile.IsLocked());
        EXPECT_TRUE(tile.LockUI->ActiveSelf()) << "a locked tile always wears its padlock";
        EXPECT_NEAR(tile.Label->color.a, 1.0f, 0.01f) << "and keeps its name legible";
        EXPECT_EQ(tile.Cost(), 30);
        EXPECT_NEAR(tile.Icon->color.a, CategoryItem::FadedAlpha, 0.01f);
        EXPECT_GE(tile.Data.UnlockLevel, lastUnlockLevel);
        lastUnlockLevel = tile.Data.UnlockLevel;
    }
    EXPECT_EQ(index, 9 + static_cast<int>(available.size()) - 9);
    ASSERT_EQ(index, list().ShownCount() - 1);
    EXPECT_EQ(Tile(index).Data.Name, usedUp.Name);
    EXPECT_TRUE(Tile(index).CompletedImage->ActiveSelf());
    EXPECT_EQ(Tile(index).Cost(), 0);

    const float rule = static_cast<float>(available.size() / 3) * 302 + 300;
    EXPECT_GE(list().Content->sizeDelta.y, rule);
    const CategoryItem& last = Tile(list().ShownCount() - 1);
    EXPECT_LE(-last.anchoredPosition.y + CategoryItem::Height * CategorySelectScene::TileScale / 2,
              list().Content->sizeDelta.y);
}

// The last played category stays free when it is among the six rolled.
TEST_F(SelectFullList, RolledLastCategoryIsFree) {
    game().LevelManager->CurrentCategory = selection().RolledForCurrentMode()[2];
    OpenList();
    EXPECT_EQ(Tile(2).Data.Index, game().LevelManager->CurrentCategory->Index);
    EXPECT_EQ(Tile(2).Cost(), 0);
}

// Offline, neither play nor unlock takes gems: the dialog closes, the list
// goes back to the level selection and the no-network dialog opens.
TEST_F(SelectFullList, NoNetworkChargesNothing) {
    OpenList();
    const int gems = record().Gem;
    const struct {
        const char* what;
        int tile;
        GemPriceButton* CategorySelectDialog::*button;
    } cases[] = {{"play", 7, &CategorySelectDialog::PlayButton}, {"unlock", 9, &CategorySelectDialog::UnLockButton}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (harness->CurrentScene() != "CategorySelectScene") OpenList();
        CategoryItem& tile = Tile(c.tile);
        const CategoryData category = tile.Data;
        Tap(*tile.Button);
        Run(0.5);
        CategorySelectDialog& dialog = *list().CategorySelectDialog;
        ASSERT_TRUE(dialog.ActiveSelf());
        GemPriceButton& button = *(dialog.*c.button);
        ASSERT_TRUE(button.ActiveSelf());
        Tap(button);
        Run(1.5);
        EXPECT_EQ(record().Gem, gems);
        EXPECT_EQ(Saved().Gem, gems);
        EXPECT_FALSE(dialog.ActiveSelf());
        EXPECT_TRUE(game().NoNetworkDialog->ActiveSelf());
        EXPECT_EQ(harness->CurrentScene(), "LevelSelectScene");
        EXPECT_EQ(record().IsCategoryIndexExists(category.Index), !tile.IsLocked());
        game().NoNetworkDialog->Hide();
        Run(0.5);
    }
}

// A locked category tells its unlock level, unless it has none (-1); only
// the unlock button shows.
TEST_F(SelectFullList, LockedDialogTellsTheUnlockLevel) {
    OpenList();
    CategoryItem& tile = Tile(9);
    ASSERT_TRUE(tile.IsLocked());
    CategorySelectDialog& dialog = *list().CategorySelectDialog;
    for (int level : {7, -1}) {
        tile.Data.UnlockLevel = level;
        dialog.Show(tile);
        EXPECT_EQ(dialog.SubInfoTxt->ActiveSelf(), level >= 0);
        if (level >= 0) EXPECT_EQ(dialog.SubInfoTxt->GetText(), "Category Unlocks at\nLevel 7");
        EXPECT_TRUE(dialog.UnLockButton->ActiveSelf());
        EXPECT_FALSE(dialog.PlayButton->ActiveSelf());
        EXPECT_FALSE(dialog.PlayAutoButton->ActiveSelf());
    }
}

// The reset is free or paid by its preset; paid, a second tap pays nothing
// more. Either way the category's played questions, stars and chests are
// cleared and it is active again on the level selection.
TEST_F(SelectFullList, ResetFreeOrPaid) {
    const struct {
        int price;
    } cases[] = {{0}, {20}};
    for (const auto& c : cases) {
        SCOPED_TRACE("reset price " + std::to_string(c.price));
        Presets::Int("ResetCatCost").Value = c.price;
        PlayAllOf(usedUp);
        categories().UpdateCategoryPile();
        usedUp.StarsCount(120);
        usedUp.ChestCount(2);
        ToLevelSelect();
        OpenList();
        const int tileIndex = FindTile(usedUp);
        ASSERT_GE(tileIndex, 0);
        const int gems = record().Gem;
        Tap(*Tile(tileIndex).Button);
        Run(0.5);
        CategoryResetDialog& dialog = *list().CategoryResetDialog;
        ASSERT_TRUE(dialog.ActiveSelf());
        EXPECT_EQ(dialog.StarCountTxt->GetText(), "120");
        EXPECT_EQ(dialog.GoldChestCount->GetText(), "2");
        EXPECT_EQ(dialog.ResetButton->ActiveSelf(), c.price == 0);
        EXPECT_EQ(dialog.ResetCostButton->ActiveSelf(), c.price != 0);
        Engine::Button& reset = c.price == 0 ? *dialog.ResetButton : *dialog.ResetCostButton;
        Tap(reset);
        Tap(reset);
        ASSERT_TRUE(RunUntil([this] { return harness->CurrentScene() == "LevelSelectScene" && InputOn(); }));
        EXPECT_EQ(record().Gem, gems - c.price);
        EXPECT_EQ(usedUp.StarsCount(), 0);
        EXPECT_EQ(usedUp.ChestCount(), 0);
        EXPECT_EQ(game().LevelManager->PuzzleRemainCount(usedUp.Name, GameType::DEFAULT, false),
                  game().LevelManager->PuzzleTotalCount(usedUp.Name));
        EXPECT_TRUE(Contains(selection().ActiveCategories(), usedUp));
        Run(2);
    }
    EXPECT_EQ(CountOf("complete_category_reset"), 2);
}
