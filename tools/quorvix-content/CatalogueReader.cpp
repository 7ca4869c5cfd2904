/*
 * Reads each category folder in turn into a record, an icon path and a list of good questions, and
 * returns the usable categories sorted by Index. ReadRecord comes first and must succeed, because
 * the later steps report under the record's Key. One CategoryChecker serves all folders, which is
 * how clashes between categories are found. Problems are added to the shared list as they turn up,
 * and reading goes on with the next folder.
 */
#include "tools/quorvix-content/CatalogueReader.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>

#include "tools/quorvix-content/CategoryChecker.h"
#include "tools/quorvix-content/PictureConverter.h"
#include "tools/quorvix-content/QuestionChecker.h"

namespace fs = std::filesystem;

namespace {

// A member outside this set counts as a problem, so a misspelt optional member makes ReadRecord
// refuse the record. A new record member has to be added here as well.
const std::set<std::string> RecordMembers = {
    "Index",  "Name",            "Key",    "DisplayName", "AvailableLevel", "UnlockLevel", "PassReward", "WeekEndEvent",
    "ViewDisabled", "Remote", "SpecificDateRun", "Repeat", "Release",     "Version",        "Catalogue"};
const char* RequiredMembers[] = {"Index", "Name", "Key", "DisplayName", "Catalogue"};

bool ReadJson(const fs::path& path, nlohmann::ordered_json& json, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "is missing";
        return false;
    }
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The false turns exceptions off: bad input gives a discarded value, which is tested next.
    json = nlohmann::ordered_json::parse(text, nullptr, false);
    if (json.is_discarded()) {
        error = "is not valid JSON (or not UTF-8)";
        return false;
    }
    return true;
}

// Reads category.json into the category; false when it cannot be used.
bool ReadRecord(CatalogueCategory& category, CategoryChecker& checker, ProblemList& problems) {
    const std::string folderName = category.folder.filename().string();
    const std::string where = folderName + "/category.json";
    nlohmann::ordered_json json;
    std::string error;
    if (!ReadJson(category.folder / "category.json", json, error)) {
        problems.Add(where, error);
        return false;
    }
    if (!json.is_object()) {
        problems.Add(where, "is not a JSON object");
        return false;
    }
    // The checks below go on after a failure so that one run lists them all. The result comes from
    // comparing counts: if 2 problems were known before and 3 are now, the record is refused.
    const size_t before = problems.Count();
    for (auto it = json.begin(); it != json.end(); ++it)
        if (!RecordMembers.count(it.key())) problems.Add(where, "unknown member \"" + it.key() + "\"");
    for (const char* name : RequiredMembers)
        if (!json.contains(name)) problems.Add(where, std::string("needs \"") + name + "\"");
    // A member of the wrong type makes the conversion throw; it is reported here, and the
    // remaining checks are skipped because there is no complete record to check.
    try {
        category.record = json.get<CategoryData>();
    } catch (const nlohmann::ordered_json::exception& failure) {
        problems.Add(where, failure.what());
        return false;
    }
    // A missing "Catalogue" becomes null, which equals neither word, so it is reported both as
    // needed and as having a wrong value.
    const auto catalogue = json.value("Catalogue", nlohmann::ordered_json());
    if (catalogue != "default" && catalogue != "server")
        problems.Add(where, "\"Catalogue\" must be \"default\" or \"server\"");
    category.builtIn = catalogue == "default";
    if (category.record.Key != folderName) problems.Add(where, "\"Key\" must equal the folder name " + folderName);
    checker.Check(category.record, where, problems);
    return problems.Count() == before;
}

void ReadQuestions(CatalogueCategory& category, QuestionChecker& checker, ProblemList& problems) {
    const std::string key = category.record.Key;
    nlohmann::ordered_json json;
    std::string error;
    if (!ReadJson(category.folder / "questions.json", json, error)) {
        problems.Add(key + "/questions.json", error);
        return;
    }
    const fs::path images = category.folder / "images";
    // Lets the question checker ask whether a picture exists without knowing the folder layout;
    // why carries the reason back when it does not.
    const auto pictureCheck = [&](const std::string& name, std::string& why) {
        if (!PictureConverter::FindSource(images, name).empty()) return true;
        why = "has no file images/" + name + ".svg, .png or .jpg";
        return false;
    };
    category.questions = checker.Check(json, key, pictureCheck, problems);
    // Read straight after Check, because the same checker object goes on to the next category.
    for (const auto& name : checker.PictureNames())
        category.pictures.emplace_back(name, PictureConverter::FindSource(images, name));
    // Only reports the shortage; Read applies the same limit and leaves the category out.
    if (category.questions.size() < CatalogueReader::MinimumQuestions)
        problems.Add(key, "has " + std::to_string(category.questions.size()) + " usable questions; a level needs " +
                              std::to_string(CatalogueReader::MinimumQuestions));
}

}  // namespace

std::vector<CatalogueCategory> CatalogueReader::Read(const fs::path& source, ProblemList& problems) {
    std::vector<CatalogueCategory> categories;
    std::error_code ec;
    if (!fs::is_directory(source, ec)) {
        problems.Add(source.string(), "is not a folder");
        return categories;
    }
    std::vector<fs::path> folders;
    // Plain files and folders whose name starts with a dot are passed over silently.
    for (const auto& entry : fs::directory_iterator(source, ec))
        if (entry.is_directory() && entry.path().filename().string()[0] != '.') folders.push_back(entry.path());
    // Directory order is unspecified. Sorting fixes the order of the messages and which of two
    // clashing categories wins: if "animals" and "birds" both have Index 3, "animals" keeps it and
    // "birds" is refused.
    std::sort(folders.begin(), folders.end());

    CategoryChecker categoryChecker;
    QuestionChecker questionChecker;
    for (const auto& folder : folders) {
        CatalogueCategory category;
        category.folder = folder;
        if (!ReadRecord(category, categoryChecker, problems)) continue;
        category.icon = PictureConverter::FindSource(folder, "icon");
        // FindSource tries .svg and .png before the JPEG endings, so a JPEG result means that
        // neither usable form exists.
        if (category.icon.empty() || category.icon.extension() == ".jpg" || category.icon.extension() == ".jpeg") {
            problems.Add(category.record.Key, "needs icon.svg or icon.png");
            continue;
        }
        category.hasBgColor = fs::is_regular_file(folder / "bg_color.png", ec);
        category.hasLogo = fs::is_regular_file(folder / "logo.png", ec);
        ReadQuestions(category, questionChecker, problems);
        if (category.questions.size() < MinimumQuestions) continue;
        categories.push_back(std::move(category));
    }
    // The checker refuses a repeated Index, so no two categories here compare equal and the order
    // is fully determined.
    std::sort(categories.begin(), categories.end(),
              [](const auto& a, const auto& b) { return a.record.Index < b.record.Index; });
    return categories;
}
