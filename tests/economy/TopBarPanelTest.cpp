/*
 * Drives the top bar through its layouts, countdown text, freebie notes and safe area offset, then
 * reads back which child controls are active, what their texts say and where the bar stands. The
 * fixture supplies the bar and the stage data, while the store callbacks and stored preferences
 * are reached through their own globals. Where one test runs several cases on the same bar, it
 * first puts the bar into a known or deliberately wrong state, so that a result left by the
 * previous case cannot pass for a new one.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/presets/PresetDataSO.h"
#include "economy/IconValue.h"
#include "economy/SafeArea.h"
#include "engine/scene/Button.h"
#include "engine/scene/Image.h"
#include "engine/scene/Text.h"
#include "foundation/prefs/NativeData.h"
#include "tests/economy/EconomyFixture.h"

namespace {
using TopBarPanelTest = EconomyFixture;

// The member pointer lets one test body drive any layout. The flags are filled by position in the
// suite's values, so their order here must stay timer, stars, coins, gems, menu, close.
struct ModeCase {
    const char* name;
    void (TopBarPanel::*show)();
    bool timer, stars, coins, gems, menu, close;
};

class TopBarModeTest : public EconomyFixture, public ::testing::WithParamInterface<ModeCase> {};
}  // namespace

// Each layout shows exactly its fields and controls, whichever layout came before.
TEST_P(TopBarModeTest, ShowsExactlyTheFieldsOfTheMode) {
    const ModeCase& c = GetParam();
    // Each layout is entered from all three, itself included, so a control that a layout forgets
    // to switch off is caught. Going from Store to Game, for example, must hide both the coins and
    // the close button.
    for (auto before : {&TopBarPanel::ShowAsGame, &TopBarPanel::ShowAsDefault, &TopBarPanel::ShowAsStore}) {
        (topBar.get()->*before)();
        (topBar.get()->*c.show)();
        EXPECT_TRUE(topBar->ActiveSelf());
        EXPECT_EQ(topBar->TimerUI->ActiveSelf(), c.timer);
        EXPECT_EQ(topBar->StarUI->ActiveSelf(), c.stars);
        EXPECT_EQ(topBar->CoinUI->ActiveSelf(), c.coins);
        EXPECT_EQ(topBar->GemUI->ActiveSelf(), c.gems);
        EXPECT_EQ(topBar->MenuButton->ActiveSelf(), c.menu);
        EXPECT_EQ(topBar->CloseButton->ActiveSelf(), c.close);
    }
}

// The lambda turns the case name into the test's suffix, so names must be unique and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Modes, TopBarModeTest,
    ::testing::Values(ModeCase{"Game", &TopBarPanel::ShowAsGame, true, true, false, true, false, false},
                      ModeCase{"Default", &TopBarPanel::ShowAsDefault, false, false, true, true, true, false},
                      ModeCase{"Store", &TopBarPanel::ShowAsStore, false, false, true, true, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The game layout shows the question's whole time (not the last value) and
// the level's stars.
TEST_F(TopBarPanelTest, GameLayoutResetsTheTimerAndShowsTheStars) {
    // Leaves "0:00" in the timer, so the check below passes only if ShowAsGame writes the preset
    // time itself.
    topBar->FormatTime(0);
    // The stars are the sum over the stages: 20 + 15 + 0 + 0 + 0 = 35.
    stages.Scores = {20, 15, 0, 0, 0};
    topBar->ShowAsGame();
    // Putting "0:" before the plain number matches the bar's format only for a preset of 10 to 59
    // seconds.
    EXPECT_EQ(topBar->TimerUI->Value->GetText(), "0:" + std::to_string(topBar->TimerPuzzlePreset->Value));
    EXPECT_EQ(topBar->StarUI->Value->GetText(), "35");
}

// The store's close control closes the store and brings the default layout back.
TEST_F(TopBarPanelTest, StoreOpensAndClosesThroughTheBar) {
    // Counters rather than flags, so a callback that runs twice fails as well.
    int opened = 0, closed = 0;
    CurrencyOffers::ShowStoreDialog = [&] { ++opened; };
    CurrencyOffers::HideStoreDialog = [&] { ++closed; };
    topBar->OnStoreShow();
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(topBar->CloseButton->ActiveSelf());
    // Clicks the real button instead of calling a handler, so the wiring between them is tested
    // too. The menu button then proves the default layout, the only one that shows it.
    topBar->CloseButton->Click();
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(topBar->MenuButton->ActiveSelf());
}

namespace {
struct TimeCase {
    int value;
    const char* text;
};
class FormatTimeTest : public EconomyFixture, public ::testing::WithParamInterface<TimeCase> {};
}  // namespace

TEST_P(FormatTimeTest, WritesMinutesAndTwoDigitSeconds) {
    topBar->FormatTime(GetParam().value);
    EXPECT_EQ(topBar->TimerUI->Value->GetText(), GetParam().text);
}

// 59 and 60 stand on both sides of the minute, 75 splits into 1 * 60 + 15, and 600 shows that
// minutes may take two digits. A negative time is written as zero.
INSTANTIATE_TEST_SUITE_P(Countdown, FormatTimeTest,
                         ::testing::Values(TimeCase{20, "0:20"}, TimeCase{5, "0:05"}, TimeCase{0, "0:00"},
                                           TimeCase{59, "0:59"}, TimeCase{60, "1:00"}, TimeCase{75, "1:15"},
                                           TimeCase{600, "10:00"}, TimeCase{-3, "0:00"}));

// The circle notes show only while a coin or gem freebie waits; an
// unreadable stored option hides them instead of stopping the game.
TEST_F(TopBarPanelTest, CircleNotesFollowTheFreebieOption) {
    // A null `stored` means the key is absent, which must read the same as an option without a
    // circle note.
    const struct {
        const char* stored;
        bool shown;
    } cases[] = {{nullptr, false}, {"0", false}, {"1", false}, {"2", true}, {"3", true}, {"4", false}, {"gems", false}};
    for (const auto& c : cases) {
        // Starts the coin note in the opposite state, so UpdateCircleNote has to change it in each
        // case.
        topBar->CircleCoinNoteUI->SetActive(!c.shown);
        if (c.stored) NativeData::Instance().SetKey(PrefKeys::FREEBIE_OPTION, std::string(c.stored));
        else NativeData::Instance().DeleteKey(PrefKeys::FREEBIE_OPTION);
        topBar->UpdateCircleNote();
        EXPECT_EQ(topBar->CircleCoinNoteUI->ActiveSelf(), c.shown) << (c.stored ? c.stored : "absent");
        EXPECT_EQ(topBar->CircleGemNoteUI->ActiveSelf(), c.shown) << (c.stored ? c.stored : "absent");
    }
}

// Only the players that honour the safe area move the bar, and only below
// a lower edge above 0, converted from screen pixels to canvas units.
TEST_F(TopBarPanelTest, SafeAreaMovesTheBarOnlyWhereItApplies) {
    // The canvas is 1920 units high, so a lower edge of 100 pixels on a 3840 pixel screen becomes
    // 100 * 1920 / 3840 = 50 units, and the bar moves down by that much.
    const struct {
        bool applies;
        float screenHeight, lowerEdge, expectedY;
    } cases[] = {{false, 2436, 102, 0}, {true, 2436, 0, 0}, {true, 1920, 60, -60}, {true, 3840, 100, -50}};
    for (const auto& c : cases) {
        // The cases share one bar. Without this the last case would start from the -60 of the one
        // before.
        topBar->anchoredPosition = {0, 0};
        SafeArea area;
        area.AppliesToPlayer = c.applies;
        area.ScreenHeight = area.ResolutionHeight = c.screenHeight;
        area.LowerEdge = c.lowerEdge;
        area.Height = c.screenHeight - c.lowerEdge;
        topBar->ApplySafeArea(area);
        EXPECT_FLOAT_EQ(topBar->anchoredPosition.y, c.expectedY) << c.applies << " " << c.lowerEdge;
        EXPECT_FLOAT_EQ(topBar->anchoredPosition.x, 0);
    }
    // Compares with the platform check instead of a fixed value, so it holds on whichever player
    // runs the tests.
    EXPECT_EQ(SafeArea::Current().AppliesToPlayer, SafeArea::IsApplePlayer());
}
