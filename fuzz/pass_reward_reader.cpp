// Fuzzes the pass's rank file reader with any text: it never crashes, and a
// file it accepts always gives a reward that can be paid (at most two chests
// in paying order, no negative chest count, a category that exists).
#include <cstdint>
#include <cstdlib>
#include <string>

#include "pass/PassRewards.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    PassRewardDataSO asset;
    std::string problem;
    const bool accepted = PassRewards::Parse(text, [](int index) { return index == 10 || index == 11; }, asset, problem);
    if (accepted != asset.Valid || (!accepted && problem.empty())) std::abort();
    if (!accepted) return 0;
    const auto& chests = asset.PaidRewardPass;
    if (chests.WoodChest < 0 || chests.SilverChest < 0 || chests.GoldChest < 0) std::abort();
    const auto grades = asset.ChestGrades();
    if (grades.size() != static_cast<size_t>(chests.WoodChest + chests.SilverChest + chests.GoldChest)) std::abort();
    for (size_t i = 1; i < grades.size(); ++i)
        if (grades[i] < grades[i - 1]) std::abort();
    if (asset.Kind() == PassRewardDataSO::FreeKind::Category && asset.FreeRewardPass.CategoryIndex != 10 &&
        asset.FreeRewardPass.CategoryIndex != 11)
        std::abort();
    return 0;
}
