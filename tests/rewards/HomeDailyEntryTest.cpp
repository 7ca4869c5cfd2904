#include <gtest/gtest.h>

#include "engine/core/IsoTime.h"
#include "engine/scene/Button.h"
#include "engine/scene/Text.h"
#include "engine/time/Clock.h"
#include "foundation/save/GameData.h"
#include "rewards/HomeDailyEntry.h"

// The home's daily card reads the player, the bingo switch and the stored
// moment: hidden while the bingo stands in, locked for a new player, ready
// (and tappable) once the moment is reached or unreadable, else counting down.
TEST(HomeDailyEntryTest, ShowsTheBonusStateAndCountsDown) {
    using State = HomeDailyEntry::State;
    const auto now = *Engine::IsoTime::Parse("2026-12-23T08:00:00Z");
    const struct {
        const char* what;
        int level, feature;
        const char* stored;
        State state;
        const char* caption;
    } cases[] = {
        {"bingo instead", 5, 1, "", State::Hidden, nullptr},
        {"new player", 1, 0, "", State::Locked, "Daily bonus opens after your first level"},
        {"never taken", 5, 0, "", State::Ready, "Daily bonus ready! Tap to open"},
        {"moment passed", 5, 0, "2026-12-23T00:00:00Z", State::Ready, "Daily bonus ready! Tap to open"},
        {"unreadable", 5, 0, "soon", State::Ready, "Daily bonus ready! Tap to open"},
        {"tonight", 5, 0, "2026-12-24T00:00:00Z", State::Waiting, "Next daily bonus in 16H 0M"},
        {"in a minute and a half", 5, 0, "2026-12-23T08:01:30Z", State::Waiting, "Next daily bonus in 1M 30S"},
    };
    auto entry = Engine::Node::Create<HomeDailyEntry>();
    int opened = 0;
    entry->OnOpen = [&opened] { ++opened; };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameData record;
        record.Level = c.level;
        entry->Load(record, c.feature, c.stored, now);
        EXPECT_EQ(entry->Shown(), c.state);
        EXPECT_EQ(entry->ActiveSelf(), c.state != State::Hidden);
        EXPECT_EQ(entry->Card->interactable, c.state == State::Ready);
        if (c.caption) EXPECT_EQ(entry->Caption->GetText(), c.caption);
    }
    // The countdown runs on the game clock and turns ready when it ends.
    Engine::Clock::Instance().SetUtcNow(*Engine::IsoTime::Parse("2026-12-23T08:01:31Z"));
    entry->Update(0);
    EXPECT_EQ(entry->Shown(), State::Ready);
    EXPECT_TRUE(entry->Card->interactable);
}

// Under an hour the countdown shows minutes and seconds; never below zero.
TEST(HomeDailyEntryTest, FormatsTheTimeLeft) {
    using namespace std::chrono;
    const std::pair<seconds, const char*> cases[] = {
        {hours(23) + minutes(59), "23H 59M"}, {hours(1), "1H 0M"}, {seconds(3599), "59M 59S"},
        {seconds(5), "0M 5S"}, {seconds(-30), "0M 0S"}};
    for (const auto& [left, text] : cases) EXPECT_EQ(HomeDailyEntry::FormatLeft(left), text);
}
