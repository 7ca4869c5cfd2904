/*
 * Picks the category by the current game mode and returns a pointer to LevelManager's own value,
 * to be used at once rather than kept.
 */
#include "play/PlayedCategory.h"

#include "play/LevelManager.h"
#include "shell/GameManager.h"

const CategoryData* PlayedCategory::Current() {
    auto* game = GameManager::Instance();
    if (!game || !game->LevelManager) return nullptr;
    const LevelManager& levels = *game->LevelManager;
    if (game->CurrentGameType == GameType::EVENT) return levels.CurrentPuzzleEvent ? &*levels.CurrentPuzzleEvent : nullptr;
    return levels.CurrentCategory ? &*levels.CurrentCategory : nullptr;
}
