/*
 * Turns moments of play into analytics events under one service name and keeps running totals per
 * category in the local store. The question and hint events send just what the caller passes,
 * while the level and video events read the current state through GameManager, which therefore
 * must exist before the call. LevelComplete also writes: it reads the stored totals text, lets
 * AddToCategoryTotals add the level to it and saves the result before it sends its event.
 */
#include "play/PlayAnalytics.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "foundation/log/Debug.h"
#include "foundation/prefs/NativeData.h"
#include "foundation/save/StorageManager.h"
#include "play/LevelManager.h"
#include "play/StageManager.h"
#include "services/AnalyticsLog.h"
#include "shell/GameManager.h"

namespace {
constexpr const char* Service = "analytics";

// The comma goes in only once there is text before it, so a single id stands alone and an empty
// list gives empty text.
std::string Joined(const std::vector<std::string>& ids) {
    std::string text;
    for (const auto& id : ids) {
        if (!text.empty()) text += ",";
        text += id;
    }
    return text;
}

// Reads one stored number without letting a bad record stop play: empty text counts as 0, and text
// that std::stoll rejects, or a number too large for it, is logged and counts as 0 too. Trailing
// characters pass, so "12x" gives 12.
long long ToNumber(const std::string& text) {
    try {
        return text.empty() ? 0 : std::stoll(text);
    } catch (const std::exception&) {
        Engine::Log::Error("A category total is not a number: '" + text + "'; it counts from 0");
        return 0;
    }
}
}  // namespace

void PlayAnalytics::QuestionCompleted(bool correct, const std::string& category, int intensity,
                                      const std::string& questionId, int level) {
    AnalyticsLog::Send(Service, "question_completed",
                       {{"response", correct ? "correct" : "incorrect"},
                        {"category_name", category},
                        {"difficulty", std::to_string(intensity)},
                        {"question_identifier", questionId},
                        {"level_number", std::to_string(level)}});
}

void PlayAnalytics::HintUsed(const std::string& hintType, const std::string& category, int intensity,
                             const std::string& questionId, int level) {
    AnalyticsLog::Send(Service, "hint_used",
                       {{"hint_name", hintType},
                        {"category_name", category},
                        {"difficulty", std::to_string(intensity)},
                        {"question_identifier", questionId},
                        {"level_number", std::to_string(level)}});
}

// Adds the three numbers field by field and appends the ids. With "5|80|3|a,b" stored, a level of
// 4 stars, 60 percent, difficulty 2 and id "c" gives "9|140|5|a,b,c". The percent field is thus a
// sum over levels, not an average.
std::string PlayAnalytics::AddToCategoryTotals(const std::string& stored, int stars, int percent, int difficulty,
                                               const std::string& ids) {
    if (stored.empty())
        return std::to_string(stars) + "|" + std::to_string(percent) + "|" + std::to_string(difficulty) + "|" + ids;
    std::vector<std::string> fields;
    size_t start = 0;
    // The piece after the last bar has no end mark, so it is pushed before the loop stops.
    while (true) {
        const size_t bar = stored.find('|', start);
        fields.push_back(stored.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    // Makes the four reads below valid whatever was stored: missing fields become empty, and
    // fields past the fourth are dropped.
    fields.resize(4);
    return std::to_string(ToNumber(fields[0]) + stars) + "|" + std::to_string(ToNumber(fields[1]) + percent) + "|" +
           std::to_string(ToNumber(fields[2]) + difficulty) + "|" + fields[3] + "," + ids;
}

void PlayAnalytics::LevelComplete(int level) {
    auto* game = GameManager::Instance();
    const StageManager& stages = *game->StageManager;
    const LevelManager& levels = *game->LevelManager;
    const int stars = stages.TotalScore();
    const int percent = stages.TotalCorrectPercentage();
    const std::string category = levels.PlayingCategoryName();
    const int difficulty = levels.CurrentPuzzlesDifficultySum();
    const std::string ids = Joined(levels.CurrentCategoryPuzzleListUniqueIds());

    // The totals are kept by the category's Name, the key the category
    // manager reads them by when the category is completed.
    const auto& played = levels.CurrentCategory ? levels.CurrentCategory : levels.CurrentPuzzleEvent;
    // The ordinary category wins when both are set; with neither, the playing category's name
    // serves as the key, so the level is still counted.
    const std::string key = played ? played->Name : category;
    auto& prefs = NativeData::Instance();
    const std::string stored = prefs.GetKey<std::string>(PrefKeys::CATEGORY_LOGGER_DATA, key, std::string());
    prefs.SetKey(PrefKeys::CATEGORY_LOGGER_DATA, key, AddToCategoryTotals(stored, stars, percent, difficulty, ids));

    Debug::Log("Level " + std::to_string(level) + " complete in " + category + ": " + std::to_string(stars) +
               " stars, " + std::to_string(percent) + "% correct");
    // Stars, percent, level and difficulty go out as numbers here, while the question and hint
    // events send their level and difficulty as text.
    AnalyticsLog::Send(Service, "level_complete",
                       {{"star_count", stars},
                        {"correct_percent", percent},
                        {"category_name", category},
                        {"level_number", level},
                        {"difficulty_sum", difficulty},
                        {"question_identifier", ids}});
}

void PlayAnalytics::LevelUp(int level) {
    auto* game = GameManager::Instance();
    AnalyticsLog::Send(Service, "level_up",
                       {{"level_number", std::to_string(level)},
                        {"category_name", game->LevelManager->PlayingCategoryName()},
                        {"starts_earned", game->StageManager->TotalScore()}});
}

void PlayAnalytics::VideoAdView(const std::string& placement) {
    auto* game = GameManager::Instance();
    // Level and coins are read from the record at the moment of the call, so coins added to it
    // beforehand are included.
    const GameData& record = game->StorageManager->GameData;
    AnalyticsLog::Send(Service, "video_ad_view",
                       {{"placement", placement},
                        {"category_name", game->LevelManager->PlayingCategoryName()},
                        {"level_number", std::to_string(record.Level)},
                        {"coin_balance", record.Coin}});
}
