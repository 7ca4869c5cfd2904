#pragma once
#include <string>
#include <vector>

// The free reward of one pass rank: a category to open (its Index), gems or
// coins; all three 0 means the hard game mode.
struct FreeRewardPass {
    int CategoryIndex = 0;
    int Gems = 0;
    int Coins = 0;
};

// The chests of one pass rank (at most two in all), paid wood, silver, gold.
struct PaidRewardPass {
    int WoodChest = 0;
    int SilverChest = 0;
    int GoldChest = 0;
};

// One rank's pass reward, read from "Data/BattlePass/{rank}_rank". A file
// that is missing or wrong leaves the asset not `Valid`: its card offers
// nothing and the rank is never counted as claimable.
struct PassRewardDataSO {
    // What the free reward is, in one precedence used by the card and by the
    // payment alike, so a card never shows one thing and pays another.
    enum class FreeKind { None, Category, Gems, Coins, HardMode };

    int Rank = 0;
    std::string BadgeIcon;
    ::FreeRewardPass FreeRewardPass;
    ::PaidRewardPass PaidRewardPass;
    bool Valid = false;

    FreeKind Kind() const;
    // The chest grades in paying order (0 wood, 1 silver, 2 gold).
    std::vector<int> ChestGrades() const;
};
