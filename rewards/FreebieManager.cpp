/*
 * Draws a freebie, pays it into the player record and settles a payment that was cut short. The
 * option and its expiry live in the preference store, the balances in the record the storage
 * manager saves. Load settles a leftover note before it looks at the expiry, because a new draw
 * overwrites the option the note is about. Collect goes through note, balance, save, option and
 * note removal in that order, and SettlePendingCollection relies on it.
 */
#include "rewards/FreebieManager.h"

#include <chrono>
#include <string>

#include <nlohmann/json.hpp>

#include "economy/TopBarPanel.h"
#include "engine/core/IsoTime.h"
#include "engine/core/Log.h"
#include "engine/time/Clock.h"
#include "engine/time/Random.h"
#include "foundation/prefs/NativeData.h"
#include "foundation/prefs/PrefConversionError.h"
#include "foundation/presets/Presets.h"
#include "foundation/save/StorageManager.h"
#include "shell/GameManager.h"

namespace {
// The record's balance of the currency an option pays (none for the others).
int* PaidBalance(FreebieOptions option) {
    auto* game = GameManager::Instance();
    if (!game || !game->StorageManager) return nullptr;
    auto& record = game->StorageManager->GameData;
    if (option == FreebieOptions::FREE_COINS) return &record.Coin;
    if (option == FreebieOptions::FREE_GEMS) return &record.Gem;
    return nullptr;
}

int PaidAmount(FreebieOptions option) {
    if (option == FreebieOptions::FREE_COINS) return Presets::Int("FreebieCoins").Value;
    if (option == FreebieOptions::FREE_GEMS) return Presets::Int("FreebieGems").Value;
    return 0;
}

bool SaveRecord() {
    auto* game = GameManager::Instance();
    try {
        return game && game->StorageManager && game->StorageManager->SaveData();
    } catch (const std::exception& error) {
        Engine::Log::Error(std::string("Saving the player record failed: ") + error.what());
        return false;
    }
}
}  // namespace

void FreebieManager::Load() {
    SettlePendingCollection();
    auto& prefs = NativeData::Instance();
    const auto now = Engine::Clock::Instance().UtcNow();
    std::string stamp = prefs.GetKey<std::string>(PrefKeys::FREEBIE_TIMESTAMP, std::string());
    // An expiry still ahead keeps the stored option, even when collecting has already set it to 0,
    // so nothing new is drawn before that moment. A past expiry replaces a freebie that was not
    // collected.
    if (!stamp.empty()) {
        const auto due = Engine::IsoTime::Parse(stamp);
        if (!due) Engine::Log::Error("The stored freebie time '" + stamp + "' is unreadable; a new freebie is drawn");
        if (!due || *due < now) stamp.clear();
    }
    if (stamp.empty()) {
        auto& random = Engine::Random::Instance();
        const int r = random.Range(0, 100);
        FreebieOptions option;
        // A draw of 39 gives gems, 40 and 79 give coins, and 80 goes on to the preset: the ad
        // pause when it is 1, otherwise a second draw between the two currencies.
        if (r < 40) option = FreebieOptions::FREE_GEMS;
        else if (r < 80) option = FreebieOptions::FREE_COINS;
        else if (Presets::Int("FreebieNoads").Value == 1) option = FreebieOptions::STOP_AD_TIME;
        else option = random.Range(0, 20) >= 10 ? FreebieOptions::FREE_COINS : FreebieOptions::FREE_GEMS;
        prefs.SetKey<int>(PrefKeys::FREEBIE_OPTION, static_cast<int>(option));
        prefs.SetKey<std::string>(PrefKeys::FREEBIE_TIMESTAMP, Engine::IsoTime::Format(now + std::chrono::hours(24)));
    }
    if (auto* topBar = GameManager::Instance()->TopBarPanel) topBar->UpdateCircleNote();
}

FreebieOptions FreebieManager::OfferedOption() {
    try {
        // The range is checked before the cast, because the cast would accept a stored 7 and hand
        // callers an option that has no name.
        const int value = NativeData::Instance().GetKey<int>(PrefKeys::FREEBIE_OPTION, 0);
        if (value >= 0 && value <= static_cast<int>(FreebieOptions::FREE_COINS)) return static_cast<FreebieOptions>(value);
        Engine::Log::Error("The stored freebie option " + std::to_string(value) + " is unknown; none is offered");
    } catch (const PrefConversionError& error) {
        Engine::Log::Error(std::string("The stored freebie option is unreadable (") + error.what() + "); none is offered");
    }
    return FreebieOptions::NONE;
}

FreebieOptions FreebieManager::Collect() {
    auto& prefs = NativeData::Instance();
    const FreebieOptions option = OfferedOption();
    if (option == FreebieOptions::NONE) return option;
    if (option == FreebieOptions::STOP_AD_TIME) {
        const auto until = Engine::Clock::Instance().UtcNow() + std::chrono::minutes(AdPauseMinutes);
        prefs.SetKey<std::string>(PrefKeys::PAUSE_AD_TIMESTAMP, Engine::IsoTime::Format(until));
        prefs.SetKey<int>(PrefKeys::FREEBIE_OPTION, 0);
        SaveRecord();
        return option;
    }
    int* balance = PaidBalance(option);
    if (!balance) {
        Engine::Log::Error("The freebie cannot be paid before the player record exists");
        return FreebieOptions::NONE;
    }
    // With a balance of 500 and an amount of 50 the note says 550. It is stored before the balance
    // changes, so a kill after the save leaves something to compare with.
    const int amount = PaidAmount(option);
    // The note names the balance the save file holds once the payment is in.
    prefs.SetKey<std::string>(PendingCollectionKey,
                              nlohmann::json{{"option", static_cast<int>(option)}, {"balance", *balance + amount}}.dump());
    *balance += amount;
    // PaidBalance points into the live record, so a failed save has to take the amount off again
    // there as well as drop the note.
    if (!SaveRecord()) {
        *balance -= amount;
        prefs.DeleteKey(PendingCollectionKey);
        Engine::Log::Error("The player record could not be saved; the freebie stays on offer");
        return FreebieOptions::NONE;
    }
    // The option is cleared before the note goes; the other way round, a kill between the two
    // would leave a paid freebie on offer with no trace of the payment.
    prefs.SetKey<int>(PrefKeys::FREEBIE_OPTION, 0);
    prefs.DeleteKey(PendingCollectionKey);
    return option;
}

void FreebieManager::SettlePendingCollection() {
    auto& prefs = NativeData::Instance();
    if (!prefs.HasKey(PendingCollectionKey)) return;
    const std::string text = prefs.GetKey<std::string>(PendingCollectionKey, std::string());
    prefs.DeleteKey(PendingCollectionKey);
    // With false as the last argument broken text gives a discarded value instead of an exception,
    // and is_object() then answers false.
    const nlohmann::json note = nlohmann::json::parse(text, nullptr, false);
    if (!note.is_object() || !note.contains("option") || !note.contains("balance") || !note["option"].is_number_integer() ||
        !note["balance"].is_number_integer()) {
        Engine::Log::Error("The note of an interrupted freebie collection is unreadable; the freebie stays as stored");
        return;
    }
    const auto option = static_cast<FreebieOptions>(note["option"].get<int>());
    const int* balance = PaidBalance(option);
    // In the example, a loaded balance of 550 shows that the save went through and 500 that it did
    // not. The record must be loaded by now, and its balance must not have changed since.
    if (balance && *balance == note["balance"].get<int>()) {
        prefs.SetKey<int>(PrefKeys::FREEBIE_OPTION, 0);
        Engine::Log::Info("An interrupted freebie collection was saved; it counts as collected");
    } else {
        Engine::Log::Info("An interrupted freebie collection was not saved; the freebie stays on offer");
    }
}
