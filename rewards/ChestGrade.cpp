#include "rewards/ChestGrade.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "foundation/presets/Presets.h"

int ChestGrade::ForStars(int totalScore) {
    if (totalScore >= GoldFrom) return Gold;
    if (totalScore >= SilverFrom) return Silver;
    return Wood;
}

namespace {
// One entry of an integer array preset; a missing entry is logged and reads 0.
int PresetEntry(const char* name, int grade) {
    const auto records = Presets::IntArray(name);
    if (grade < 0 || grade >= static_cast<int>(records.size()) || !records[grade]) {
        Engine::Log::Error(std::string("The preset ") + name + " has no entry for chest grade " +
                           std::to_string(grade) + "; that chest holds nothing");
        return 0;
    }
    // A negative tuning value would take currency away; a chest never does.
    return std::max(0, records[grade]->Value);
}
}  // namespace

ChestGrade::Contents ChestGrade::OfGrade(int grade) {
    return {PresetEntry("BaseCoinValuesPreset", grade), PresetEntry("BaseGemValuesPreset", grade)};
}

ChestGrade::Contents ChestGrade::Bonus() {
    return {std::max(0, Presets::Int("BonusChestCoin").Value), std::max(0, Presets::Int("BonusChestGem").Value)};
}
