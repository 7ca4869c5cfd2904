/*
 * Checks one record at a time for its own form and for clashes with the records seen before, whose
 * Index, Name and Key it remembers in three sets. Check runs every test, adds a problem for each
 * failure and compares the problem count to tell whether the record passed.
 */
#include "tools/quorvix-content/CategoryChecker.h"

#include <cctype>

bool CategoryChecker::IsUrlSafeKey(const std::string& key) {
    if (key.empty()) return false;
    // The character is unsigned because isalnum is undefined for negative values, which the bytes
    // of non-ASCII letters can give.
    for (unsigned char c : key)
        if (!std::isalnum(c) && c != '_' && c != '-') return false;
    return true;
}

bool CategoryChecker::IsDate(const std::string& text) {
    // Day and month need both digits: "1/2/2026" has 8 characters and is refused. The fixed
    // positions also keep the stoi calls below on digits only.
    if (text.size() != 10 || text[2] != '/' || text[5] != '/') return false;
    for (size_t i : {0, 1, 3, 4, 6, 7, 8, 9})
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
    const int day = std::stoi(text.substr(0, 2)), month = std::stoi(text.substr(3, 2)),
              year = std::stoi(text.substr(6, 4));
    if (month < 1 || month > 12 || day < 1 || year < 1) return false;
    // 2000 divides by 400 and is a leap year, but 1900 is not, so 29/02/1900 fails with 29 > 28.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    const int monthDays[] = {31, leap ? 29 : 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return day <= monthDays[month - 1];
}

bool CategoryChecker::Check(const CategoryData& category, const std::string& where, ProblemList& problems) {
    const size_t before = problems.Count();
    if (!IsUrlSafeKey(category.Key))
        problems.Add(where, "\"Key\" must be letters, digits, \"_\" or \"-\" (it names folders, files and URLs)");
    if (category.Name.empty()) problems.Add(where, "needs a \"Name\"");
    if (category.DisplayName.empty()) problems.Add(where, "needs a \"DisplayName\"");
    if (category.Index < 0) problems.Add(where, "\"Index\" must not be negative");
    if (category.Version < 0) problems.Add(where, "\"Version\" must not be negative");
    if (!category.SpecificDateRun.empty() && !IsDate(category.SpecificDateRun))
        problems.Add(where, "\"SpecificDateRun\" must be empty or a date written dd/MM/yyyy");
    // insert gives false when the value is already there. A record refused for another reason
    // still claims its values, so a later one repeating them is reported too.
    if (!indexes.insert(category.Index).second)
        problems.Add(where, "the Index " + std::to_string(category.Index) + " is used by another category");
    if (!category.Name.empty() && !names.insert(category.Name).second)
        problems.Add(where, "the Name \"" + category.Name + "\" is used by another category");
    if (!category.Key.empty() && !keys.insert(category.Key).second)
        problems.Add(where, "the Key \"" + category.Key + "\" is used by another category");
    return problems.Count() == before;
}
