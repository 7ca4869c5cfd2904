/*
 * Pays a rank's reward into the player record and keeps the record and the rank's state in step if
 * the game stops part way. Pay works out a Payout, notes in the journal how the record will look,
 * changes and saves the record, marks the rank 2 and deletes the note, in that order. Settle needs
 * the save file loaded and the record not yet changed by anything else, because it compares the
 * note with the record exactly.
 */
#include "pass/PassClaim.h"

#include <nlohmann/json.hpp>

#include "content/AssetDownloadManager.h"
#include "content/CategoryManager.h"
#include "engine/core/Log.h"
#include "foundation/prefs/NativeData.h"
#include "foundation/save/StorageManager.h"
#include "pass/PassRewardDataSO.h"
#include "rewards/ChestGrade.h"
#include "shell/GameManager.h"

namespace {
std::string StateKey(int rank) {
    return NativeData::Instance().StoredKey(PrefKeys::PASS_REWARD, std::to_string(rank));
}

// The parts of the record a payment changes, as the journal keeps them.
nlohmann::json Fingerprint(const GameData& record) {
    return {{"Coin", record.Coin},
            {"Gem", record.Gem},
            {"HardMode", record.HardMode},
            {"CategoryIndexes", record.CategoryIndexes.value_or(std::string())}};
}
}  // namespace

int PassClaim::Payout::TotalCoins() const {
    int total = Coins;
    for (int coins : ChestCoins) total += coins;
    return total;
}

int PassClaim::Payout::TotalGems() const {
    int total = Gems;
    for (int gems : ChestGems) total += gems;
    return total;
}

// A value that cannot be read counts as 0, which Pay refuses, so a damaged state pays nothing.
int PassClaim::StateOf(int rank) {
    try {
        return NativeData::Instance().GetKey<int>(StateKey(rank), 0);
    } catch (const std::exception&) {
        Engine::Log::Error("The pass reward state of rank " + std::to_string(rank) + " is unreadable; read as 0");
        return 0;
    }
}

void PassClaim::SetState(int rank, int state) { NativeData::Instance().SetKey<int>(StateKey(rank), state); }

PassClaim::Payout PassClaim::PayoutOf(const PassRewardDataSO& asset) {
    Payout payout;
    payout.Rank = asset.Rank;
    switch (asset.Kind()) {
        case PassRewardDataSO::FreeKind::Category: payout.CategoryIndex = asset.FreeRewardPass.CategoryIndex; break;
        case PassRewardDataSO::FreeKind::Gems: payout.Gems = asset.FreeRewardPass.Gems; break;
        case PassRewardDataSO::FreeKind::Coins: payout.Coins = asset.FreeRewardPass.Coins; break;
        case PassRewardDataSO::FreeKind::HardMode: payout.HardMode = true; break;
        case PassRewardDataSO::FreeKind::None: break;
    }
    // The three chest lists grow together: entry i of each describes the same chest.
    for (int grade : asset.ChestGrades()) {
        const ChestGrade::Contents contents = ChestGrade::OfGrade(grade);
        payout.ChestGrades.push_back(grade);
        payout.ChestCoins.push_back(contents.coins);
        payout.ChestGems.push_back(contents.gems);
    }
    return payout;
}

std::optional<PassClaim::Payout> PassClaim::Pay(const PassRewardDataSO& asset) {
    const int rank = asset.Rank;
    if (!asset.Valid || StateOf(rank) != 1) {
        Engine::Log::Warning("Pass rank " + std::to_string(rank) + " is not claimable; nothing is paid");
        return std::nullopt;
    }
    GameManager& game = *GameManager::Instance();
    StorageManager& storage = *game.StorageManager;
    const Payout payout = PayoutOf(asset);
    const CategoryData* category = payout.CategoryIndex > 0 && AssetDownloadManager::Instance
                                       ? AssetDownloadManager::Instance->CategoryByIndex(payout.CategoryIndex)
                                       : nullptr;
    // The category is looked up before anything is written, so this refusal changes neither the
    // record nor the preferences.
    if (payout.CategoryIndex > 0 && !category) {
        Engine::Log::Error("Pass rank " + std::to_string(rank) + " names a category that does not exist; nothing is paid");
        return std::nullopt;
    }

    const GameData before = storage.GameData;
    // The result is worked out on a copy first: with 100 coins, 50 free and chests of 20 and 30,
    // the note holds Coin 200 while the live record still has 100.
    GameData after = before;
    after.Coin += payout.TotalCoins();
    after.Gem += payout.TotalGems();
    if (payout.HardMode) after.HardMode = 1;
    if (category) after.AddAvailableCategoryIndexes(category->Index);
    auto& prefs = NativeData::Instance();
    prefs.SetKey<std::string>(JournalKey, nlohmann::json{{"rank", rank}, {"after", Fingerprint(after)}}.dump());

    // Both branches have to leave CategoryIndexes equal to that of `after`, or Settle would take a
    // paid claim for an unpaid one.
    if (category && game.CategoryManager) {
        game.CategoryManager->UnlockCategory(*category);
        game.CategoryManager->UpdateCategoryPile();
        prefs.SetKey<std::string>(PrefKeys::PASS_CATEGORY_UNLOCKED, category->Name);
    } else if (category) {
        storage.GameData.AddAvailableCategoryIndexes(category->Index);
    }
    GameData& record = storage.GameData;
    record.Coin += payout.TotalCoins();
    record.Gem += payout.TotalGems();
    if (payout.HardMode) record.HardMode = 1;
    if (!storage.SaveData()) {
        Engine::Log::Error("The reward of pass rank " + std::to_string(rank) +
                           " could not be saved; it is taken back and stays claimable");
        // The amounts are already in the live record; left there, a later save would write them
        // although the rank stays claimable.
        record = before;
        storage.SaveData();
        prefs.DeleteKey(JournalKey);
        return std::nullopt;
    }
    // The mark is set before the note goes: after a stop between the two, Settle just sets 2
    // again, whereas the other order could leave a paid rank at 1.
    SetState(rank, 2);
    prefs.DeleteKey(JournalKey);
    return payout;
}

void PassClaim::Settle() {
    auto& prefs = NativeData::Instance();
    if (!prefs.HasKey(JournalKey)) return;
    // With false as the last argument, a malformed note gives a discarded value instead of an
    // exception.
    const nlohmann::json note = nlohmann::json::parse(prefs.GetKey<std::string>(JournalKey, std::string()), nullptr, false);
    prefs.DeleteKey(JournalKey);
    if (note.is_discarded() || !note.is_object() || !note.contains("rank") || !note["rank"].is_number_integer() ||
        !note.contains("after")) {
        Engine::Log::Error("The pass claim note is unreadable; it is dropped");
        return;
    }
    const int rank = note["rank"].get<int>();
    // If the note says Coin 200 and the record has 200, with the other three fields equal too, the
    // rank becomes 2; if the record still has 100, it becomes 1.
    const bool paid = note["after"] == Fingerprint(GameManager::Instance()->StorageManager->GameData);
    SetState(rank, paid ? 2 : 1);
    Engine::Log::Info("A pass claim of rank " + std::to_string(rank) + " was interrupted; the save file shows it " +
                      (paid ? "paid: marked claimed" : "unpaid: claimable again"));
}
