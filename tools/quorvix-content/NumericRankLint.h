#pragma once
#include <vector>

#include "tools/quorvix-content/CatalogueCategory.h"
#include "tools/quorvix-content/LintFinding.h"

// "numeric-rank": in a category with at least MinimumQuestions questions
// whose four options are all comparable quantities, the right value must not
// hold any one rank among its options (smallest, 2nd, 3rd, largest) in more
// than MaxShare of them, or "pick a middle number" beats chance. One finding
// per crowded rank, naming the category and the questions at that rank.
class NumericRankLint {
public:
    static constexpr size_t MinimumQuestions = 5;
    static constexpr double MaxShare = 0.40;

    // The rank (0 smallest .. 3 largest) of the right option among the four,
    // or -1 when they are not four distinct comparable quantities.
    static int RightRank(const Level& question);

    static void Check(const CatalogueCategory& category, std::vector<LintFinding>& findings);
};
