/*
 * Checks the date rules of the daily board on fixed UTC times: the stored date text, when a new
 * board is due, and the countdown to midnight.
 */
#include <gtest/gtest.h>

#include "bingo/BingoDay.h"
#include "engine/core/IsoTime.h"

namespace {
// The parse result is dereferenced unchecked, so iso must be a valid time.
BingoDay::Time At(const std::string& iso) { return *Engine::IsoTime::Parse(iso); }
}  // namespace

TEST(BingoDay, WritesTheUtcDateAsShortDateText) {
    EXPECT_EQ(BingoDay::DateText(At("2027-01-04T23:59:59Z")), "01/04/2027");
    EXPECT_EQ(BingoDay::ParseDate("01/04/2027"), At("2027-01-04T00:00:00Z"));
    // Parsing is strict: impossible dates, missing leading zeros, trailing text and ISO order all
    // give no date.
    for (const char* bad : {"", "13/01/2027", "02/30/2027", "1/4/2027", "01/04/2027x", "2027-01-04"})
        EXPECT_FALSE(BingoDay::ParseDate(bad)) << bad;
}

// Days turn at UTC midnight, not 24 hours after the board was made: with timer 2, a board of 01/04
// lasts through 01/05 and is due at 01/06 00:00. Unreadable text is due at once.
TEST(BingoDay, ANewBoardIsDueAfterTheTimersWholeDays) {
    struct Case {
        const char* stored;
        const char* now;
        int timer;
        bool due;
    };
    const Case cases[] = {
        {"", "2027-01-04T10:00:00Z", 1, true},
        {"01/04/2027", "2027-01-04T23:59:59Z", 1, false},
        {"01/04/2027", "2027-01-05T00:00:00Z", 1, true},
        {"01/04/2027", "2027-01-05T23:00:00Z", 2, false},
        {"01/04/2027", "2027-01-06T00:00:00Z", 2, true},
        {"not a date", "2027-01-04T10:00:00Z", 1, true},
        // A clock set back before the board's date keeps the board.
        {"01/04/2027", "2027-01-03T10:00:00Z", 1, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BingoDay::NewBoardDue(c.stored, At(c.now), c.timer), c.due) << c.stored << " at " << c.now;
}

TEST(BingoDay, CountsHoursAndMinutesToMidnight) {
    EXPECT_EQ(BingoDay::UntilMidnight(At("2027-01-04T18:53:00Z")), "5h 7m");
    // Midnight itself counts the whole day ahead, not zero.
    EXPECT_EQ(BingoDay::UntilMidnight(At("2027-01-04T00:00:00Z")), "24h 0m");
}
