/*
 * Reports a bonus chest as an analytics event, with the category and level being played. The index
 * picks the event name, and the rest is read from the game's managers at the moment of the call.
 */
#include "rewards/ChestAnalytics.h"

#include <string>

#include "foundation/save/StorageManager.h"
#include "play/LevelManager.h"
#include "services/AnalyticsLog.h"
#include "shell/GameManager.h"

const char* ChestAnalytics::BonusChestEventName(int index) {
    switch (index) {
        case 1: return "bonus_chest1";
        case 2: return "bonus_chest2_x1";
        case 3: return "bonus_chest2_x2";
        // The empty name makes BonusChest return without sending.
        default: return "";
    }
}

void ChestAnalytics::BonusChest(int index) {
    const std::string name = BonusChestEventName(index);
    if (name.empty()) return;
    GameManager* game = GameManager::Instance();
    // These defaults are sent when a manager is absent: the event still goes out, with an empty
    // category or level 0.
    std::string category;
    int level = 0;
    if (game && game->LevelManager) category = game->LevelManager->PlayingCategoryName();
    if (game && game->StorageManager) {
        const GameData& record = game->StorageManager->GameData;
        level = game->CurrentGameType == GameType::EVENT ? record.EventLevel : record.Level;
    }
    AnalyticsLog::Send("analytics", name, {{"category_name", category}, {"level_number", std::to_string(level)}});
}
