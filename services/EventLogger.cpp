/*
 * Turns moments of play into AnalyticsLog events, the first argument naming the service each is
 * meant for. Starting a game also rewrites two stored values, and completing a category unpacks a
 * '|'-separated record from the preferences.
 */
#include "services/EventLogger.h"

#include <sstream>
#include <vector>

#include "engine/storage/PreferenceStore.h"
#include "foundation/prefs/NativeData.h"
#include "foundation/save/StorageManager.h"
#include "services/AnalyticsLog.h"
#include "shell/GameManager.h"

void EventLogger::GameStarted() {
    AnalyticsLog::Send("analytics", "game_started");
    const GameData& record = GameManager::Instance()->StorageManager->GameData;
    auto& store = Engine::PreferenceStore::Shared();
    // Rewritten at each start, so it turns to 0 once either level has moved off 0.
    store.Set("fresh_installed_user", record.Level == 0 && record.EventLevel == 0 ? "1" : "0");
    store.Set("session_puzzle_count", "0");
}

namespace {
long long WholeNumber(const std::string& text) {
    try {
        return std::stoll(text);
    } catch (...) {
        // Empty or non-numeric text and overflow count as 0.
        return 0;
    }
}
}  // namespace

void EventLogger::CategoryCompleted(const std::string& category) {
    const std::string record =
        NativeData::Instance().GetKey<std::string>(PrefKeys::CATEGORY_LOGGER_DATA, category, std::string());
    if (!record.empty()) {
        std::vector<std::string> fields;
        std::stringstream in(record);
        for (std::string field; std::getline(in, field, '|');) fields.push_back(field);
        // Pads a short record so the indexing below holds: "12|80" gives 12, 80, 0 and an empty
        // identifier.
        fields.resize(4);
        AnalyticsLog::Send("analytics", "category_completed",
                           {{"category_name", category},
                            {"category_star_count", WholeNumber(fields[0])},
                            {"category_correct_percent", WholeNumber(fields[1])},
                            {"category_difficulty_sum", WholeNumber(fields[2])},
                            {"cat_question_identifier", fields[3]}});
    }
    // Sent even when no record is stored.
    AnalyticsLog::Send("attribution", "category_completed");
}

void EventLogger::CategoryUnlockedByLevel() { AnalyticsLog::Send("analytics", "category_unlocked_progression"); }
