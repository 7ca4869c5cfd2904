#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "tools/quorvix-content/LintFinding.h"
#include "tools/quorvix-content/ProblemList.h"

// The reviewed exceptions to the content lint (lint-allow.json in the
// catalogue folder): a JSON array of {"check", "ids", "reason"}, where "ids"
// are exactly the ids of the finding it excuses (a question id, the two ids
// of a same-fact pair, or a category key for numeric-rank). An entry without
// a reason, with an unknown check, or that excuses nothing is itself a
// problem, so the list cannot hide faults or go stale. A missing file is an
// empty list.
class LintAllowList {
public:
    struct Entry {
        std::string check;
        std::vector<std::string> ids;
        std::string reason;
        bool used = false;
    };

    // Reads the list at `path`; problems with it go to `problems`.
    void Read(const std::filesystem::path& path, ProblemList& problems);

    // The findings no entry excuses; then every entry that excused nothing is reported.
    std::vector<LintFinding> Apply(const std::vector<LintFinding>& findings, ProblemList& problems);

    size_t Size() const { return entries.size(); }

private:
    std::vector<Entry> entries;
    std::string where;
};
