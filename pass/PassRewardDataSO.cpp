/*
 * Turns a rank's raw numbers into the one free reward that counts and a short list of chest
 * grades.
 */
#include "pass/PassRewardDataSO.h"

PassRewardDataSO::FreeKind PassRewardDataSO::Kind() const {
    const auto& free = FreeRewardPass;
    if (free.CategoryIndex > 0) return FreeKind::Category;
    if (free.CategoryIndex < 0) return FreeKind::None;
    if (free.Gems > 0) return FreeKind::Gems;
    if (free.Coins > 0) return FreeKind::Coins;
    // Exact zeros are needed: Gems -5 with Coins 0 ends as None.
    if (free.Gems == 0 && free.Coins == 0) return FreeKind::HardMode;
    return FreeKind::None;
}

std::vector<int> PassRewardDataSO::ChestGrades() const {
    std::vector<int> grades;
    const int counts[] = {PaidRewardPass.WoodChest, PaidRewardPass.SilverChest, PaidRewardPass.GoldChest};
    // Counts {1, 0, 1} give {0, 2}; the list stops growing at two.
    for (int grade = 0; grade < 3; ++grade)
        for (int i = 0; i < counts[grade] && grades.size() < 2; ++i) grades.push_back(grade);
    return grades;
}
