/*
 * Runs RemoteConfigApplier::Apply on documents held in memory and checks which Presets records
 * change, which dialogs are handed over and at which key the applying stops. Published() gives a
 * complete document, and most tests change a key or two of it. The fixture's Apply supplies the
 * lookup and collects the dialogs, so neither a service nor a manager takes part. Keys are applied
 * in a fixed order and the first unfit value ends the run, so the records on either side of a bad
 * key show how far it got.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "foundation/presets/Presets.h"
#include "offers/CustomDialogManager.h"
#include "services/DesktopRemoteConfig.h"
#include "services/RemoteConfigApplier.h"

namespace {

// A document with every key published, each with a value unlike the built-in one.
std::map<std::string, std::string> Published() {
    // The forms differ by key: mostly whole numbers, but four numbers for the base values, two for
    // bonus_chest_value, a word and a number for reroll_bingo_cost, a fraction for
    // quiz_options_delay and a truth word for FalconAdsActive. The map sorts its keys, so the
    // order of applying comes from RemoteConfigApplier::Keys() and not from this list.
    return {
        {"play_cost", "3"},
        {"re_roll_category", "17"},
        {"timer_puzzle", "33"},
        {"fifty_fifty_hint", "11"},
        {"re_roll_hint", "12"},
        {"solve_it_hint", "13"},
        {"locked_cat_play_cost", "41"},
        {"unlocked_cat_play_cost", "7"},
        {"bonus_chest_slider", "0"},
        {"base_gem_value", "3,6,9,12"},
        {"base_coin_value", "30,60,90,120"},
        {"bonus_chest_value", "70,8"},
        {"freebie_gems", "15"},
        {"freebie_coins", "150"},
        {"freebie_noads", "0"},
        {"daily_bonus_chest_feature", "1"},
        {"bingo_day_timer", "3"},
        {"reset_cat_cost", "0"},
        {"reroll_bingo_cost", "coin,45"},
        {"quiz_options_delay", "0.5"},
        {"FalconAdsActive", "true"},
        {"custom_dialog_vars", ""},
    };
}

// Copies the numbers out of the records, so a vector taken before Apply still holds the old values
// afterwards.
std::vector<int> Values(const std::string& arrayName) {
    std::vector<int> values;
    for (auto* record : Presets::IntArray(arrayName)) values.push_back(record->Value);
    return values;
}

// The records are shared by the whole process, so they are reset on both sides of each test: no
// test sees another's values, and none are left for later suites.
class RemoteConfigApplierTest : public ::testing::Test {
protected:
    void SetUp() override { Presets::Reset(); }
    void TearDown() override { Presets::Reset(); }

    // Clears the collected dialogs first, so the list holds those of the latest call only. The
    // same lookup serves the fixed keys and the names in the dialog list. A key absent from the
    // document gives nullopt, which is distinct from a key published with an empty value.
    RemoteConfigApplier::Result Apply(const std::map<std::string, std::string>& document) {
        dialogs.clear();
        return RemoteConfigApplier::Apply(
            [&document](const std::string& key) -> std::optional<std::string> {
                auto it = document.find(key);
                if (it == document.end()) return std::nullopt;
                return it->second;
            },
            [this](const std::string& json) { dialogs.push_back(json); });
    }

    // The JSON texts in the order Apply handed them over, kept unparsed.
    std::vector<std::string> dialogs;
};

}  // namespace

TEST_F(RemoteConfigApplierTest, EveryKeyReachesItsRecord) {
    const auto result = Apply(Published());
    ASSERT_TRUE(result.complete);
    EXPECT_EQ(result.appliedKeys, 22);
    EXPECT_EQ(RemoteConfigApplier::Keys().size(), 22u);
    // Some keys fill two records: bonus_chest_value "70,8" gives BonusChestCoin 70 and
    // BonusChestGem 8, and reroll_bingo_cost "coin,45" gives the number here and the word in
    // RerollBingoCostType below.
    const std::map<std::string, int> ints = {
        {"PlayPreset", 3},        {"RerollCategoryPreset", 17},     {"PuzzleTimerPreset", 33},
        {"FiftyFiftyPreset", 11}, {"RerollHintPreset", 12},         {"SolveItHintPreset", 13},
        {"LockedCatPlayCostPreset", 41}, {"UnlockedCatPlayCostPreset", 7}, {"BonusChestSlider", 0},
        {"BonusChestCoin", 70},   {"BonusChestGem", 8},             {"FreebieGems", 15},
        {"FreebieCoins", 150},    {"FreebieNoads", 0},              {"DailyBonusChestFeature", 1},
        {"BingoDayTimer", 3},     {"ResetCatCost", 0},              {"RerollBingoCost", 45},
    };
    for (const auto& [name, value] : ints) EXPECT_EQ(Presets::Int(name).Value, value) << name;
    EXPECT_EQ(Values("BaseGemValuesPreset"), (std::vector<int>{3, 6, 9, 12}));
    EXPECT_EQ(Values("BaseCoinValuesPreset"), (std::vector<int>{30, 60, 90, 120}));
    EXPECT_EQ(Presets::Str("RerollBingoCostType").Value, "coin");
    EXPECT_FLOAT_EQ(Presets::Float("QuizOptionsDelay").Value, 0.5f);
    EXPECT_TRUE(Presets::Bool("FalconAdsActive").Value);
    EXPECT_TRUE(dialogs.empty());
}

// Five numbers fill the four grades and the fifth is ignored; three numbers
// stop the applying there, so the coin values, every later key and the
// dialogs keep what they had.
TEST_F(RemoteConfigApplierTest, BaseGemValueTakesFourNumbersAndStopsShortOfThem) {
    auto five = Published();
    five["base_gem_value"] = "4,8,12,16,99";
    // One dialog is published so that the two halves can be told apart: it arrives when the
    // applying completes and is missing when it stops early.
    five["custom_dialog_vars"] = "a";
    five["a"] = "{}";
    ASSERT_TRUE(Apply(five).complete);
    EXPECT_EQ(Values("BaseGemValuesPreset"), (std::vector<int>{4, 8, 12, 16}));
    EXPECT_EQ(dialogs.size(), 1u);

    // Without this reset the records would still hold 4,8,12,16 from the first half, and a partial
    // write of 4,8,12 would go unnoticed.
    Presets::Reset();
    const auto coinsBefore = Values("BaseCoinValuesPreset");
    const auto gemsBefore = Values("BaseGemValuesPreset");
    const int freebieBefore = Presets::Int("FreebieGems").Value;
    auto three = five;
    three["base_gem_value"] = "4,8,12";
    testing::internal::CaptureStderr();
    const auto result = Apply(three);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(result.complete);
    EXPECT_EQ(result.stoppedAt, "base_gem_value");
    EXPECT_NE(log.find("\"base_gem_value\""), std::string::npos) << log;
    EXPECT_EQ(Presets::Int("BonusChestSlider").Value, 0);  // applied before it
    // A list that is too short changes none of the four grades, not even the three it has numbers
    // for.
    EXPECT_EQ(Values("BaseGemValuesPreset"), gemsBefore);
    EXPECT_EQ(Values("BaseCoinValuesPreset"), coinsBefore);
    EXPECT_EQ(Presets::Int("FreebieGems").Value, freebieBefore);
    EXPECT_TRUE(dialogs.empty());
}

// The word and the number go to separate records. "gem" is tried here because the full document
// already covers "coin".
TEST_F(RemoteConfigApplierTest, RerollBingoCostTakesTheWordAndTheNumber) {
    auto document = Published();
    document["reroll_bingo_cost"] = "gem,30";
    ASSERT_TRUE(Apply(document).complete);
    EXPECT_EQ(Presets::Str("RerollBingoCostType").Value, "gem");
    EXPECT_EQ(Presets::Int("RerollBingoCost").Value, 30);
}

// Each value that does not fit its key's form (or a key not published)
// stops at that key, which is logged by name; the key itself and every key
// after it keep their values, the keys before it take theirs.
TEST_F(RemoteConfigApplierTest, ABadKeyStopsTheRestAndIsLoggedByName) {
    // The whole text has to be a number in range: "12abc" fails on its tail, 2147483648 is one
    // above the largest 32-bit int, and 1e60 is beyond a float's maximum of about 3.4e38. "nan" is
    // refused although the standard parsers read it as a float. The lists fail when an entry is
    // missing or is no number, and the bingo cost also when its word is unknown.
    const struct {
        std::string key;
        std::optional<std::string> value;  // none: not published
    } cases[] = {
        {"play_cost", "abc"},
        {"play_cost", std::nullopt},
        {"re_roll_category", "2147483648"},  // would wrap in the 32-bit record
        {"timer_puzzle", "2.5"},
        {"timer_puzzle", ""},
        {"base_coin_value", "1,2,x,4"},
        {"bonus_chest_value", "70"},
        {"freebie_coins", "12abc"},
        {"reroll_bingo_cost", "gold,30"},
        {"reroll_bingo_cost", "gem"},
        {"reroll_bingo_cost", "gem,"},
        {"quiz_options_delay", "nan"},
        {"quiz_options_delay", "1e60"},
        {"FalconAdsActive", "maybe"},
        {"custom_dialog_vars", std::nullopt},
    };
    const auto& keys = RemoteConfigApplier::Keys();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key + " = " + c.value.value_or("(missing)"));
        // Each case writes the keys before its bad one, so the records are reset before the old
        // values are read.
        Presets::Reset();
        const int timerBefore = Presets::Int("PuzzleTimerPreset").Value;
        const int resetBefore = Presets::Int("ResetCatCost").Value;
        auto document = Published();
        // A dialog is published in every case, so an empty dialog list proves that the applying
        // never got that far. This has to precede the change below, which in the last case erases
        // custom_dialog_vars again.
        document["custom_dialog_vars"] = "d";
        document["d"] = "{}";
        if (c.value) document[c.key] = *c.value;
        else document.erase(c.key);
        testing::internal::CaptureStderr();
        const auto result = Apply(document);
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(result.complete);
        EXPECT_EQ(result.stoppedAt, c.key);
        EXPECT_NE(log.find("\"" + c.key + "\""), std::string::npos) << log;
        EXPECT_TRUE(dialogs.empty());
        // The zero-based index of the bad key equals the number of keys before it. For
        // reroll_bingo_cost, the 19th key, it is 18: 18 keys applied, and reset_cat_cost at index
        // 17 has its new value. For timer_puzzle it is 2, so both records checked below keep their
        // old ones.
        const auto position = std::find(keys.begin(), keys.end(), c.key) - keys.begin();
        EXPECT_EQ(result.appliedKeys, position);
        // timer_puzzle is key 3 and reset_cat_cost key 18: each has its new
        // value exactly when it comes before the bad key.
        EXPECT_EQ(Presets::Int("PuzzleTimerPreset").Value, position > 2 ? 33 : timerBefore);
        EXPECT_EQ(Presets::Int("ResetCatCost").Value, position > 17 ? 0 : resetBefore);
    }
}

// The list holds names of further keys in the same document, and the text under each is handed on
// unchanged. The order is that of the list, as "second,first" shows.
TEST_F(RemoteConfigApplierTest, DialogListAddsEachNamedKeyInOrder) {
    const struct {
        std::string list;
        std::vector<std::string> expected;
    } cases[] = {
        {"", {}},
        {"first,second", {"{\"n\":1}", "{\"n\":2}"}},
        {"second,first", {"{\"n\":2}", "{\"n\":1}"}},
        // A name with nothing published under it ends the list there.
        {"first,absent,second", {"{\"n\":1}"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        auto document = Published();
        document["custom_dialog_vars"] = c.list;
        // Both dialogs are published in every case, so the ones that arrive depend on the list
        // alone.
        document["first"] = "{\"n\":1}";
        document["second"] = "{\"n\":2}";
        testing::internal::CaptureStderr();
        Apply(document);
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(dialogs, c.expected);
        if (c.list.find("absent") != std::string::npos)
            EXPECT_NE(log.find("ERROR Remote custom dialog "), std::string::npos) << log;
    }
}

// The example document of the README applies whole, with both its dialogs.
TEST_F(RemoteConfigApplierTest, TheReadmeExampleAppliesWhole) {
    // If the file cannot be opened, the text stays empty and the search for the heading fails the
    // test.
    std::ifstream in(QUORVIX_SOURCE_DIR "/README.md");
    const std::string readme{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const auto section = readme.find("## Remote configuration");
    ASSERT_NE(section, std::string::npos);
    // Searching from the heading on skips any JSON block that stands earlier in the README.
    const auto start = readme.find("```json\n", section);
    ASSERT_NE(start, std::string::npos);
    // The opening fence with its line break is 8 characters long, so the body starts at start + 8.
    // With start at 100 and the closing fence at 160, the body is the 52 characters from 108.
    const auto end = readme.find("```", start + 8);
    std::string error;
    const auto document = DesktopRemoteConfig::ReadDocument(readme.substr(start + 8, end - start - 8), error);
    ASSERT_TRUE(document) << error;
    EXPECT_TRUE(Apply(*document).complete);
    ASSERT_EQ(dialogs.size(), 2u);
    for (const auto& json : dialogs) EXPECT_TRUE(CustomDialogManager::ParseJSON(json)) << json;
    // Ties the README to the applier: a key added to Keys() but not to the example fails here
    // under its own name.
    for (const auto& key : RemoteConfigApplier::Keys()) EXPECT_TRUE(document->count(key)) << key;
}
