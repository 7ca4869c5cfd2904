/*
 * Reports play progress to the analytics, attribution and social channels and raises the counters
 * behind the milestone events. LevelComplete merges a finished level into its category's stored
 * totals, so it must run before CategoryCompleted reads them if the last level is to be included.
 * LevelUp sends its own events and then lets SendLevelMilestones compare the level and two
 * counters with the lists in EventMilestones. The methods for finished levels expect the game's
 * managers to exist, while VideoAdView checks for them.
 */
#include <stdexcept>

#include "foundation/log/Debug.h"
#include "foundation/prefs/NativeData.h"
#include "foundation/save/StorageManager.h"
#include "play/LevelManager.h"
#include "play/StageManager.h"
#include "services/AnalyticsLog.h"
#include "services/CategoryTotals.h"
#include "services/EventLogger.h"
#include "services/EventMilestones.h"
#include "shell/GameManager.h"

// The events of answered questions, finished levels and rewarded views, with
// the milestones they reach.

namespace {
constexpr const char* Analytics = "analytics";
constexpr const char* Attribution = "attribution";

// Puts a comma before each id once there is text: "a" and "b" give "a,b", and an empty list gives
// an empty text.
std::string Joined(const std::vector<std::string>& ids) {
    std::string text;
    for (const auto& id : ids) text += (text.empty() ? "" : ",") + id;
    return text;
}

// The pattern must contain "{0}", as the literals passed below do. In "level_{0}_completed" the
// mark is at 6, so with 10 the parts are "level_", "10" and the text from 9 on, giving
// "level_10_completed".
std::string Numbered(const std::string& pattern, long long number) {
    const size_t mark = pattern.find("{0}");
    return pattern.substr(0, mark) + std::to_string(number) + pattern.substr(mark + 3);
}
}  // namespace

std::string EventLogger::CategoryRecordKey() {
    auto* game = GameManager::Instance();
    if (!game || !game->LevelManager) return std::string();
    const LevelManager& levels = *game->LevelManager;
    // A running puzzle event takes precedence over the ordinary category; when neither is set, the
    // level manager's name for what is being played serves as the key.
    const auto& played = levels.CurrentPuzzleEvent ? levels.CurrentPuzzleEvent : levels.CurrentCategory;
    return played ? played->Name : levels.PlayingCategoryName();
}

void EventLogger::QuestionCompleted(bool correct, const std::string& category, int intensity,
                                    const std::string& questionId, int level) {
    AnalyticsLog::Send(Analytics, "question_completed",
                       {{"response", correct ? "correct" : "incorrect"},
                        {"category_name", category},
                        {"difficulty", std::to_string(intensity)},
                        {"question_identifier", questionId},
                        {"level_number", std::to_string(level)}});
    // This channel gets the bare event, without the question's details.
    AnalyticsLog::Send(Attribution, "question_completed");
}

void EventLogger::HintUsed(const std::string& hintType, const std::string& category, int intensity,
                           const std::string& questionId, int level) {
    AnalyticsLog::Send(Analytics, "hint_used",
                       {{"hint_name", hintType},
                        {"category_name", category},
                        {"difficulty", std::to_string(intensity)},
                        {"question_identifier", questionId},
                        {"level_number", std::to_string(level)}});
    AnalyticsLog::Send(Attribution, "hint_used");
}

void EventLogger::LevelComplete(int level) {
    auto* game = GameManager::Instance();
    // The managers are used without a test, so a level must be in play when this is called.
    const StageManager& stages = *game->StageManager;
    const LevelManager& levels = *game->LevelManager;
    const int stars = stages.TotalScore();
    const int percent = stages.TotalCorrectPercentage();
    const std::string category = levels.PlayingCategoryName();
    const int difficulty = levels.CurrentPuzzlesDifficultySum();
    const std::string ids = Joined(levels.CurrentCategoryPuzzleListUniqueIds());

    auto& prefs = NativeData::Instance();
    const std::string key = CategoryRecordKey();
    const std::string stored = prefs.GetKey<std::string>(PrefKeys::CATEGORY_LOGGER_DATA, key, std::string());
    // The stored text is read, extended and written back under one key; for a category's first
    // level it starts out empty. The key comes from CategoryRecordKey, while the events carry
    // PlayingCategoryName, so the two need not be the same text.
    prefs.SetKey(PrefKeys::CATEGORY_LOGGER_DATA, key, CategoryTotals::Add(stored, stars, percent, difficulty, ids));

    Debug::Log("Level " + std::to_string(level) + " complete in " + category + ": " + std::to_string(stars) +
               " stars, " + std::to_string(percent) + "% correct");
    AnalyticsLog::Send(Analytics, "level_complete",
                       {{"star_count", stars},
                        {"correct_percent", percent},
                        {"category_name", category},
                        {"level_number", level},
                        {"difficulty_sum", difficulty},
                        {"question_identifier", ids}});
}

void EventLogger::LevelUpDefault(int level) {
    AnalyticsLog::Send(Attribution, "level_up_default", {{"level", std::to_string(level)}});
}

void EventLogger::LevelUp(int level) {
    auto* game = GameManager::Instance();
    AnalyticsLog::Send(Analytics, "level_up",
                       {{"level_number", std::to_string(level)},
                        {"category_name", game->LevelManager->PlayingCategoryName()},
                        {"starts_earned", game->StageManager->TotalScore()}});
    AnalyticsLog::Send(Attribution, "level_up");
    // Comes last, so the milestone events follow the "level_up" they belong to.
    SendLevelMilestones(level);
}

void EventLogger::SendLevelMilestones(int level) {
    const LevelManager& levels = *GameManager::Instance()->LevelManager;
    if (EventMilestones::Contains(EventMilestones::Levels, level)) {
        const std::string name = Numbered("level_{0}_completed", level);
        AnalyticsLog::Send(Analytics, name);
        // The additional event of a puzzle event goes to analytics only, while the level milestone
        // itself goes to both channels.
        if (levels.CurrentPuzzleEvent)
            AnalyticsLog::Send(Analytics, Numbered("event_cat_{0}", level),
                               {{"category_name", levels.PlayingCategoryName()}});
        AnalyticsLog::Send(Attribution, name);
    }
    for (int questions : EventMilestones::Questions) {
        // Question milestones are turned into levels by whole-number division. If a level had 5
        // questions, 50 would match level 10, and so would 52, because the remainder is dropped.
        // The loop goes on after a match, so two milestones that fall on one level are both sent.
        if (level != questions / EventMilestones::QuestionsPerLevel) continue;
        const std::string name = Numbered("question_{0}_completed", questions);
        AnalyticsLog::Send(Analytics, name);
        AnalyticsLog::Send(Attribution, name);
    }
    // The flag was set by GameStarted and holds for the whole run. This count is not restarted
    // there, so it carries on over later runs that also began with no finished level.
    if (Counter("fresh_installed_user") == 1) {
        const long long count = Counter("fresh_user_puzzle_count") + 1;
        if (EventMilestones::Contains(EventMilestones::RunLevels, count))
            AnalyticsLog::Send(Analytics, Numbered("first_session_puzzlecomp_{0}", count));
        StoreCounter("fresh_user_puzzle_count", count);
    }
    // Counts the levels finished since GameStarted set it to 0, whatever their numbers: the third
    // one gives 3 even if `level` is 40.
    const long long count = Counter("session_puzzle_count") + 1;
    if (EventMilestones::Contains(EventMilestones::RunLevels, count))
        AnalyticsLog::Send(Analytics, Numbered("session_puzzlcomp_{0}", count));
    // Stored whether or not a milestone was reached; otherwise the count would never move on to
    // the next one.
    StoreCounter("session_puzzle_count", count);
    // Tests the level number again, against a separate list, so one level can send this event as
    // well as its "completed" one.
    if (EventMilestones::Contains(EventMilestones::SolvedLevels, level))
        AnalyticsLog::Send(Analytics, Numbered("level_solved_{0}", level));
}

void EventLogger::VideoAdView(const std::string& placement) {
    try {
        auto* game = GameManager::Instance();
        // Throwing sends a missing manager through the same catch as other errors, so it is logged
        // and the caller carries on.
        if (!game || !game->StorageManager || !game->LevelManager)
            throw std::runtime_error("the game is not set up");
        // The level reported is the record's main level, even while a puzzle event is being
        // played.
        const GameData& record = game->StorageManager->GameData;
        AnalyticsLog::Send(Analytics, "video_ad_view",
                           {{"placement", placement},
                            {"category_name", game->LevelManager->PlayingCategoryName()},
                            {"level_number", std::to_string(record.Level)},
                            {"coin_balance", record.Coin}});
        AnalyticsLog::Send(Attribution, "video_ad_view");
        AnalyticsLog::Send("social", "video_ad_view", {{"value", 1.0}});
        // The raised value is the one tested: a stored 9 is compared as 10 and then stored as 10.
        const long long count = Counter("video_ad_view_lifetime") + 1;
        if (EventMilestones::Contains(EventMilestones::Videos, count))
            AnalyticsLog::Send(Analytics, Numbered("video_ad_view_{0}", count));
        StoreCounter("video_ad_view_lifetime", count);
    } catch (const std::exception& error) {
        // Events sent before the error stay sent, but if it struck before StoreCounter, this view
        // is missing from the lifetime count.
        Debug::LogError(std::string("VideoAdView: ") + error.what());
    }
}
