/*
 * Groups a flat list of question reports by question id and prints the sums. Data goes from the
 * file to a parsed list, then into a map that gathers the counts, then into a vector that can be
 * sorted by total. The id order of the map is what settles equal totals.
 */
#include "tools/quorvix-content/FlagsCommand.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>

#include "content/QuestionFlags.h"

namespace {

// What the reports of one question add up to.
struct Summary {
    // Repeats the map key, because the summaries are moved out of the map without it.
    std::string id;
    std::map<QuestionFlags::Reason, int> reasons;
    std::string latest;
    std::map<std::string, int> answers;
    int total = 0;
};

}  // namespace

int FlagsCommand::Run(const std::filesystem::path& dataFolder, std::ostream& out) {
    const auto path = dataFolder / QuestionFlags::FileName;
    std::error_code ec;
    // No file means nothing was reported, which is a success. A valid but empty list also returns
    // 0, with zero counts in the heading.
    if (!std::filesystem::exists(path, ec)) {
        out << "no reported questions (" << path.string() << " does not exist)\n";
        return 0;
    }
    std::ifstream in(path, std::ios::binary);
    const auto flags = QuestionFlags::Parse({std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
    if (!flags) {
        out << path.string() << " is damaged: it is not a list of question reports\n";
        return 1;
    }
    std::map<std::string, Summary> byId;
    for (const auto& flag : *flags) {
        Summary& summary = byId[flag.id];
        summary.id = flag.id;
        ++summary.total;
        ++summary.reasons[flag.reason];
        // This compares text, so the times must be written in a form whose text order is their
        // time order. The initial empty string sorts below any other.
        summary.latest = std::max(summary.latest, flag.time);
        ++summary.answers[flag.answer];
    }
    std::vector<Summary> ordered;
    for (auto& [id, summary] : byId) ordered.push_back(std::move(summary));
    // A stable sort keeps the map's id order among equals: totals a 2, b 2, c 3 print as c, a, b.
    std::stable_sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) { return a.total > b.total; });

    out << flags->size() << " report(s) of " << ordered.size() << " question(s) in " << path.string() << "\n";
    for (const auto& summary : ordered) {
        out << summary.id << ":";
        std::string separator = " ";
        for (const auto& [reason, count] : summary.reasons) {
            out << separator << QuestionFlags::ReasonText(reason) << " " << count;
            separator = ", ";
        }
        out << "; last " << summary.latest << "; answers";
        separator = " ";
        for (const auto& [answer, count] : summary.answers) {
            // An empty answer is shown without quotes, so it cannot be mistaken for an answer
            // whose text is (none).
            out << separator << (answer.empty() ? std::string("(none)") : "\"" + answer + "\"") << " " << count;
            separator = ", ";
        }
        out << "\n";
    }
    return 0;
}
