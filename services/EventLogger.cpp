#include "services/EventLogger.h"

#include "engine/storage/PreferenceStore.h"
#include "foundation/save/StorageManager.h"
#include "services/AnalyticsLog.h"
#include "shell/GameManager.h"

void EventLogger::GameStarted() {
    AnalyticsLog::Send("analytics", "game_started");
    const GameData& record = GameManager::Instance()->StorageManager->GameData;
    auto& store = Engine::PreferenceStore::Shared();
    store.Set("fresh_installed_user", record.Level == 0 && record.EventLevel == 0 ? "1" : "0");
    store.Set("session_puzzle_count", "0");
}
