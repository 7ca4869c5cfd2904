/*
 * Checks when the daily chest is due, what it pays and what its screen shows. The rule tests call
 * static functions with fixed moments and need no running game. The fixture tests start the game,
 * set the clock, prefs and presets, then bring up the screen and tap it. Two pieces of state link
 * their steps: the stored moment from which the next chest is due, and the player's record, which
 * is compared both in memory and as the save file holds it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/core/IsoTime.h"
#include "engine/scene/Button.h"
#include "engine/scene/ParticleBurst.h"
#include "engine/scene/Text.h"
#include "engine/time/Clock.h"
#include "foundation/prefs/NativeData.h"
#include "foundation/presets/Presets.h"
#include "foundation/save/StorageManager.h"
#include "rewards/DailyBonusDue.h"
#include "rewards/ChestWinnings.h"
#include "rewards/DailyBonusScene.h"
#include "shell/SceneManager.h"
#include "tests/support/StartedGameFixture.h"

namespace {
using namespace std::chrono_literals;

// The parse result is dereferenced unchecked, so `iso` must be a well-formed moment.
Engine::Clock::UtcTime At(const char* iso) { return *Engine::IsoTime::Parse(iso); }

// Each pair of draws straddles a band edge: 49 still gives grade 0 and 50 gives 1, 74 gives 1 and
// 75 gives 2. A changed threshold fails here even if it moves by one.
TEST(DailyBonusRules, GradeDrawBoundaries) {
    const std::vector<std::pair<int, int>> cases = {{0, 0}, {49, 0}, {50, 1}, {74, 1}, {75, 2}, {99, 2}};
    for (const auto& [draw, grade] : cases) EXPECT_EQ(DailyBonusScene::GradeForDraw(draw), grade) << draw;
}

// Part of a minute counts as a whole one: at 23:50:20 there are 9 min 40 s left and the text says
// 10m, and at 23:59:30 it says 1m, not 0m. Minutes are not padded, and a full day reads 24h 0m.
TEST(DailyBonusRules, TimerShowsHoursAndMinutesLeft) {
    const auto midnight = At("2027-01-05T00:00:00Z");
    EXPECT_EQ(DailyBonusScene::TimerText(At("2027-01-04T23:50:00Z"), midnight), "In 0h 10m");
    EXPECT_EQ(DailyBonusScene::TimerText(At("2027-01-04T14:55:00Z"), midnight), "In 9h 5m");
    EXPECT_EQ(DailyBonusScene::TimerText(At("2027-01-04T00:00:00Z"), midnight), "In 24h 0m");
    EXPECT_EQ(DailyBonusScene::TimerText(At("2027-01-04T23:50:20Z"), midnight), "In 0h 10m");
    EXPECT_EQ(DailyBonusScene::TimerText(At("2027-01-04T23:59:30Z"), midnight), "In 0h 1m");
}

struct StoredCase {
    const char* what;
    std::string stored;
    bool reached;
};

// Only a moment that lies ahead by a believable span holds the chest back. Here the coming
// midnight is 30 seconds away and is honoured, while one about 36 hours away is taken as reached,
// so a clock that was set back cannot lock the player out for days.
TEST(DailyBonusRules, StoredMomentReachedOrNotHonoured) {
    const auto now = At("2027-01-04T23:59:30Z");
    const std::vector<StoredCase> cases = {
        {"empty", "", true},
        {"the coming midnight", "2027-01-05T00:00:00Z", false},
        {"an earlier midnight", "2027-01-04T00:00:00Z", true},
        {"unreadable", "4 January", true},
        {"two days ahead: the clock went back", "2027-01-06T12:00:00Z", true},
    };
    for (const StoredCase& c : cases) EXPECT_EQ(DailyBonusDue::IsReached(c.stored, now), c.reached) << c.what;
}

class DailyBonusTest : public StartedGameFixture {
protected:
    DailyBonusScene& Scene() { return *game().SceneManager->DailyBonusScene; }
    std::string Stored() { return NativeData::Instance().GetKey<std::string>(PrefKeys::DAILY_BONUS_TIMESTAMP, std::string()); }
    // Reads the file through a second StorageManager, so a change made only to the record in
    // memory does not show here.
    GameData Saved() {
        StorageManager reader(game().StorageManager->SaveFilePath(), false);
        EXPECT_TRUE(reader.LoadData());
        return reader.GameData;
    }
};

TEST_F(DailyBonusTest, WhoGetsTheBonus) {
    struct Case {
        const char* what;
        int level, eventLevel, feature;
        bool due;
    };
    // Either kind of level ends the new-player state: level 2 with no event levels is due, and so
    // is level 1 with event level 2. The feature value 1 turns the chest off even at level 5.
    const std::vector<Case> cases = {
        {"new player", 1, 1, 0, false},
        {"after a first level", 2, 0, 0, true},
        {"after event levels", 1, 2, 0, true},
        {"the daily bingo's days", 5, 0, 1, false},
    };
    for (const Case& c : cases) {
        // Reset for each case, so that the outcome turns on the levels and the switch and not on a
        // moment left by the case before.
        NativeData::Instance().SetKey<std::string>(PrefKeys::DAILY_BONUS_TIMESTAMP, std::string());
        record().Level = c.level;
        record().EventLevel = c.eventLevel;
        Presets::Int("DailyBonusChestFeature").Value = c.feature;
        EXPECT_EQ(DailyBonusDue::Check(record()), c.due) << c.what;
    }
}

TEST_F(DailyBonusTest, ShownAt2350ItReadsTenMinutesAndIsDueAgainFromMidnight) {
    record().Level = 3;
    auto& clock = Engine::Clock::Instance();
    clock.SetUtcNow(At("2026-12-23T23:50:00Z"));
    // An unreadable stored moment counts as due and is written anew.
    NativeData::Instance().SetKey<std::string>(PrefKeys::DAILY_BONUS_TIMESTAMP, std::string("not a time"));
    bool left = false;
    // The callback is what runs once the player is done with the bonus; it must stay uncalled
    // while the screen is up.
    game().DailyBonusCheck([&] { left = true; });
    ASSERT_TRUE(RunUntil([&] { return harness->CurrentScene() == "DailyBonusScene"; }, 3));
    EXPECT_EQ(Scene().Chest2_Timer->GetText(), "In 0h 10m");
    EXPECT_EQ(Stored(), "2026-12-24T00:00:00Z");
    EXPECT_FALSE(Scene().DoneButton->ActiveSelf());

    clock.SetUtcNow(At("2026-12-23T23:59:30Z"));
    EXPECT_FALSE(DailyBonusDue::Check(record()));
    clock.SetUtcNow(At("2026-12-24T00:00:00Z"));
    // The moment itself already counts as reached. Check is more than a query: when it finds the
    // moment reached, it also clears it from prefs, so the order of these calls matters.
    EXPECT_TRUE(DailyBonusDue::Check(record()));
    EXPECT_EQ(Stored(), "") << "reached: cleared until the screen stores the next";
    EXPECT_FALSE(left);
}

TEST_F(DailyBonusTest, TheTapPaysAndSavesAtOnceAndOnlyOnce) {
    record().Level = 3;
    // Fixes the grade beforehand, so the amounts to expect are those at index 2 of the two preset
    // tables.
    NativeData::Instance().SetKey<int>(PrefKeys::DAILY_BONUS_CHEST, 2);
    Presets::IntArray("BaseCoinValuesPreset")[2]->Value = 150;
    Presets::IntArray("BaseGemValuesPreset")[2]->Value = 9;
    bool left = false;
    game().ShowDailyBonus([&] { left = true; });
    ASSERT_TRUE(RunUntil([&] { return harness->CurrentScene() == "DailyBonusScene"; }, 3));
    Run(0.5);
    ASSERT_EQ(Scene().ChestIndex(), 2);
    const GameData before = record();
    Scene().Chest1->Click();
    // A kill right after the tap keeps the reward.
    EXPECT_EQ(Saved().Coin, before.Coin + 150);
    // No frame has run since the click, so payment and save must both happen inside the click
    // itself, not at the end of the opening.
    EXPECT_EQ(Saved().Gem, before.Gem + 9);
    Scene().Chest1->Click();
    // Lets the opening finish, since the done button appears only after it.
    Run(3);
    EXPECT_EQ(record().Coin, before.Coin + 150) << "a second tap pays nothing";
    EXPECT_EQ(record().Gem, before.Gem + 9);
    ASSERT_TRUE(Scene().DoneButton->ActiveSelf());
    EXPECT_FALSE(Scene().TapLabel->ActiveSelf());
    Scene().DoneButton->Click();
    EXPECT_TRUE(left);
}
// The opened chest bursts, and what it paid stays shown under it, long after
// the rising copies have gone into the top bar, until the player goes on.
TEST_F(DailyBonusTest, TheAmountsWonStayUntilThePlayerGoesOn) {
    record().Level = 3;
    NativeData::Instance().SetKey<int>(PrefKeys::DAILY_BONUS_CHEST, 1);
    Presets::IntArray("BaseCoinValuesPreset")[1]->Value = 80;
    Presets::IntArray("BaseGemValuesPreset")[1]->Value = 4;
    game().ShowDailyBonus([] {});
    ASSERT_TRUE(RunUntil([&] { return harness->CurrentScene() == "DailyBonusScene"; }, 3));
    Run(0.5);
    EXPECT_FALSE(Scene().Winnings->Holder->ActiveInHierarchy()) << "nothing won shows on the closed chest";
    // Taken before the tap, because the tap already pays; taken later, the differences below would
    // be zero.
    const GameData before = Saved();
    Scene().Chest1->Click();
    // Stops shortly after the shake, while the burst's particles are still alive to be counted.
    Run(DailyBonusScene::ShakeSeconds + 0.3);
    EXPECT_GT(Scene().Winnings->Sparkles->LiveCount(), 0u) << "the burst as the chest opens";
    Run(8);
    const GameData saved = Saved();
    ASSERT_TRUE(Scene().Winnings->Holder->ActiveInHierarchy());
    EXPECT_EQ(Scene().Winnings->CoinText->GetText(), "+" + std::to_string(saved.Coin - before.Coin));
    EXPECT_EQ(Scene().Winnings->GemText->GetText(), "+" + std::to_string(saved.Gem - before.Gem));
    // Ties the difference to the preset. The text checks alone would also pass if nothing were
    // paid and the label read +0.
    EXPECT_EQ(saved.Coin - before.Coin, 80);
    EXPECT_TRUE(Scene().DoneButton->ActiveSelf());
}
}  // namespace
