/*
 * Turns the text of the rank files into checked reward assets and keeps them in a fixed array for
 * lookup by rank. LoadAll walks the ranks, gets each text from the reader and hands it to Parse,
 * which fills the asset and sets Valid only as its last step. A failure is logged and the loop
 * goes on, so one bad file costs only its own rank. ForRank gives an asset that was never loaded
 * when asked for a rank outside the array.
 */
#include "pass/PassRewards.h"

#include <nlohmann/json.hpp>

#include "content/AssetDownloadManager.h"
#include "engine/core/Log.h"
#include "engine/files/Resources.h"

namespace {
// A whole number member, 0 when absent; false when present with another type.
bool ReadInt(const nlohmann::json& object, const char* name, int& out, std::string& problem) {
    out = 0;
    if (!object.contains(name)) return true;
    const auto& value = object[name];
    if (!value.is_number_integer()) {
        problem = std::string("\"") + name + "\" is not a whole number";
        return false;
    }
    const auto number = value.get<long long>();
    // Checked while still a long long, so a big number can't be cut down to a harmless looking
    // int. The limit also keeps the later sum of three chest counts far from overflow.
    if (number < -1000000 || number > 1000000) {
        problem = std::string("\"") + name + "\" is out of range";
        return false;
    }
    out = static_cast<int>(number);
    return true;
}
}  // namespace

std::string PassRewards::PathOf(int rank) { return "Data/BattlePass/" + std::to_string(rank) + "_rank"; }

bool PassRewards::Parse(const std::string& text, const CategoryExists& categoryExists, PassRewardDataSO& asset,
                        std::string& problem) {
    // Starting from a fresh asset drops values of an earlier load and makes Valid false for every
    // early return below. Fields read before a failure do stay filled, so Valid is what callers
    // must go by.
    asset = PassRewardDataSO{};
    // The last argument turns exceptions off: broken text comes back as a discarded value, tested
    // next.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        problem = "not a JSON object";
        return false;
    }
    if (!ReadInt(json, "Rank", asset.Rank, problem)) return false;
    if (json.contains("BadgeIcon")) {
        if (!json["BadgeIcon"].is_string()) {
            problem = "\"BadgeIcon\" is not text";
            return false;
        }
        asset.BadgeIcon = json["BadgeIcon"].get<std::string>();
    }
    // A missing group reads as an empty object, so its members become 0. It is static because the
    // references below are bound to it.
    static const nlohmann::json empty = nlohmann::json::object();
    const auto& free = json.contains("FreeRewardPass") ? json["FreeRewardPass"] : empty;
    const auto& paid = json.contains("PaidRewardPass") ? json["PaidRewardPass"] : empty;
    if (!free.is_object() || !paid.is_object()) {
        problem = "\"FreeRewardPass\" and \"PaidRewardPass\" must be objects";
        return false;
    }
    if (!ReadInt(free, "CategoryIndex", asset.FreeRewardPass.CategoryIndex, problem) ||
        !ReadInt(free, "Gems", asset.FreeRewardPass.Gems, problem) ||
        !ReadInt(free, "Coins", asset.FreeRewardPass.Coins, problem) ||
        !ReadInt(paid, "WoodChest", asset.PaidRewardPass.WoodChest, problem) ||
        !ReadInt(paid, "SilverChest", asset.PaidRewardPass.SilverChest, problem) ||
        !ReadInt(paid, "GoldChest", asset.PaidRewardPass.GoldChest, problem))
        return false;
    const auto& chests = asset.PaidRewardPass;
    // Each count is tested for itself, since 3, -1 and 0 would add up to an allowed 2.
    if (chests.WoodChest < 0 || chests.SilverChest < 0 || chests.GoldChest < 0 ||
        chests.WoodChest + chests.SilverChest + chests.GoldChest > 2) {
        problem = "a rank gives 0 to 2 chests";
        return false;
    }
    const int category = asset.FreeRewardPass.CategoryIndex;
    // Only a positive index is looked up, and an empty callback counts as "does not exist".
    if (category > 0 && !(categoryExists && categoryExists(category))) {
        problem = "category " + std::to_string(category) + " does not exist";
        return false;
    }
    asset.Valid = true;
    return true;
}

void PassRewards::LoadAll() {
    LoadAll([](const std::string& path, std::string& text) { return Engine::Resources::ReadText(path, text); },
            [](int index) {
                // While there is no download manager, a rank that opens a category is refused, so
                // this load has to come after the manager is set up.
                return AssetDownloadManager::Instance && AssetDownloadManager::Instance->CategoryByIndex(index);
            });
}

void PassRewards::LoadAll(const Reader& reader, const CategoryExists& categoryExists) {
    for (int rank = 1; rank <= RankCount; ++rank) {
        PassRewardDataSO& asset = ranks_[rank - 1];
        const std::string path = PathOf(rank);
        std::string text, problem;
        if (!reader(path, text)) {
            // Parse isn't reached on this path, so the old content of the slot is cleared here.
            asset = PassRewardDataSO{};
            Engine::Log::Error("Pass reward file " + path + " is missing; its card offers nothing");
            continue;
        }
        if (!Parse(text, categoryExists, asset, problem))
            Engine::Log::Error("Pass reward file " + path + " is unusable (" + problem + "); its card offers nothing");
    }
}

const PassRewardDataSO& PassRewards::ForRank(int rank) const {
    // Rank 1 is slot 0 and rank 30 is slot 29; anything else gets the spare asset, so the returned
    // reference is good for as long as this object lives.
    if (rank < 1 || rank > RankCount) return none_;
    return ranks_[rank - 1];
}
