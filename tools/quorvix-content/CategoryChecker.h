#pragma once
#include <set>
#include <string>

#include "content/CategoryData.h"
#include "tools/quorvix-content/ProblemList.h"

// Checks category records: a Key usable as a folder, file and URL part
// (letters, digits, "_" and "-"), a non-negative Index and Version, a
// SpecificDateRun that is empty or a real "dd/MM/yyyy" date, and Index, Name
// and Key each unique across the categories checked by this object.
class CategoryChecker {
public:
    // True when the record has no problem (problems are added otherwise).
    bool Check(const CategoryData& category, const std::string& where, ProblemList& problems);

    static bool IsUrlSafeKey(const std::string& key);
    static bool IsDate(const std::string& text);

private:
    std::set<int> indexes;
    std::set<std::string> names;
    std::set<std::string> keys;
};
