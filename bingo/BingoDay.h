#pragma once
#include <chrono>
#include <optional>
#include <string>

// The calendar of the bingo board: the UTC date a board was made, stored as
// short date text ("MM/dd/yyyy"), and whether enough whole days have passed
// since that date's 00:00 for a new board.
class BingoDay {
public:
    using Time = std::chrono::system_clock::time_point;

    // The UTC date of `now` as short date text.
    static std::string DateText(Time now);
    // 00:00 UTC of a short date text; none when it is not a valid date.
    static std::optional<Time> ParseDate(const std::string& text);
    // Whether a new board is due: no stored date, an unreadable one (logged),
    // or at least `dayTimer` whole days from that date's 00:00 to `now`.
    static bool NewBoardDue(const std::string& storedDate, Time now, int dayTimer);
    // The time from `now` to the next 00:00 UTC as "{hours}h {minutes}m".
    static std::string UntilMidnight(Time now);
};
