/*
 * Converts between a UTC moment and ten-character date text, and derives from it how old a board
 * is and how long the day still lasts. NewBoardDue reads through ParseDate the text form that
 * DateText writes.
 */
#include "bingo/BingoDay.h"

#include <cstdio>

#include "engine/core/Log.h"

using namespace std::chrono;

std::string BingoDay::DateText(Time now) {
    const year_month_day date{floor<days>(now)};
    char text[16];
    std::snprintf(text, sizeof text, "%02u/%02u/%04d", static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()), static_cast<int>(date.year()));
    return text;
}

std::optional<BingoDay::Time> BingoDay::ParseDate(const std::string& text) {
    unsigned month = 0, day = 0;
    int year = 0;
    char rest = 0;
    // The trailing %c catches leftovers: "1/02/20245" has ten characters but fills four fields, so
    // it is refused.
    if (text.size() != 10 || std::sscanf(text.c_str(), "%2u/%2u/%4d%c", &month, &day, &year, &rest) != 3)
        return std::nullopt;
    const year_month_day date{std::chrono::year(year), std::chrono::month(month), std::chrono::day(day)};
    if (!date.ok()) return std::nullopt;
    return time_point_cast<system_clock::duration>(sys_days(date));
}

bool BingoDay::NewBoardDue(const std::string& storedDate, Time now, int dayTimer) {
    if (storedDate.empty()) return true;
    const std::optional<Time> made = ParseDate(storedDate);
    if (!made) {
        Engine::Log::Error("The bingo board's date \"" + storedDate + "\" is not a date; a new board is made");
        return true;
    }
    // Rounds down: 47 hours count as 1 day, and a stored date still ahead gives a negative count.
    const auto wholeDays = floor<days>(now - *made).count();
    return wholeDays >= dayTimer;
}

std::string BingoDay::UntilMidnight(Time now) {
    // At exactly 00:00 this is the full day, "24h 0m".
    const auto left = duration_cast<minutes>(floor<days>(now) + days(1) - now);
    return std::to_string(left.count() / 60) + "h " + std::to_string(left.count() % 60) + "m";
}
