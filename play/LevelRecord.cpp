/*
 * Books a finished level into the player record, saves it, and in ordinary play goes on to credit
 * the category and rebuild the category piles, sending the analytics events on the way.
 */
#include "play/LevelRecord.h"

#include "content/CategoryData.h"
#include "content/CategoryManager.h"
#include "engine/core/Log.h"
#include "foundation/save/StorageManager.h"
#include "play/LevelManager.h"
#include "services/EventLogger.h"
#include "play/StageManager.h"
#include "shell/GameManager.h"

void LevelRecord::Write(GameManager& game) {
    // The storage, level and stage managers must exist; only the category manager may be absent.
    GameData& record = game.StorageManager->GameData;
    LevelManager& levels = *game.LevelManager;
    const StageManager& stages = *game.StageManager;
    const auto ids = levels.CurrentCategoryPuzzleListUniqueIds();

    if (game.CurrentGameType == GameType::EVENT) {
        record.AddPlayedEventIds(ids);
        GameData::AddReward(record.EventLevel, 1);
        if (!game.StorageManager->SaveData()) Engine::Log::Error("The finished event level could not be saved");
        EventLogger::LevelComplete(record.EventLevel);
        EventLogger::LevelUp(record.EventLevel);
        return;
    }

    record.AddPlayedGameIds(ids);
    GameData::AddReward(record.Level, 1);
    if (!game.StorageManager->SaveData()) Engine::Log::Error("The finished level could not be saved");
    if (levels.CurrentCategory) {
        // A reference, so the stars and chest are added to LevelManager's own CurrentCategory,
        // which the bingo update then receives.
        CategoryData& category = *levels.CurrentCategory;
        const int stars = stages.TotalScore();
        category.StarsCount(category.StarsCount() + stars);
        // A level of 75 stars earns the chest, one of 74 does not.
        if (stars >= GoldChestFrom) category.ChestCount(category.ChestCount() + 1);
        if (game.CategoryManager) game.CategoryManager->UpdateBingoBoard(category);
    } else {
        Engine::Log::Error("A level ended without its category; its stars are not counted");
    }
    EventLogger::LevelComplete(record.Level);
    EventLogger::LevelUpDefault(record.Level);
    // A failed save is only logged: events and piles still follow from the record in memory.
    EventLogger::LevelUp(record.Level);
    // The new level may reach a category's AvailableLevel or UnlockLevel:
    // the piles are rebuilt now, so the next selection shows what it opened.
    if (game.CategoryManager) game.CategoryManager->UpdateCategoryPile();
}
