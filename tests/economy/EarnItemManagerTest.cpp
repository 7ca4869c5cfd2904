#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "economy/EarnItem.h"
#include "economy/EarnText.h"
#include "economy/WorldSpace.h"
#include "engine/scene/Image.h"
#include "tests/economy/EconomyFixture.h"

namespace {
// The pool with its default timings (appear and move each 0.5 to 1 s), so
// every flight is over within 2 s.
class EarnItemManagerTest : public EconomyFixture {
protected:
    static constexpr float LongestFlight = 2.05f;

    int FlyingItems() const {
        return static_cast<int>(std::count_if(earnItems->Items().begin(), earnItems->Items().end(),
                                              [](EarnItem* item) { return item->ActiveSelf(); }));
    }
    int ShownTexts() const {
        return static_cast<int>(std::count_if(earnItems->Texts().begin(), earnItems->Texts().end(),
                                              [](EarnText* text) { return text->IsShowing(); }));
    }

    int updates = 0;
    int completions = 0;
    std::function<void()> CountUpdate() {
        return [this] { ++updates; };
    }
    std::function<void()> CountCompletion() {
        return [this] {
            EXPECT_EQ(updates, expectedUpdatesAtCompletion) << "completion before the last arrival";
            ++completions;
        };
    }
    int expectedUpdatesAtCompletion = 0;
};
}  // namespace

// A reward of 50 flies 20 items from around the start; each arrival is
// told, and the completion comes once, after the twentieth.
TEST_F(EarnItemManagerTest, ShowFliesAtMostTwentyAndCompletesOnceAfterTheLast) {
    ASSERT_EQ(earnItems->Items().size(), 120u);
    ASSERT_EQ(earnItems->Texts().size(), 20u);
    ASSERT_EQ(FlyingItems(), 0);
    const Engine::Vec2 start{1, -2};
    expectedUpdatesAtCompletion = 20;
    earnItems->Show(EarnItem::GemKind, start, {2, 4}, 50, CountUpdate(), CountCompletion());
    EXPECT_EQ(FlyingItems(), 20);
    for (int i = 0; i < 20; ++i) {
        EarnItem& item = *earnItems->Items()[i];
        EXPECT_TRUE(item.Items[EarnItem::GemKind]->ActiveSelf());
        EXPECT_FALSE(item.Items[EarnItem::CoinKind]->ActiveSelf());
        EXPECT_EQ(item.scale, (Engine::Vec2{0, 0}));
        const Engine::Vec2 offset = WorldSpace::FromCanvas(item.CanvasCenter()) - start;
        EXPECT_LE(offset.Length(), EarnItemManager::SpreadRadius + 1e-3f);
    }
    Run(LongestFlight);
    EXPECT_EQ(updates, 20);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(FlyingItems(), 0);
}

// Nothing to show runs nothing at all.
TEST_F(EarnItemManagerTest, ACountOfZeroOrLessRunsNoAnimationAndNoCallback) {
    for (int count : {0, -4}) {
        earnItems->Show(EarnItem::CoinKind, {0, 0}, {1, 1}, count, CountUpdate(), CountCompletion());
        earnItems->ShowWithText(EarnItem::CoinKind, {0, 0}, {1, 1}, count, CountUpdate(), CountCompletion());
        EXPECT_EQ(FlyingItems(), 0);
        EXPECT_EQ(ShownTexts(), 0);
    }
    Run(LongestFlight);
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(completions, 0);
}

// A Show that takes over items still flying for another counts those
// flights as arrived, so the earlier caller still completes (and pays out).
TEST_F(EarnItemManagerTest, TakingOverFlyingItemsStillCompletesTheEarlierShow) {
    int firstDone = 0, secondDone = 0;
    earnItems->Show(EarnItem::CoinKind, {0, 0}, {2, 4}, 10, nullptr, [&] { ++firstDone; });
    Run(0.3f);
    earnItems->Show(EarnItem::GemKind, {0, 0}, {2, 4}, 4, nullptr, [&] { ++secondDone; });
    Run(LongestFlight);
    EXPECT_EQ(firstDone, 1);
    EXPECT_EQ(secondDone, 1);
}

// With a text: up to five half-transparent items taken from the idle part of
// the pool, and a "+count" that rises and hides.
TEST_F(EarnItemManagerTest, ShowWithTextUsesIdleItemsAndShowsTheAmount) {
    earnItems->Show(EarnItem::StarKind, {0, 0}, {0, 3}, 3, nullptr, nullptr);
    expectedUpdatesAtCompletion = 5;
    earnItems->ShowWithText(EarnItem::CoinKind, {0, 0}, {2, 4}, 12, CountUpdate(), CountCompletion());
    const auto& items = earnItems->Items();
    for (int i = 3; i < 8; ++i) {
        EXPECT_TRUE(items[i]->ActiveSelf()) << i;
        EXPECT_FLOAT_EQ(items[i]->Items[EarnItem::CoinKind]->color.a, EarnItemManager::AlphaWithText);
    }
    EXPECT_FALSE(items[8]->ActiveSelf());
    ASSERT_EQ(ShownTexts(), 1);
    EarnText& text = *earnItems->Texts()[0];
    EXPECT_EQ(text.GetText(), "+12");
    const float startY = text.anchoredPosition.y;
    Run(0.3f);
    EXPECT_GT(text.anchoredPosition.y, startY);
    Run(LongestFlight);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(ShownTexts(), 0);
}

// A single item with a text starts exactly at the start point.
TEST_F(EarnItemManagerTest, ASingleItemWithTextStartsExactlyAtTheStart) {
    const Engine::Vec2 start{-1.5f, 2};
    earnItems->ShowWithText(EarnItem::GemKind, start, {0, 0}, 1, nullptr, nullptr);
    const Engine::Vec2 shown = WorldSpace::FromCanvas(earnItems->Items()[0]->CanvasCenter());
    EXPECT_NEAR(shown.x, start.x, 1e-4f);
    EXPECT_NEAR(shown.y, start.y, 1e-4f);
}

// With every text busy the items still fly, without a text.
TEST_F(EarnItemManagerTest, WithEveryTextBusyNoTextIsShown) {
    for (int i = 0; i < EarnItemManager::TextPoolSize; ++i)
        earnItems->ShowWithText(EarnItem::StarKind, {0, 0}, {0, 3}, 1, nullptr, nullptr);
    ASSERT_EQ(ShownTexts(), 20);
    const int flyingBefore = FlyingItems();
    int done = 0;
    earnItems->ShowWithText(EarnItem::StarKind, {0, 0}, {0, 3}, 2, nullptr, [&] { ++done; });
    EXPECT_EQ(FlyingItems(), flyingBefore + 2);
    EXPECT_EQ(ShownTexts(), 20);
    Run(LongestFlight);
    EXPECT_EQ(done, 1);
}

// An item kind that does not exist is logged and the reward still arrives,
// so a caller waiting to pay and release input is never stuck.
TEST_F(EarnItemManagerTest, AnUnknownKindStillCompletes) {
    expectedUpdatesAtCompletion = 3;
    earnItems->Show(7, {0, 0}, {1, 1}, 3, CountUpdate(), CountCompletion());
    EXPECT_EQ(updates, 3);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(FlyingItems(), 0);
}

// SetUp's timings are the ones the next flights use.
TEST_F(EarnItemManagerTest, SetUpTimingsDecideWhenItemsArrive) {
    earnItems->SetUp(0.1f, 0.1f, 0.1f, 0.1f);
    int done = 0;
    earnItems->Show(EarnItem::CoinKind, {0, 0}, {1, 1}, 5, nullptr, [&] { ++done; });
    Run(0.15f);
    EXPECT_EQ(done, 0);
    Run(0.1f);
    EXPECT_EQ(done, 1);
}
