/*
 * Changes the balance in memory first and writes it to storage second. A false result therefore
 * has two meanings: nothing was paid because there is no record, or the amount is held in memory
 * but was not written. The animated variant passes that result through unchanged, whatever becomes
 * of the icons.
 */
#include "offers/RewardGrant.h"

#include <exception>
#include <string>

#include "economy/EarnItem.h"
#include "economy/EarnItemManager.h"
#include "economy/IconValue.h"
#include "economy/TopBarPanel.h"
#include "economy/WorldSpace.h"
#include "engine/core/Log.h"
#include "foundation/save/StorageManager.h"
#include "shell/GameManager.h"

bool RewardGrant::Credit(Currency currency, int amount) {
    auto* game = GameManager::Instance();
    if (!game || !game->StorageManager) {
        Engine::Log::Error("A reward was granted before the player record exists; it cannot be paid");
        return false;
    }
    auto& record = game->StorageManager->GameData;
    (currency == Currency::Coin ? record.Coin : record.Gem) += amount;
    try {
        if (game->StorageManager->SaveData()) return true;
    } catch (const std::exception& error) {
        Engine::Log::Error(std::string("Saving the player record failed: ") + error.what());
    }
    // The record in memory keeps the reward; the next save writes it.
    Engine::Log::Error("The player record could not be saved after a reward of " + std::to_string(amount));
    return false;
}

bool RewardGrant::CreditAndFly(Currency currency, int amount) {
    const bool saved = Credit(currency, amount);
    auto* game = GameManager::Instance();
    if (!game) return saved;
    TopBarPanel* topBar = game->TopBarPanel;
    EarnItemManager* items = game->EarnItemManager;
    // Holds copies, not references, because the icons call it after this function has returned.
    auto countUp = [topBar, currency] {
        if (!topBar) return;
        if (currency == Currency::Coin) topBar->UpdateCoin();
        else topBar->UpdateGem();
    };
    // With nothing to fly or nowhere to fly to, the counter is refreshed at once; without a top
    // bar, countUp does nothing.
    if (!items || !topBar) {
        countUp();
        return saved;
    }
    IconValue* field = currency == Currency::Coin ? topBar->CoinUI : topBar->GemUI;
    items->SetUp(0.5f, 1, 0.5f, 1);
    items->Show(currency == Currency::Coin ? EarnItem::CoinKind : EarnItem::GemKind, {0, 0},
                WorldSpace::PositionOf(*field), amount, nullptr, countUp);
    return saved;
}
