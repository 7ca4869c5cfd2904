/*
 * Loads one category tile through a table of price, lock and completion states and compares what
 * it shows with each row. The same tile is reused for all the rows, so every Load must also undo
 * what the row before left behind: the "completed" row expects the padlock of the locked rows to
 * be gone.
 */
#include <gtest/gtest.h>

#include "engine/scene/Image.h"
#include "engine/scene/Text.h"
#include "play/CategoryItem.h"
#include "tests/play/SelectFixture.h"

using CategoryItemTile = SelectFixture;

// What a tile shows for each way it is loaded; a category without an icon
// file still gets its tile, without the icon.
TEST_F(CategoryItemTile, LoadShowsPriceFadeAndMarks) {
    auto tile = Engine::Node::Create<CategoryItem>("Tile");
    const CategoryData known = Visible()[0];
    CategoryData missing = known;
    missing.Key = "no_icon_here";
    missing.DisplayName = "No Icon";
    const struct {
        const char* what;
        // Held by reference, so known and missing must outlive the table.
        const CategoryData& category;
        int cost;
        bool locked, showlock, completed;
        // No row sets faded: the label is expected at full alpha even on a locked tile, where only
        // the icon fades.
        bool badge, faded, tick, icon;
        // The padlock follows locked, not showlock: the fourth row passes showlock as false and
        // still expects it.
        bool padlock, iconFaded;
    } cases[] = {
        {"free", known, 0, false, false, false, false, false, false, true, false, false},
        {"priced", known, 30, false, false, false, true, false, false, true, false, false},
        {"locked", known, 30, true, true, false, true, false, false, true, true, true},
        {"locked, padlock not asked for", known, 30, true, false, false, true, false, false, true, true, true},
        {"completed", known, 0, false, false, true, false, true, true, true, false, true},
        {"no icon", missing, 5, false, false, false, true, false, false, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        tile->Load(c.category, c.cost, c.locked, c.showlock, c.completed);
        EXPECT_EQ(tile->Label->GetText(), c.category.DisplayName);
        EXPECT_EQ(tile->CostObj->ActiveSelf(), c.badge);
        // The price text is compared only while its badge shows, so a cost of 0 leaves it
        // unchecked.
        if (c.badge) EXPECT_EQ(tile->CostValueText->GetText(), std::to_string(c.cost));
        EXPECT_NEAR(tile->Label->color.a, c.faded ? CategoryItem::FadedAlpha : 1.0f, 0.01f);
        EXPECT_EQ(tile->CompletedImage->ActiveSelf(), c.tick);
        EXPECT_EQ(tile->LockUI->ActiveSelf(), c.padlock);
        EXPECT_NEAR(tile->Icon->color.a, c.iconFaded ? CategoryItem::FadedAlpha : 1.0f, 0.01f);
        // The last row expects a null sprite although earlier rows set one, so a failed icon
        // lookup must clear the old picture.
        EXPECT_EQ(tile->Icon->GetSprite() != nullptr, c.icon);
        EXPECT_EQ(tile->IsLocked(), c.locked);
        EXPECT_EQ(tile->IsCompleted(), c.completed);
    }
}
