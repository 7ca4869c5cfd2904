/*
 * Runs the per-question, per-category and whole-catalogue checks in turn, each appending to one
 * shared list of findings.
 */
#include "tools/quorvix-content/ContentLint.h"

#include "tools/quorvix-content/AnswerLint.h"
#include "tools/quorvix-content/NumericRankLint.h"
#include "tools/quorvix-content/SameFactLint.h"

// A check whose name is missing here can still report, but LintAllowList::Read then rejects the
// entries meant to excuse it.
const std::set<std::string>& ContentLint::Checks() {
    static const std::set<std::string> checks = {"answer-in-question", "longest-answer", "numeric-rank", "same-fact"};
    return checks;
}

std::vector<LintFinding> ContentLint::Check(const std::vector<CatalogueCategory>& categories) {
    std::vector<LintFinding> findings;
    for (const auto& category : categories) {
        for (const auto& question : category.questions) AnswerLint::Check(question, findings);
        NumericRankLint::Check(category, findings);
    }
    // Runs once, after the loop, because the two questions of a pair may sit in different
    // categories.
    SameFactLint::Check(categories, findings);
    return findings;
}
