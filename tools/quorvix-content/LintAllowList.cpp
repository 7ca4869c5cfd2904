/*
 * Loads the exceptions from JSON, then removes the findings they cover and reports the entries
 * that covered none. Read checks each entry in full and keeps just the good ones; Apply marks
 * those it uses. The marks are not reset and Read appends, so one object is meant for one Read
 * followed by one Apply.
 */
#include "tools/quorvix-content/LintAllowList.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "tools/quorvix-content/ContentLint.h"

namespace {

bool IsBlank(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }

// Takes its argument by value, so the ids of the finding or entry keep their own order for the
// messages.
std::vector<std::string> Sorted(std::vector<std::string> ids) {
    std::sort(ids.begin(), ids.end());
    return ids;
}

}  // namespace

void LintAllowList::Read(const std::filesystem::path& path, ProblemList& problems) {
    where = path.filename().string();
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return;
    std::ifstream in(path, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The last argument turns exceptions off: bad JSON gives a discarded value instead. An empty
    // file is bad JSON too, so it is reported, unlike a missing one.
    const auto json = nlohmann::ordered_json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_array()) {
        problems.Add(where, "is not a JSON array of entries");
        return;
    }
    for (size_t position = 0; position < json.size(); ++position) {
        const auto& item = json[position];
        const std::string at = where + " entry " + std::to_string(position + 1);
        if (!item.is_object()) {
            problems.Add(at, "is not an object");
            continue;
        }
        Entry entry;
        // contains must come first, as reading a missing key of a const object is undefined, and
        // get would throw on a non-string. A failed test leaves the field empty, which the checks
        // below then report.
        if (item.contains("check") && item["check"].is_string()) entry.check = item["check"].get<std::string>();
        if (item.contains("reason") && item["reason"].is_string()) entry.reason = item["reason"].get<std::string>();
        bool idsGood = item.contains("ids") && item["ids"].is_array() && !item["ids"].empty();
        if (idsGood)
            for (const auto& id : item["ids"]) {
                if (!id.is_string() || IsBlank(id.get<std::string>())) idsGood = false;
                else entry.ids.push_back(id.get<std::string>());
            }
        // The three tests do not stop at the first failure, so one run shows what is wrong with
        // the whole entry. A rejected entry excuses nothing and is not counted by Size.
        bool good = true;
        if (!ContentLint::Checks().count(entry.check))
            problems.Add(at, "names no known check (\"" + entry.check + "\")"), good = false;
        if (!idsGood) problems.Add(at, "needs \"ids\": a non-empty array of ids"), good = false;
        if (IsBlank(entry.reason)) problems.Add(at, "needs a \"reason\" saying why it is fine"), good = false;
        if (good) entries.push_back(std::move(entry));
    }
}

std::vector<LintFinding> LintAllowList::Apply(const std::vector<LintFinding>& findings, ProblemList& problems) {
    std::vector<LintFinding> left;
    for (const auto& finding : findings) {
        // Both sides are sorted, so an entry listing q2, q1 matches a finding about q1, q2. A
        // subset of the ids does not match.
        const auto ids = Sorted(finding.ids);
        bool excused = false;
        // There is no break, so duplicate entries are both marked as used. One entry can also
        // excuse several findings, such as two numeric-rank findings for the same category.
        for (auto& entry : entries)
            if (entry.check == finding.check && Sorted(entry.ids) == ids) excused = entry.used = true;
        if (!excused) left.push_back(finding);
    }
    for (const auto& entry : entries)
        if (!entry.used) {
            std::string ids;
            for (const auto& id : entry.ids) ids += " " + id;
            problems.Add(where, "the entry " + entry.check + ids + " excuses nothing");
        }
    return left;
}
