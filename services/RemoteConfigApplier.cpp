/*
 * Drives the applying from one table that pairs each tuning key with a function that parses and
 * writes its value. Apply walks the table in order, stops at the first key that is absent or does
 * not parse, and then handles the dialog list. Keys is built from the same table, so a new row
 * reaches both. Each writer parses all it needs before touching a record, so a refused value
 * changes nothing.
 */
#include "services/RemoteConfigApplier.h"

#include "foundation/log/Debug.h"
#include "foundation/presets/Presets.h"
#include "services/RemoteConfigValue.h"

namespace {
// Kept out of the table because its value names further keys to look up instead of holding a
// tuning value.
constexpr const char* DialogListKey = "custom_dialog_vars";

// One key's value read into its records; false (nothing written) when the
// value does not fit the key's form.
using KeyWriter = std::function<bool(const RemoteConfigValue& value)>;

// A whole number into the integer record `name`.
KeyWriter Whole(const char* name) {
    // Only the pointer is captured, so the name must outlive the writer; the table passes string
    // literals. The record is looked up at each write, not when the table is built.
    return [name](const RemoteConfigValue& value) {
        auto number = value.WholeNumber();
        if (!number) return false;
        Presets::Int(name).Value = *number;
        return true;
    };
}

// Four whole numbers into the records [0] to [3] of the array preset `name`
// (one per chest grade).
KeyWriter FourGrades(const char* name) {
    return [name](const RemoteConfigValue& value) {
        constexpr std::size_t Grades = 4;
        const auto records = Presets::IntArray(name);
        auto numbers = value.WholeNumbers(Grades);
        // Both counts are checked before the first write, so the four grades change together or
        // not at all. "1,2,3" is refused, while "1,2,3,4,5" writes 1 to 4 and ignores the 5.
        if (!numbers || records.size() < Grades) return false;
        for (std::size_t i = 0; i < Grades; ++i) records[i]->Value = (*numbers)[i];
        return true;
    };
}

// The match is exact: "Coin" and " coin" are both refused.
bool IsBingoCostType(const std::string& word) {
    return word == "coin" || word == "gem" || word == "ad" || word == "free";
}

struct KeyRow {
    const char* key;
    KeyWriter write;
};

const std::vector<KeyRow>& Rows() {
    // Row order is the order of applying, so moving a row changes which records are already
    // written when a bad key stops the run.
    static const std::vector<KeyRow> rows = {
        {"play_cost", Whole("PlayPreset")},
        {"re_roll_category", Whole("RerollCategoryPreset")},
        {"timer_puzzle", Whole("PuzzleTimerPreset")},
        {"fifty_fifty_hint", Whole("FiftyFiftyPreset")},
        {"re_roll_hint", Whole("RerollHintPreset")},
        {"solve_it_hint", Whole("SolveItHintPreset")},
        {"locked_cat_play_cost", Whole("LockedCatPlayCostPreset")},
        {"unlocked_cat_play_cost", Whole("UnlockedCatPlayCostPreset")},
        {"bonus_chest_slider", Whole("BonusChestSlider")},
        {"base_gem_value", FourGrades("BaseGemValuesPreset")},
        {"base_coin_value", FourGrades("BaseCoinValuesPreset")},
        {"bonus_chest_value",
         [](const RemoteConfigValue& value) {
             // Coins come first: "50,3" sets 50 coins and 3 gems.
             auto numbers = value.WholeNumbers(2);
             if (!numbers) return false;
             Presets::Int("BonusChestCoin").Value = (*numbers)[0];
             Presets::Int("BonusChestGem").Value = (*numbers)[1];
             return true;
         }},
        {"freebie_gems", Whole("FreebieGems")},
        {"freebie_coins", Whole("FreebieCoins")},
        {"freebie_noads", Whole("FreebieNoads")},
        {"daily_bonus_chest_feature", Whole("DailyBonusChestFeature")},
        {"bingo_day_timer", Whole("BingoDayTimer")},
        {"reset_cat_cost", Whole("ResetCatCost")},
        {"reroll_bingo_cost",
         [](const RemoteConfigValue& value) {
             const auto pieces = value.Pieces();
             // The size test guards the read of pieces[1]. "gem,5" sets the type gem and the cost
             // 5, while "gem" or "gem,x" leaves both records as they were.
             if (pieces.size() < 2 || !IsBingoCostType(pieces[0])) return false;
             auto cost = RemoteConfigValue(pieces[1]).WholeNumber();
             if (!cost) return false;
             Presets::Str("RerollBingoCostType").Value = pieces[0];
             Presets::Int("RerollBingoCost").Value = *cost;
             return true;
         }},
        {"quiz_options_delay",
         [](const RemoteConfigValue& value) {
             auto delay = value.DecimalNumber();
             if (!delay) return false;
             Presets::Float("QuizOptionsDelay").Value = *delay;
             return true;
         }},
        {"FalconAdsActive",
         [](const RemoteConfigValue& value) {
             // Empty text reads as false, so it switches the record off and does not stop the
             // applying.
             auto on = value.Boolean();
             if (!on) return false;
             Presets::Bool("FalconAdsActive").Value = *on;
             return true;
         }},
    };
    return rows;
}

}  // namespace

const std::vector<std::string>& RemoteConfigApplier::Keys() {
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> all;
        for (const auto& row : Rows()) all.push_back(row.key);
        all.push_back(DialogListKey);
        return all;
    }();
    return keys;
}

RemoteConfigApplier::Result RemoteConfigApplier::Apply(const Lookup& lookup,
                                                       const std::function<void(const std::string& json)>& addDialog) {
    Result result;
    const auto stop = [&result](const std::string& key, const std::string& why) {
        result.stoppedAt = key;
        Debug::LogError("Remote configuration stopped at the key \"" + key + "\": " + why +
                        "; it and the keys after it keep their values");
        return result;
    };
    for (const auto& row : Rows()) {
        auto text = lookup(row.key);
        // Only an absent value stops here; an empty one goes on to the writer, which decides
        // whether it fits.
        if (!text) return stop(row.key, "it is not published");
        if (!row.write(RemoteConfigValue(*text))) return stop(row.key, "its value does not have the key's form");
        ++result.appliedKeys;
    }
    auto list = lookup(DialogListKey);
    if (!list) return stop(DialogListKey, "it is not published");
    // Counted before the dialogs are looked up, so a missing dialog does not lower the count.
    ++result.appliedKeys;
    // Pieces returns one empty piece for empty text, so without this test an empty list would look
    // up a dialog under an empty key.
    if (!list->empty()) {
        // Names are used untrimmed: "a, b" looks up "a" and then " b".
        for (const std::string& key : RemoteConfigValue(*list).Pieces()) {
            auto dialog = lookup(key);
            if (!dialog) {
                Debug::LogError("ERROR Remote custom dialog no value is published under the key \"" + key + "\"");
                // Dialogs before this one have already been handed over and are not taken back;
                // complete stays false.
                return result;
            }
            if (addDialog) addDialog(*dialog);
        }
    }
    result.complete = true;
    return result;
}
