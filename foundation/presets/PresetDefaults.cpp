/*
 * Supplies one constant set of tuning values, built on the first call and returned by reference
 * afterwards. PresetFile copies the set and lays the file's entries over the copy, so these values
 * stay unchanged during a run.
 */
#include "foundation/presets/PresetDefaults.h"

const PresetValues& PresetDefaults::Values() {
    // The groups must keep the member order of PresetValues, as designated initializers require.
    // An array's length here also binds the preset file: BaseGemValuesPreset has four entries, so
    // a file array of any other length is refused.
    static const PresetValues values{
        .Ints =
            {
                {"PlayPreset", 0},
                {"RerollCategoryPreset", 10},
                {"PuzzleTimerPreset", 20},
                {"FiftyFiftyPreset", 10},
                {"RerollHintPreset", 15},
                {"SolveItHintPreset", 25},
                {"LockedCatPlayCostPreset", 30},
                {"UnlockedCatPlayCostPreset", 5},
                {"AutoRacingCostPreset", 5},
                {"BonusChestSlider", 1},
                {"BonusChestCoin", 50},
                {"BonusChestGem", 5},
                {"FreebieGems", 10},
                {"FreebieCoins", 100},
                {"FreebieNoads", 1},
                {"DailyBonusChestFeature", 0},
                {"BingoDayTimer", 1},
                {"ResetCatCost", 20},
                {"RerollBingoCost", 30},
            },
        .IntArrays =
            {
                {"BaseGemValuesPreset", {2, 5, 10, 20}},
                {"BaseCoinValuesPreset", {20, 50, 100, 200}},
            },
        .Bools = {{"FalconAdsActive", false}},
        .Floats = {{"QuizOptionsDelay", 1.0f}},
        .Strs = {{"RerollBingoCostType", "gem"}},
    };
    return values;
}
