#include <gtest/gtest.h>

#include <map>

#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Button.h"
#include "engine/scene/Image.h"
#include "engine/scene/Text.h"
#include "foundation/prefs/NativeData.h"
#include "play/CategoryItem.h"
#include "play/GemPriceButton.h"
#include "tests/play/SelectFixture.h"

using SelectLevelScene = SelectFixture;

// A tile reached by its scene path starts that category's level (the
// first tile whose content is on the device: the game runs offline).
TEST_F(SelectLevelScene, TappingATileByItsPathStartsItsCategory) {
    ToLevelSelect();
    CategoryItem* tile = nullptr;
    for (int i = 0; i < LevelSelectScene::TileCount && !tile; ++i) {
        auto* candidate = dynamic_cast<CategoryItem*>(selection().Find("Tiles/" + std::to_string(i)));
        ASSERT_NE(candidate, nullptr) << "Tiles/" << i;
        if (AssetDownloadManager::IsDownloaded(candidate->Data)) tile = candidate;
    }
    ASSERT_NE(tile, nullptr);
    const CategoryData chosen = tile->Data;
    Tap(*tile->Button);
    ASSERT_TRUE(RunUntil([this] { return harness->CurrentScene() == "GameScene"; }));
    ASSERT_TRUE(game().LevelManager->CurrentCategory);
    EXPECT_EQ(game().LevelManager->CurrentCategory->Name, chosen.Name);
}

// The category just unlocked is marked on the first tile that lands on it,
// and only once.
TEST_F(SelectLevelScene, NewUnlockIsMarkedOnce) {
    ToLevelSelect();
    const CategoryData newest = selection().ActiveCategories().back();
    NativeData& prefs = NativeData::Instance();
    prefs.SetKey(PrefKeys::NEW_UNLOCK_CATEGORY, newest.Name);
    for (int roll = 0; roll < 2; ++roll) {
        SCOPED_TRACE("roll " + std::to_string(roll + 1));
        // The category won on the pass is rolled first, onto tile 0.
        prefs.SetKey(PrefKeys::PASS_CATEGORY_UNLOCKED, newest.Name);
        selection().OnReRoll(false);
        Run(2.5);
        const CategoryItem& first = *selection().CategoryItems[0];
        ASSERT_EQ(first.Data.Name, newest.Name);
        EXPECT_EQ(first.LatestImage->ActiveSelf(), roll == 0);
        EXPECT_FALSE(prefs.HasKey(PrefKeys::NEW_UNLOCK_CATEGORY));
        EXPECT_FALSE(prefs.HasKey(PrefKeys::PASS_CATEGORY_UNLOCKED));
        for (size_t i = 1; i < selection().CategoryItems.size(); ++i)
            EXPECT_FALSE(selection().CategoryItems[i]->LatestImage->ActiveSelf());
    }
}

// Hard mode, once unlocked: a first arrival with it left on shows the
// hard-mode look and rolls from the hard-mode list; switching it off
// changes the look and the stored choice but keeps the six until the next roll.
TEST_F(SelectLevelScene, HardModeLookAndRoll) {
    ToLevelSelect();
    EXPECT_FALSE(selection().HardMode->ActiveSelf());
    record().HardMode = 1;
    NativeData::Instance().SetKey(PrefKeys::PLAYING_HARD_MODE, true);
    ToLevelSelect();
    auto& sprites = Engine::SpriteLibrary::Instance();
    ASSERT_TRUE(selection().HardMode->ActiveSelf());
    EXPECT_TRUE(selection().HardModeOn->ActiveSelf());
    EXPECT_EQ(selection().Background->GetSprite(), sprites.Get("Textures/bg/hard_mode"));
    std::vector<CategoryData> shown;
    for (CategoryItem* tile : selection().CategoryItems) {
        if (!tile->ActiveSelf()) continue;
        EXPECT_TRUE(tile->HardMode.RoundedRect->ActiveSelf());
        EXPECT_TRUE(Contains(selection().ActiveHardmodeCategories(), tile->Data)) << tile->Data.Name;
        shown.push_back(tile->Data);
    }
    ASSERT_FALSE(shown.empty());

    Tap(*selection().HardMode);
    EXPECT_FALSE(NativeData::Instance().GetKey<bool>(PrefKeys::PLAYING_HARD_MODE, true));
    EXPECT_TRUE(selection().HardModeOff->ActiveSelf());
    EXPECT_EQ(selection().Background->GetSprite(), sprites.Get("Textures/bg/main_bg"));
    for (size_t i = 0; i < shown.size(); ++i) {
        EXPECT_FALSE(selection().CategoryItems[i]->HardMode.RoundedRect->ActiveSelf());
        EXPECT_EQ(selection().CategoryItems[i]->Data.Name, shown[i].Name);
    }
}

// A category used up during the run is neither rolled nor offered to play
// again; it moves to the completed ones. A fresh last category is offered.
TEST_F(SelectLevelScene, UsedUpCategoryIsNotOffered) {
    const struct {
        bool usedUp;
    } cases[] = {{false}, {true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.usedUp ? "used up" : "fresh");
        OpenOnly(8);
        const CategoryData last = categories().GetActiveCategories(false)[0];
        game().LevelManager->CurrentCategory = last;
        if (c.usedUp) PlayAllOf(last);
        ToLevelSelect();
        EXPECT_EQ(Contains(selection().ActiveCategories(), last), !c.usedUp);
        EXPECT_EQ(Contains(categories().CompletedCategories(), last), c.usedUp);
        for (CategoryItem* tile : selection().CategoryItems) EXPECT_NE(tile->Data.Name, last.Name);
        EXPECT_EQ(selection().AutoRacingHolder->ActiveSelf(), !c.usedUp);
        if (!c.usedUp) EXPECT_EQ(selection().AutoRacingButtonText->GetText(), last.DisplayName);
    }
}

// The priced re-roll takes its gems once, however quickly it is tapped
// again; priced at 0 it reads "Free", shows no gem and rolls for nothing.
TEST_F(SelectLevelScene, ReRollPaysOnceOrNothing) {
    const struct {
        int price;
    } cases[] = {{10}, {0}};
    for (const auto& c : cases) {
        SCOPED_TRACE("price " + std::to_string(c.price));
        Presets::Int("RerollCategoryPreset").Value = c.price;
        ToLevelSelect();
        GemPriceButton& reroll = *selection().ReRollButton;
        EXPECT_EQ(reroll.CostLabel->GetText(), c.price ? std::to_string(c.price) : "Free");
        EXPECT_EQ(reroll.GemIcon->ActiveSelf(), c.price > 0);
        const int gems = record().Gem;
        const int rolls = CountOf("re_roll_clicked");
        Tap(reroll);
        Tap(reroll);
        EXPECT_EQ(Saved().Gem, gems - c.price);
        Run(4);
        EXPECT_EQ(record().Gem, gems - c.price);
        EXPECT_EQ(CountOf("re_roll_clicked"), rolls + 1);
        EXPECT_TRUE(InputOn());
    }
}

// The selection never shows a hole: the just-played category fills the slot
// the roll leaves empty, and with fewer than six open categories the tiles
// close up into rows centred on the screen.
TEST_F(SelectLevelScene, TilesLeaveNoGap) {
    const struct {
        size_t open;
        bool playedOne;
        int shown;
        bool lastShown;
    } cases[] = {{6, true, 6, true}, {8, true, 6, false}, {4, false, 4, false}, {2, true, 2, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.open) + " open");
        OpenOnly(c.open);
        if (c.playedOne) game().LevelManager->CurrentCategory = categories().GetActiveCategories(false)[0];
        else game().LevelManager->CurrentCategory.reset();
        ToLevelSelect();
        int shown = 0;
        bool lastShown = false;
        std::map<float, float> rowSums;
        for (CategoryItem* tile : selection().CategoryItems) {
            if (!tile->ActiveSelf()) continue;
            ++shown;
            if (c.playedOne && tile->Data.Index == game().LevelManager->CurrentCategory->Index) lastShown = true;
            rowSums[tile->anchoredPosition.y] += tile->anchoredPosition.x;
        }
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(lastShown, c.lastShown);
        float rowsY = 0;
        for (const auto& [y, xSum] : rowSums) {
            EXPECT_NEAR(xSum, 0, 0.5f) << "row at " << y << " is centred";
            rowsY += y;
        }
        EXPECT_NEAR(rowsY, 0, 0.5f) << "rows centred";
        for (int i = c.shown; i < LevelSelectScene::TileCount; ++i)
            EXPECT_FALSE(selection().CategoryItems[i]->ActiveSelf()) << "only the last slots are unused";
    }
}
