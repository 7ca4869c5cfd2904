/*
 * Finds categories where the right value sits at the same rank too often, so that a player could
 * guess by size alone. RightRank places one question's right value among its options, or gives -1
 * if they cannot be ranked. Check collects the question ids by rank and reports the ranks above
 * the permitted share.
 */
#include "tools/quorvix-content/NumericRankLint.h"

#include <array>
#include <cmath>
#include <set>

#include "tools/quorvix-content/NumericOption.h"

namespace {

// Indexed by the rank RightRank returns, so the order must run from smallest to largest.
const char* RankNames[] = {"the smallest", "the 2nd smallest", "the 3rd smallest", "the largest"};

}  // namespace

// The first option is taken as the right one. "12 km", "500 m", "2 km", "30 km" become 12000, 500,
// 2000 and 30000; two are below the first, so the rank is 2, the 3rd smallest.
int NumericRankLint::RightRank(const Level& question) {
    std::array<double, 4> values{};
    std::string dimension;
    for (size_t i = 0; i < question.Options.size(); ++i) {
        const auto option = NumericOption::Parse(question.Options[i]);
        if (!option) return -1;
        if (i == 0) dimension = option->dimension;
        // A bare number beside numbers with a unit ("12" and "12 km") still compares.
        else if (option->dimension != dimension && !option->dimension.empty() && !dimension.empty())
            return -1;
        // The first unit found becomes the one to match. Without this, a bare first option would
        // let "12 km" and "3 kg" through together.
        if (dimension.empty()) dimension = option->dimension;
        values[i] = option->value;
    }
    // Equal values have no clear rank, even when written differently, as with "1,000 m" and "1
    // km".
    if (std::set<double>(values.begin(), values.end()).size() != values.size()) return -1;
    int rank = 0;
    for (size_t i = 1; i < values.size(); ++i) rank += values[i] < values[0];
    return rank;
}

void NumericRankLint::Check(const CatalogueCategory& category, std::vector<LintFinding>& findings) {
    std::array<std::vector<std::string>, 4> atRank;
    size_t numeric = 0;
    for (const auto& question : category.questions)
        if (const int rank = RightRank(question); rank >= 0) {
            atRank[size_t(rank)].push_back(question.Id);
            ++numeric;
        }
    // Below this number a high share says little. It also keeps the division below from dividing
    // by zero.
    if (numeric < MinimumQuestions) return;
    for (size_t rank = 0; rank < atRank.size(); ++rank) {
        const double share = double(atRank[rank].size()) / double(numeric);
        // A share equal to the limit passes: at 40 %, 2 of 5 is accepted and 3 of 5 is reported.
        if (share <= MaxShare) continue;
        std::string ids;
        for (const auto& id : atRank[rank]) ids += (ids.empty() ? "" : ", ") + id;
        // The finding's id is the category key, and the question ids go into the message. An even
        // split of six questions over two ranks gives two findings with the same id.
        findings.push_back({"numeric-rank", {category.record.Key},
                            "the right value is " + std::string(RankNames[rank]) + " option in " +
                                std::to_string(atRank[rank].size()) + " of " + std::to_string(numeric) +
                                " numeric questions (" + std::to_string(int(std::lround(share * 100))) +
                                " %; at most 40 %): " + ids + "; the ranks now: " +
                                std::to_string(atRank[0].size()) + " / " + std::to_string(atRank[1].size()) + " / " +
                                std::to_string(atRank[2].size()) + " / " + std::to_string(atRank[3].size())});
    }
}
