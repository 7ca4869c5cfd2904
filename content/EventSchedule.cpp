/*
 * Does the date arithmetic for weekend events. Times are shifted to the event clock first and then
 * read as plain UTC calendar days, so the day functions need no time zone. WeekendEnd and
 * WeekendStart frame the weekend, and RotationTurn takes such a start to tell whether a repeating
 * event is due.
 */
#include "content/EventSchedule.h"

#include <cctype>

#include "engine/time/Clock.h"

using namespace std::chrono;

EventSchedule::Time EventSchedule::RotationStart() {
    return sys_days(year_month_day{year(2022), July, day(1)});
}

EventSchedule::Time EventSchedule::EventClockNow() {
    return Engine::Clock::Instance().UtcNow() - EventClockOffset;
}

std::optional<EventSchedule::Time> EventSchedule::ParseDate(const std::string& text) {
    if (text.size() != 10 || text[2] != '/' || text[5] != '/') return std::nullopt;
    for (size_t i : {0u, 1u, 3u, 4u, 6u, 7u, 8u, 9u})
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return std::nullopt;
    // The checks above leave only digits here, so stoi cannot throw.
    const int dayNumber = std::stoi(text.substr(0, 2));
    const int monthNumber = std::stoi(text.substr(3, 2));
    const int yearNumber = std::stoi(text.substr(6, 4));
    const year_month_day date{year(yearNumber), month(static_cast<unsigned>(monthNumber)),
                              day(static_cast<unsigned>(dayNumber))};
    // Catches dates of the right shape that do not exist, such as 31/02/2022.
    if (!date.ok()) return std::nullopt;
    return sys_days(date);
}

std::optional<EventSchedule::Time> EventSchedule::NearestMonday(const std::string& text) {
    const auto date = ParseDate(text);
    if (!date) return std::nullopt;
    // Days to add, by ISO weekday (Monday 1 ... Sunday 7).
    static constexpr int shift[8] = {0, 0, -1, -2, -3, +3, +2, +1};
    // The ISO number runs from 1 to 7, so entry 0 is only padding. Friday 1 July 2022 is 5, gets
    // +3 and becomes Monday 4 July.
    const unsigned isoDay = weekday(floor<days>(*date)).iso_encoding();
    return *date + days(shift[isoDay]);
}

bool EventSchedule::IsMidweek(Time now) {
    const weekday day(floor<days>(now));
    return day == Tuesday || day == Wednesday || day == Thursday;
}

EventSchedule::Time EventSchedule::WeekendEnd(Time now) {
    const sys_days date = floor<days>(now);
    // Subtracting weekdays gives 0 to 6 days, never a negative count: Saturday is 3 days before
    // Tuesday, and a Tuesday is its own end.
    return date + (Tuesday - weekday(date));
}

EventSchedule::Time EventSchedule::WeekendStart(Time now) { return WeekendEnd(now) - days(4); }

std::optional<long long> EventSchedule::RotationTurn(Time start) {
    // From 1 July 2022, 8 July is 7 days and gives none, while 15 July is 14 days and gives turn
    // 1. Earlier starts give negative turns.
    const long long wholeDays = floor<days>(start - RotationStart()).count();
    if (wholeDays % RotationDays != 0) return std::nullopt;
    return wholeDays / RotationDays;
}

EventSchedule::Time EventSchedule::Midnight(Time time) { return floor<days>(time); }
