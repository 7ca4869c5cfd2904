#pragma once
#include <chrono>
#include <filesystem>
#include <optional>
#include <unordered_set>
#include <string>
#include <vector>

// The questions a player has reported (as wrong, unclear or outdated), kept
// in "question_flags.json" in the data folder: a JSON array of {"id",
// "reason", "time" (UTC, ISO 8601), "answer" (the option the player chose;
// empty when the time ran out or a hint answered)}. A reported question is
// left out of that player's draws. A file that cannot be read as such a list
// is kept aside as "<name>.damaged-<stamp>" (never overwritten) and a new
// list is started, so a damaged file neither stops the game nor is lost.
class QuestionFlags {
public:
    static constexpr const char* FileName = "question_flags.json";

    // Why a player reports a question.
    enum class Reason { Wrong, Unclear, Outdated };

    struct Flag {
        std::string id;
        Reason reason = Reason::Wrong;
        std::string time;
        std::string answer;
    };

    // The store of the file at `path` (loaded on first use).
    explicit QuestionFlags(std::filesystem::path path);

    // The store of the data folder the game runs with.
    static QuestionFlags& Player();

    // Adds a report and saves the list at once; false (with a logged error)
    // when it could not be saved. The report still counts for this run.
    bool Add(const std::string& id, Reason reason, const std::string& answer,
             std::chrono::system_clock::time_point utcNow);

    const std::vector<Flag>& Flags();
    // The ids of every reported question.
    const std::unordered_set<std::string>& FlaggedIds();
    bool IsFlagged(const std::string& id) { return FlaggedIds().count(id) > 0; }

    // The reports as lines for the support mail, the latest 20 when there
    // are more ("" when there are none).
    std::string SupportText();

    // Reads the list in `text`; nothing when it is not a list of reports.
    static std::optional<std::vector<Flag>> Parse(const std::string& text);
    static std::string Write(const std::vector<Flag>& flags);

    static const char* ReasonText(Reason reason);
    static std::optional<Reason> ReasonFromText(const std::string& text);
    static std::string IsoUtc(std::chrono::system_clock::time_point time);

    // Forgets what was loaded, so the next use reads the file again.
    void Reload() {
        loaded_ = false;
        keptAsideFailed_ = false;
    }

private:
    void Load();

    std::filesystem::path path_;
    bool loaded_ = false;
    std::vector<Flag> flags_;
    std::unordered_set<std::string> ids_;
    bool keptAsideFailed_ = false;
};
