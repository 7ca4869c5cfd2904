#pragma once
#include <vector>

#include "tools/quorvix-content/CatalogueCategory.h"
#include "tools/quorvix-content/LintFinding.h"

// "same-fact": two questions anywhere in the catalogue that ask the same
// thing, so a player who switches categories meets it twice: the same right
// answer ("Three" and "3" are the same; a leading "The" is ignored) with the
// same set of pictures, or the same right answer with mostly the same words
// (at least two shared meaning words, and at least half of the words of the
// shorter question). Each pair is one finding.
class SameFactLint {
public:
    static constexpr double WordOverlap = 0.5;
    static constexpr size_t SharedWords = 2;

    static void Check(const std::vector<CatalogueCategory>& categories, std::vector<LintFinding>& findings);
};
