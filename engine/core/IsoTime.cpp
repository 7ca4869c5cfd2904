/*
 * Converts between ISO-8601 text and system_clock time points. Parsing goes left to right, with
 * pos marking how much has been accepted: the date, an optional time, an optional zone. Leftover
 * text rejects the whole input. Formatting writes whole seconds, so a fraction does not survive a
 * round trip.
 */
#include "engine/core/IsoTime.h"

#include <cstdio>
#include <ctime>

namespace Engine {

std::optional<IsoTime::UtcTime> IsoTime::Parse(const std::string& text) {
    int year, month, day, hour = 0, minute = 0, consumed = 0;
    double second = 0;
    // The count from %n rejects unpadded dates: "2026-1-5" yields three numbers but ends at 8, not
    // 10.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d%n", &year, &month, &day, &consumed) != 3 || consumed != 10)
        return std::nullopt;
    size_t pos = 10;
    if (pos < text.size() && (text[pos] == 'T' || text[pos] == ' ')) {
        int n = 0;
        if (std::sscanf(text.c_str() + pos + 1, "%2d:%2d%n", &hour, &minute, &n) != 2 || n != 5) return std::nullopt;
        pos += 1 + n;
        if (pos < text.size() && text[pos] == ':') {
            if (std::sscanf(text.c_str() + pos + 1, "%lf%n", &second, &n) != 1) return std::nullopt;
            pos += 1 + n;
        }
    }
    int offsetMinutes = 0;
    if (pos < text.size()) {
        if (text[pos] == 'Z' && pos + 1 == text.size()) {
            pos++;
        } else if ((text[pos] == '+' || text[pos] == '-') && text.size() == pos + 6 && text[pos + 3] == ':') {
            int oh = 0, om = 0;
            if (std::sscanf(text.c_str() + pos + 1, "%2d:%2d", &oh, &om) != 2) return std::nullopt;
            offsetMinutes = (text[pos] == '+' ? 1 : -1) * (oh * 60 + om);
            pos = text.size();
        } else {
            return std::nullopt;
        }
    }
    // A second of 60 is let through and carries into the next minute.
    if (month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || second >= 61) return std::nullopt;
    using namespace std::chrono;
    const year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                              std::chrono::day(static_cast<unsigned>(day))};
    // Catches days the range check passes but the calendar lacks, such as 30 February.
    if (!date.ok()) return std::nullopt;
    // Subtracting the offset gives UTC: 10:00+02:00 becomes 10 hours plus -120 minutes, 08:00. A
    // negative result moves into the previous day.
    auto time = sys_days(date) + hours(hour) + minutes(minute - offsetMinutes) +
                duration_cast<system_clock::duration>(duration<double>(second));
    return time_point_cast<system_clock::duration>(time);
}

std::string IsoTime::Format(UtcTime time) {
    const std::time_t t = std::chrono::system_clock::to_time_t(time);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y-%m-%dT%H:%M:%SZ", &tm);
    return buffer;
}

}  // namespace Engine
