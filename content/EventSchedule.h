#pragma once
#include <chrono>
#include <optional>
#include <string>

// The calendar of the weekend events. Events run on an event clock four hours
// behind UTC, from Friday 00:00 to Tuesday 00:00; repeating events rotate
// every fourteen days counted from Friday 1 July 2022. Category dates are
// "dd/MM/yyyy" texts and always stand for the Monday nearest to them.
class EventSchedule {
public:
    using Time = std::chrono::system_clock::time_point;

    // The first Friday of the repeating rotation, 1 July 2022 00:00.
    static Time RotationStart();
    // How far the event clock is behind UTC.
    static constexpr std::chrono::hours EventClockOffset{4};
    // Days between two turns of the repeating rotation.
    static constexpr int RotationDays = 14;

    // The event clock now: the engine's UTC now minus four hours.
    static Time EventClockNow();

    // Midnight of the date written exactly as "dd/MM/yyyy" (two-digit day and
    // month, four-digit year, a real calendar date); none otherwise.
    static std::optional<Time> ParseDate(const std::string& text);

    // The Monday nearest to the date: Monday +0 days, Tuesday -1, Wednesday
    // -2, Thursday -3, Friday +3, Saturday +2, Sunday +1; none when the text
    // is not a date.
    static std::optional<Time> NearestMonday(const std::string& text);

    // Tuesday, Wednesday and Thursday: the days without an event.
    static bool IsMidweek(Time now);

    // The first Tuesday 00:00 at or after midnight of `now`'s date: the end of
    // the weekend that `now` belongs to.
    static Time WeekendEnd(Time now);
    // The Friday 00:00 four days before WeekendEnd.
    static Time WeekendStart(Time now);

    // Whether a weekend starting at `start` is one of the repeating-rotation
    // weekends, and which turn of the rotation it is (days / 14).
    static std::optional<long long> RotationTurn(Time start);

    // Midnight of `time`'s date.
    static Time Midnight(Time time);
};
