/*
 * Sends the events of the game start, categories, ranks, currency and rewards, and reads and
 * writes the counters kept as text in the preference store. GameStarted prepares the counters that
 * SendLevelMilestones later raises, so it has to run before the first level of a run is finished.
 * Player figures are taken from the live save record at the moment of the call, and zeros are sent
 * when there is no record.
 */
#include "services/EventLogger.h"

#include "engine/core/Log.h"
#include "engine/storage/PreferenceStore.h"
#include "foundation/prefs/NativeData.h"
#include "foundation/save/StorageManager.h"
#include "play/LevelManager.h"
#include "services/AnalyticsLog.h"
#include "services/CategoryTotals.h"
#include "shell/GameManager.h"

namespace {
constexpr const char* Analytics = "analytics";

// Points into the live save data and is null until both the game manager and its storage exist.
// Callers fetch it anew for each event and do not keep it.
const GameData* Record() {
    auto* game = GameManager::Instance();
    return game && game->StorageManager ? &game->StorageManager->GameData : nullptr;
}

long long CoinBalance() { return Record() ? Record()->Coin : 0; }

std::string LevelText() { return std::to_string(Record() ? Record()->Level : 0); }
}  // namespace

long long EventLogger::Counter(const std::string& key) {
    const auto stored = Engine::PreferenceStore::Shared().Get(key);
    // A key that was never stored is an ordinary start from 0 and is not logged.
    if (!stored || stored->empty()) return 0;
    try {
        size_t used = 0;
        const long long value = std::stoll(*stored, &used);
        // stoll stops at the first character that is not a digit: "12abc" gives 12 with only 2 of
        // 5 characters used, so it is rejected. Text without a number, or one out of range, throws
        // and ends at the same message.
        if (used == stored->size()) return value;
    } catch (const std::exception&) {
    }
    Engine::Log::Error("The counter " + key + " is not a number: '" + *stored + "'; it counts from 0");
    // The bad text stays in the store until the next StoreCounter replaces it.
    return 0;
}

void EventLogger::StoreCounter(const std::string& key, long long value) {
    Engine::PreferenceStore::Shared().Set(key, std::to_string(value));
}

void EventLogger::GameStarted() {
    AnalyticsLog::Send(Analytics, "game_started");
    const GameData* record = Record();
    // The flag is 1 only when a record exists and both its levels are 0. It is stored rather than
    // worked out later, so it still describes the start of the run after levels have been
    // finished.
    StoreCounter("fresh_installed_user", record && record->Level == 0 && record->EventLevel == 0 ? 1 : 0);
    StoreCounter("session_puzzle_count", 0);
}

void EventLogger::CategoryCompleted(const std::string& category) {
    // LevelComplete writes these totals under CategoryRecordKey, so `category` must be that same
    // name; otherwise nothing is found and only the attribution event goes out.
    const std::string stored =
        NativeData::Instance().GetKey<std::string>(PrefKeys::CATEGORY_LOGGER_DATA, category, std::string());
    if (!stored.empty()) {
        // The fields are read by position as stars, percentage, difficulty sum and question ids,
        // so at least four must come back.
        const auto fields = CategoryTotals::Fields(stored);
        AnalyticsLog::Send(Analytics, "category_completed",
                           {{"category_name", category},
                            {"category_star_count", CategoryTotals::Number(fields[0])},
                            {"category_correct_percent", CategoryTotals::Number(fields[1])},
                            {"category_difficulty_sum", CategoryTotals::Number(fields[2])},
                            {"cat_question_identifier", fields[3]}});
    }
    AnalyticsLog::Send("attribution", "category_completed");
}

void EventLogger::EventCategoryStarted() { AnalyticsLog::Send(Analytics, "event_category_started"); }

void EventLogger::CategoryUnlockedByLevel() { AnalyticsLog::Send(Analytics, "category_unlocked_progression"); }

void EventLogger::CategoryPlayedByGem(const std::string& category) {
    AnalyticsLog::Send(Analytics, "gem_category_selected", {{"category_name", category}});
}

void EventLogger::UnlockedCategoryByGem(const std::string& category) {
    AnalyticsLog::Send(Analytics, "gem_category_unlocked", {{"category_name", category}});
}

void EventLogger::RerollClicked() { AnalyticsLog::Send(Analytics, "re_roll_clicked"); }

void EventLogger::PlayAgainClicked() { AnalyticsLog::Send(Analytics, "play_it_again_clicked"); }

void EventLogger::ViewAllClicked() { AnalyticsLog::Send(Analytics, "view_all_clicked"); }

void EventLogger::CompleteCategoryView() { AnalyticsLog::Send(Analytics, "complete_category_view"); }

void EventLogger::CompleteCategoryReset() { AnalyticsLog::Send(Analytics, "complete_category_reset"); }

void EventLogger::RankUp(int index, int level) {
    AnalyticsLog::Send(Analytics, "rank_up",
                       {{"rank_index", std::to_string(index)}, {"level_number", std::to_string(level)}});
}

// The currency becomes part of the event name: "coins" gives "out_of_coins".
void EventLogger::NoCurrency(const std::string& str) { AnalyticsLog::Send(Analytics, "out_of_" + str); }

void EventLogger::CurrencyBalance(int value, const std::string& str) {
    // The amount is part of the name too, so 50 with "coin" sends "coin_balance_50", and each
    // different amount is a different event.
    AnalyticsLog::Send(Analytics, str + "_balance_" + std::to_string(value), {{"level_number", LevelText()}});
}

void EventLogger::FreeCoinShopRV() {
    AnalyticsLog::Send(Analytics, "free_coins_shop_rv", {{"coin_balance", CoinBalance()}});
}

void EventLogger::DailyFreebieCollected() {
    // The balance is read now, so it includes the reward only if the caller has already added it.
    AnalyticsLog::Send(Analytics, "daily_freebie", {{"coin_balance", CoinBalance()}});
}

void EventLogger::LoginRewardCollected() { AnalyticsLog::Send(Analytics, "login_reward"); }

void EventLogger::BonusChest(int index) {
    const char* name = index == 1 ? "bonus_chest1" : index == 2 ? "bonus_chest2_x1" : index == 3 ? "bonus_chest2_x2" : "";
    // The empty name marks an index without an event, and leaving here keeps it from being sent.
    if (!*name) return;
    auto* game = GameManager::Instance();
    const std::string category = game && game->LevelManager ? game->LevelManager->PlayingCategoryName() : "";
    const GameData* record = Record();
    // A record implies a game manager, so `game` may be used only after the `!record` test. In
    // event mode the event level is reported instead of the main one.
    const int level = !record ? 0 : game->CurrentGameType == GameType::EVENT ? record->EventLevel : record->Level;
    AnalyticsLog::Send(Analytics, name, {{"category_name", category}, {"level_number", std::to_string(level)}});
}

void EventLogger::BingoReroll(const std::string& type, int cost) {
    AnalyticsLog::Send(Analytics, "bingo_reroll", {{"cost_type", type}, {"cost", cost}});
}

void EventLogger::BingoCompleted() { AnalyticsLog::Send(Analytics, "bingo_completed"); }

void EventLogger::BingoExpired() { AnalyticsLog::Send(Analytics, "bingo_expired"); }

void EventLogger::TriviaPassDescCollected(int rank) {
    // The rank goes out as a number, whereas RankUp sends its figures as text.
    AnalyticsLog::Send(Analytics, "trivia_pass_reward_collected", {{"rank_number", rank}});
}
