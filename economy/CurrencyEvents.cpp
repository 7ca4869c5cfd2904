/*
 * Builds event names from the currency text and passes them to AnalyticsLog. Balance events also
 * carry the player's level, read at the moment of sending.
 */
#include "economy/CurrencyEvents.h"

#include "foundation/save/StorageManager.h"
#include "services/AnalyticsLog.h"
#include "shell/GameManager.h"

namespace {
// The player's level counter as the events carry it, "0" before a record exists.
std::string LevelNumberText() {
    auto* game = GameManager::Instance();
    // The manager and its storage can each be absent, so both are tested before Level is read.
    if (!game || !game->StorageManager) return "0";
    return std::to_string(game->StorageManager->GameData.Level);
}
}  // namespace

void CurrencyEvents::NoCurrency(const std::string& currency) { AnalyticsLog::Send("analytics", "out_of_" + currency); }

void CurrencyEvents::CurrencyBalance(int value, const std::string& currency) {
    nlohmann::ordered_json parameters;
    parameters["level_number"] = LevelNumberText();
    AnalyticsLog::Send("analytics", currency + "_balance_" + std::to_string(value), parameters);
}
