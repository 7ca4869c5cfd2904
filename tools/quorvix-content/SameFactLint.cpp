/*
 * Finds pairs of questions that share a right answer and also their pictures or much of their
 * wording. Questions from all categories are first grouped by normalised answer, taking Options[0]
 * as the right one, and pairs are compared within a group only. Findings therefore come out in the
 * order of the normalised answers, not of the catalogue.
 */
#include "tools/quorvix-content/SameFactLint.h"

#include <map>
#include <set>

#include "tools/quorvix-content/LintText.h"

namespace {

// Points into the caller's categories, which must stay unchanged while Check runs. As sets,
// pictures and stems compare without regard to order or repeats.
struct Asked {
    const Level* question;
    std::set<std::string> pictures;
    std::set<std::string> stems;
};

size_t Shared(const std::set<std::string>& a, const std::set<std::string>& b) {
    size_t shared = 0;
    for (const auto& word : a) shared += b.count(word);
    return shared;
}

}  // namespace

void SameFactLint::Check(const std::vector<CatalogueCategory>& categories, std::vector<LintFinding>& findings) {
    std::map<std::string, std::vector<Asked>> byAnswer;
    for (const auto& category : categories)
        for (const auto& question : category.questions) {
            const auto stems = LintText::ContentStems(question.Question);
            byAnswer[LintText::NormalAnswer(question.Options[0])].push_back(
                {&question, {question.Images.begin(), question.Images.end()}, {stems.begin(), stems.end()}});
        }
    for (const auto& [answer, asked] : byAnswer) {
        for (size_t i = 0; i < asked.size(); ++i)
            for (size_t j = i + 1; j < asked.size(); ++j) {
                const auto& a = asked[i];
                const auto& b = asked[j];
                const std::vector<std::string> ids{a.question->Id, b.question->Id};
                // Two questions without pictures have equal empty sets, which must not count as a
                // match. The continue keeps a pair to one finding.
                if (!a.pictures.empty() && a.pictures == b.pictures) {
                    findings.push_back({"same-fact", ids, "the same answer \"" + a.question->Options[0] +
                                                              "\" with the same pictures"});
                    continue;
                }
                const size_t shared = Shared(a.stems, b.stems);
                const size_t shorter = std::min(a.stems.size(), b.stems.size());
                // With 2 stems shared, a shorter question of 3 passes (2 >= 1.5) and one of 5 does
                // not (2 < 2.5). The minimum also stops a question without stems, where 0 >= 0
                // would hold.
                if (shared >= SharedWords && double(shared) >= WordOverlap * double(shorter))
                    findings.push_back({"same-fact", ids,
                                        "the same answer \"" + a.question->Options[0] + "\" and " +
                                            std::to_string(shared) + " of " + std::to_string(shorter) +
                                            " words shared: \"" + a.question->Question + "\" / \"" +
                                            b.question->Question + "\""});
            }
    }
}
