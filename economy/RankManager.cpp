/*
 * Derives the rank, the next rank and the progress percentage from the level in the player record
 * by scanning the ascending threshold table, so no rank is cached here. What is stored is the
 * badge index, which Save writes to the record, and a state per reward, which CheckAvailablity
 * writes to the preferences. The game manager and its storage manager must exist before any of
 * this is called.
 */
#include "economy/RankManager.h"

#include <string>

#include "foundation/log/Debug.h"
#include "foundation/prefs/NativeData.h"
#include "foundation/save/StorageManager.h"
#include "shell/GameManager.h"

namespace {
const GameData& Record() { return GameManager::Instance()->StorageManager->GameData; }

std::string RewardKey(int rank) { return NativeData::Instance().StoredKey(PrefKeys::PASS_REWARD, std::to_string(rank)); }

// The stored state of a rank; text that is not a number reads as 0.
int RewardState(const std::string& key) {
    try {
        return NativeData::Instance().GetKey<int>(key, 0);
    } catch (const std::exception&) {
        return 0;
    }
}
}  // namespace

bool RankManager::IsUpdated(int& oldIndex, int& newIndex) const {
    const int level = Record().Level;
    newIndex = 0;
    // The last threshold not above the level wins: level 10 passes 0, 1, 4 and 8 and gives rank 3.
    for (int rank = 0; rank < static_cast<int>(levelProgressArr.size()); ++rank)
        if (levelProgressArr[rank] <= level) newIndex = rank;
    oldIndex = Record().BadgeIndex;
    Debug::Log("Level:" + std::to_string(level) + "/New index:" + std::to_string(newIndex) +
               "/ Old Index:" + std::to_string(oldIndex));
    return oldIndex < newIndex;
}

void RankManager::Save(int newIndex) {
    auto* storage = GameManager::Instance()->StorageManager;
    storage->GameData.BadgeIndex = newIndex;
    storage->SaveData();
}

bool RankManager::CheckAvailablity() {
    const int level = Record().Level;
    bool marked = false;
    auto& prefs = NativeData::Instance();
    for (int n = 1; n < 31 && level != 0 && level >= levelProgressArr[n]; ++n) {
        if (IsRewardUsable && !IsRewardUsable(n)) continue;
        const std::string key = RewardKey(n);
        // State 2 must stay untouched, or a claimed reward would become claimable again. A rank
        // already at 1 still sets the result, so repeated calls keep returning true while a reward
        // waits.
        if (RewardState(key) != 2) {
            prefs.SetKey<int>(key, 1);
            marked = true;
        }
    }
    return marked;
}

int RankManager::GetIndex() const {
    const int level = Record().Level;
    for (int rank = 0; rank < static_cast<int>(levelProgressArr.size()); ++rank)
        if (levelProgressArr[rank] > level) return rank;
    return 31;
}

float RankManager::GetProgressRatio(int& index) const {
    const int level = Record().Level;
    int rank = 0;
    for (; rank < static_cast<int>(levelProgressArr.size()) && level >= levelProgressArr[rank]; ++rank) {
        if (level == levelProgressArr[rank]) {
            index = rank;
            return 0;
        }
    }
    const int reached = rank - 1;
    index = reached;
    if (rank >= static_cast<int>(levelProgressArr.size())) return 0;
    const int p = levelProgressArr[reached], q = levelProgressArr[rank];
    Debug::Log(std::to_string(p) + "/" + std::to_string(q) + "/" + std::to_string(reached + 1));
    // Integer division drops the fraction: level 19 lies between 18 and 25, so 100 / 7 gives 14.
    return static_cast<float>((level - p) * 100 / (q - p));
}
