/*
 * Adds a level's numbers to a text record: Fields splits it at the bars, Number reads the first
 * three parts, and Add sums them and joins the ids. Nothing is kept between calls.
 */
#include "services/CategoryTotals.h"

#include <charconv>

#include "engine/core/Log.h"

// "5|80" gives "5", "80", "" and "", while "1|2|3|a|b" keeps "a|b" whole as the ids.
std::vector<std::string> CategoryTotals::Fields(const std::string& stored) {
    std::vector<std::string> fields;
    size_t start = 0;
    while (fields.size() < 3) {
        const size_t bar = stored.find('|', start);
        if (bar == std::string::npos) break;
        fields.push_back(stored.substr(start, bar - start));
        start = bar + 1;
    }
    // The ids field is the rest, so the record always has four fields.
    fields.push_back(stored.substr(std::min(start, stored.size())));
    fields.resize(4);
    return fields;
}

long long CategoryTotals::Number(const std::string& field) {
    long long value = 0;
    // The whole field must be read: "12x" stops early and a value too large for long long gives an
    // error, so both count as 0.
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (field.empty() || error != std::errc() || end != field.data() + field.size()) {
        Engine::Log::Error("A category total is not a number: '" + field + "'; it counts from 0");
        return 0;
    }
    return value;
}

std::string CategoryTotals::Add(const std::string& stored, long long stars, long long percent, long long difficulty,
                                const std::string& ids) {
    if (stored.empty())
        return std::to_string(stars) + "|" + std::to_string(percent) + "|" + std::to_string(difficulty) + "|" + ids;
    const auto fields = Fields(stored);
    // Adding 3, 90, 1 and "q2" to "5|80|2|q1" gives "8|170|3|q1,q2".
    return std::to_string(Number(fields[0]) + stars) + "|" + std::to_string(Number(fields[1]) + percent) + "|" +
           std::to_string(Number(fields[2]) + difficulty) + "|" + fields[3] + "," + ids;
}
