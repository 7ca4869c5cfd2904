/*
 * Reads and spends the balances held in the player record. Pay lowers the balance in memory, saves
 * the whole record and undoes the change when saving fails. Callers should hand over a purchase
 * only on Paid, as the other results leave the balance as it was.
 */
#include "economy/Wallet.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "foundation/save/StorageManager.h"
#include "shell/GameManager.h"

namespace {
StorageManager* Storage() {
    auto* game = GameManager::Instance();
    return game ? game->StorageManager : nullptr;
}

// Saves the record, answering false for a save that failed in any way.
bool SaveRecord(StorageManager& storage) {
    try {
        return storage.SaveData();
    } catch (const std::exception& error) {
        Engine::Log::Error(std::string("Saving the player record failed: ") + error.what());
        return false;
    }
}

// Returns a reference, so Pay changes the record itself and not a copy.
std::int32_t& BalanceField(GameData& record, Currency currency) {
    return currency == Currency::Coin ? record.Coin : record.Gem;
}
}  // namespace

int Wallet::Balance(Currency currency) {
    auto* storage = Storage();
    return storage ? BalanceField(storage->GameData, currency) : 0;
}

Wallet::PayResult Wallet::Pay(Currency currency, int price) {
    auto* storage = Storage();
    if (!storage) {
        Engine::Log::Error("A purchase was asked for before the player record exists; nothing is bought");
        return PayResult::NoRecord;
    }
    auto& balance = BalanceField(storage->GameData, currency);
    // An exact match is enough: a balance of 100 pays a price of 100 and leaves 0.
    if (balance < price) return PayResult::Short;
    balance -= price;
    if (!SaveRecord(*storage)) {
        // Puts memory back to the amount before the payment: 200 less 150 leaves 50, and a failed
        // save makes it 200 again.
        balance += price;
        Engine::Log::Error("The player record could not be saved after a payment of " + std::to_string(price) +
                           "; the payment is undone and nothing is bought");
        return PayResult::NotSaved;
    }
    return PayResult::Paid;
}
