#pragma once
#include <string>
#include <vector>

// The running totals kept for each category under CATEGORY_LOGGER_DATA, as
// "stars|percent|difficulty|ids": the stars, correct percentages and question
// difficulties of its finished levels summed, and the ids of the questions
// played, joined by ",".
class CategoryTotals {
public:
    // The stored text after adding one level to `stored` (empty for none yet).
    // A field that does not read as a number is logged and counts from 0.
    static std::string Add(const std::string& stored, long long stars, long long percent, long long difficulty,
                           const std::string& ids);
    // The four fields of a stored text (missing ones empty).
    static std::vector<std::string> Fields(const std::string& stored);
    // A field as a number; 0, logged, when it is not one.
    static long long Number(const std::string& field);
};
