/*
 * Turns a catalogue folder into a report and an exit code, passing one ProblemList through the
 * reading of the categories, the reading of the allow list and the matching of findings against
 * it. The order matters: the lint needs the categories, and the allow list must be filled before
 * it can sift the findings. Problems and unexcused findings count alike towards the result. A
 * separate folder test tells such a source from built output.
 */
#include "tools/quorvix-content/CatalogueLintCommand.h"

#include "tools/quorvix-content/CatalogueReader.h"
#include "tools/quorvix-content/ContentLayout.h"
#include "tools/quorvix-content/ContentLint.h"
#include "tools/quorvix-content/LintAllowList.h"

namespace fs = std::filesystem;

// The limits below are plain text, not built from the checks' own constants, so a new value for
// NumericRankLint::MinimumQuestions or MaxShare has to be entered here as well.
const char* CatalogueLintCommand::Rules =
    "content checks (each finding: CHECK IDS: what is wrong):\n"
    "  answer-in-question  the right answer, or a word of it with 4+ letters that no wrong option has,\n"
    "                      appears in the question (plural s ignored)\n"
    "  same-fact           two questions anywhere in the catalogue with the same right answer (\"Three\" = \"3\",\n"
    "                      a leading \"The\" ignored) and the same pictures, or with 2+ shared meaning words\n"
    "                      making at least half of the shorter question's meaning words\n"
    "  numeric-rank        per category with 5+ questions whose four options are all quantities (1,200;\n"
    "                      3.5 million; km, kg, years, GB...): no rank of the right value (smallest, 2nd,\n"
    "                      3rd, largest) in more than 40 % of them\n"
    "  longest-answer      the right option is at least 1.8 times as long and 8 characters longer than\n"
    "                      every wrong one\n"
    "  fact                \"fact\" not a text, empty, over 140 characters, more than one line, or more than\n"
    "                      one sentence (a stop, then a space and a capital; abbreviations and initials\n"
    "                      excepted); reported with the question, which keeps no fact\n"
    "lint-allow.json: [{\"check\": NAME, \"ids\": [the finding's ids], \"reason\": WHY}]; an entry without a\n"
    "reason, with an unknown check, or that excuses nothing is itself a problem\n";

bool CatalogueLintCommand::IsCatalogueSource(const fs::path& folder) {
    std::error_code ec;
    // A top-level folder named as either root marks built output, so a source cannot have a
    // category folder of that name.
    if (fs::is_directory(ContentLayout::BuiltInRoot(folder), ec) || fs::is_directory(ContentLayout::ServerRoot(folder), ec))
        return false;
    // One subfolder with a category.json is enough. A folder that cannot be opened gives an empty
    // iteration, because the error goes to ec, and so the answer is false.
    for (const auto& entry : fs::directory_iterator(folder, ec))
        if (entry.is_directory() && fs::is_regular_file(entry.path() / "category.json", ec)) return true;
    return false;
}

int CatalogueLintCommand::Run(const fs::path& catalogue, std::ostream& out) {
    ProblemList problems;
    const auto categories = CatalogueReader::Read(catalogue, problems);
    LintAllowList allowed;
    allowed.Read(catalogue / "lint-allow.json", problems);
    // Apply can add problems of its own, so it has to run before Print and before the total is
    // taken. A question the reader left out has no finding, so an allow-list entry for it shows up
    // here as excusing nothing.
    const auto findings = allowed.Apply(ContentLint::Check(categories), problems);
    problems.Print(out);
    for (const auto& finding : findings) out << finding.Line() << "\n";
    size_t questions = 0;
    for (const auto& category : categories) questions += category.questions.size();
    const size_t total = problems.Count() + findings.size();
    if (total == 0) {
        // Size counts the accepted entries. On this branch each of them has excused a finding,
        // since an unused one would have been a problem.
        out << "OK: " << categories.size() << " categories, " << questions << " questions, " << allowed.Size()
            << " allowed exception(s) in " << catalogue.string() << "\n";
        return 0;
    }
    out << total << " problem(s) in " << catalogue.string() << " (" << categories.size() << " categories, "
        << questions << " questions)\n";
    return 1;
}
