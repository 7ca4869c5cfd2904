/*
 * Keeps the player's question reports in memory as a list in report order plus a set of their ids,
 * backed by one JSON file. Each access goes through Load, which reads the file on first use and
 * moves a damaged one aside. Add extends both the list and the set, then writes the whole list
 * back. SupportText turns the end of the list into lines for a mail.
 */
#include "content/QuestionFlags.h"

#include <ctime>
#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/files/DataFolder.h"
#include "engine/storage/AtomicFile.h"
#include "engine/files/RegularFile.h"

namespace {

// Reports beyond this many are not read: the file is then taken as damaged.
constexpr size_t MaxFlags = 100000;
// A larger file is not opened at all and is treated as damaged.
constexpr size_t MaxFileBytes = 16 * 1024 * 1024;
// The most reports listed in the support mail.
constexpr size_t MaxSupportLines = 20;

}  // namespace

QuestionFlags::QuestionFlags(std::filesystem::path path) : path_(std::move(path)) {}

// One store is kept and replaced when the data folder's path differs from the one it was built
// for. Lists and id sets handed out by the earlier store end with it, so callers should not hold
// them across a folder change.
QuestionFlags& QuestionFlags::Player() {
    static std::filesystem::path boundTo;
    static std::optional<QuestionFlags> store;
    // The data folder can be chosen after first use (tests run several games).
    const auto path = Engine::DataFolder::Path() / FileName;
    if (!store || boundTo != path) {
        store.emplace(path);
        boundTo = path;
    }
    return *store;
}

const char* QuestionFlags::ReasonText(Reason reason) {
    switch (reason) {
        case Reason::Unclear: return "unclear";
        case Reason::Outdated: return "outdated";
        case Reason::Wrong: break;
    }
    return "wrong";
}

std::optional<QuestionFlags::Reason> QuestionFlags::ReasonFromText(const std::string& text) {
    // Comparing against ReasonText keeps one spelling for reading and writing. A new reason must
    // join this list as well, or a saved report using it would make Parse refuse the whole file.
    for (Reason reason : {Reason::Wrong, Reason::Unclear, Reason::Outdated})
        if (text == ReasonText(reason)) return reason;
    return std::nullopt;
}

std::string QuestionFlags::IsoUtc(std::chrono::system_clock::time_point time) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    char text[32];
    // Whole seconds only: the clock's epoch gives "1970-01-01T00:00:00Z".
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
    return text;
}

std::optional<std::vector<QuestionFlags::Flag>> QuestionFlags::Parse(const std::string& text) {
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_array() || json.size() > MaxFlags) return std::nullopt;
    std::vector<Flag> flags;
    for (const auto& item : json) {
        // One bad entry refuses the whole list. Skipping it would lose it for good, since the next
        // Add rewrites the file from memory.
        if (!item.is_object()) return std::nullopt;
        // Gives a pointer into the parsed JSON, or null when the member is missing or not a text;
        // the pointers hold as long as `json` does.
        const auto text = [&](const char* name) -> const std::string* {
            auto found = item.find(name);
            return found != item.end() && found->is_string() ? &found->get_ref<const std::string&>() : nullptr;
        };
        const auto *id = text("id"), *reason = text("reason"), *time = text("time"), *answer = text("answer");
        // Only the id must be non-empty; an empty answer is a normal value.
        if (!id || id->empty() || !reason || !time || !answer) return std::nullopt;
        const auto known = ReasonFromText(*reason);
        if (!known) return std::nullopt;
        flags.push_back({*id, *known, *time, *answer});
    }
    return flags;
}

std::string QuestionFlags::Write(const std::vector<Flag>& flags) {
    nlohmann::ordered_json root = nlohmann::ordered_json::array();
    for (const auto& flag : flags)
        root.push_back({{"id", flag.id}, {"reason", ReasonText(flag.reason)}, {"time", flag.time}, {"answer", flag.answer}});
    return root.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

void QuestionFlags::Load() {
    if (loaded_) return;
    // Set before reading, so a damaged file is handled once. A second pass would clear reports
    // that Add holds only in memory.
    loaded_ = true;
    // Reload resets only the state flags, so entries from the earlier read are still here.
    flags_.clear();
    ids_.clear();
    std::error_code ec;
    // A missing file means no reports yet, not damage.
    if (!std::filesystem::exists(path_, ec)) return;
    std::optional<std::vector<Flag>> read;
    // A folder under this name, an oversized file or a failed size query leaves `read` empty and
    // takes the damaged path below.
    if (std::filesystem::is_regular_file(path_, ec) && std::filesystem::file_size(path_, ec) <= MaxFileBytes && !ec) {
        std::ifstream in(path_, std::ios::binary);
        read = Parse({std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
    }
    if (!read) {
        std::string error;
        const auto aside = Engine::RegularFile::KeepAside(path_, error);
        if (aside.empty())
            Engine::Log::Error("The question reports " + path_.string() + " are damaged and cannot be kept aside: " +
                               error + "; reports are not saved this run");
        else
            Engine::Log::Error("The question reports " + path_.string() + " are damaged; kept as " + aside.string() +
                               ", a new list is started");
        // Makes Add keep reports in memory only, until Reload clears it.
        keptAsideFailed_ = aside.empty();
        return;
    }
    flags_ = std::move(*read);
    for (const auto& flag : flags_) ids_.insert(flag.id);
}

bool QuestionFlags::Add(const std::string& id, Reason reason, const std::string& answer,
                        std::chrono::system_clock::time_point utcNow) {
    Load();
    // Added before saving, so the question counts as flagged even if the save fails. Reporting an
    // id twice gives two list entries but one id in the set.
    flags_.push_back({id, reason, IsoUtc(utcNow), answer});
    ids_.insert(id);
    if (keptAsideFailed_) {
        // The damaged file is still in place: writing would overwrite it.
        Engine::Log::Error("The report of question " + id + " is not saved: the damaged report file is still in place");
        return false;
    }
    std::string error;
    // The whole list is written each time, so a later successful save also stores reports whose
    // own save failed.
    if (!Engine::AtomicFile::Write(path_, Write(flags_), error)) {
        Engine::Log::Error("The report of question " + id + " could not be saved: " + error);
        return false;
    }
    return true;
}

const std::vector<QuestionFlags::Flag>& QuestionFlags::Flags() {
    Load();
    return flags_;
}

const std::unordered_set<std::string>& QuestionFlags::FlaggedIds() {
    Load();
    return ids_;
}

std::string QuestionFlags::SupportText() {
    Load();
    if (flags_.empty()) return "";
    std::string text = "Reported questions:\n";
    // A mail link holds a few thousand characters at most: the latest reports go in.
    const size_t first = flags_.size() > MaxSupportLines ? flags_.size() - MaxSupportLines : 0;
    if (first > 0) text += "(" + std::to_string(first) + " earlier reports not listed)\n";
    for (size_t i = first; i < flags_.size(); ++i) {
        const Flag& flag = flags_[i];
        text += flag.id + " " + ReasonText(flag.reason) + " " + flag.time +
                (flag.answer.empty() ? std::string(" (no answer chosen)") : " answer \"" + flag.answer + "\"") + "\n";
    }
    return text;
}
