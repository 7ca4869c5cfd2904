#pragma once
#include <set>
#include <string>
#include <vector>

#include "tools/quorvix-content/CatalogueCategory.h"
#include "tools/quorvix-content/LintFinding.h"

// The content lint over a whole catalogue: the checks that keep trivia fair
// (giveaways, tells, questions asked twice), run on every category together
// so duplicates across categories are found. Findings come back in catalogue
// order; which of them are reviewed exceptions is LintAllowList's business.
class ContentLint {
public:
    // The names of the checks, as findings and allow-list entries use them.
    static const std::set<std::string>& Checks();

    static std::vector<LintFinding> Check(const std::vector<CatalogueCategory>& categories);
};
