/*
 * Checks how preset values get from the built-in defaults, through the JSON data file, into the
 * live records that game code holds on to. A bad entry costs only itself, and a bad or missing
 * file costs nothing but a log line. Live records are updated in place, so references taken
 * earlier see later changes. Tests that touch the resource root or the live records put them back,
 * since the whole process shares both.
 */
#include <gtest/gtest.h>

#include "engine/files/Resources.h"
#include "foundation/presets/PresetDefaults.h"
#include "foundation/presets/PresetFile.h"
#include "foundation/presets/Presets.h"
#include "tests/foundation/TempFolder.h"

namespace {

// The shipped data file names exactly the built-in presets, with the same
// values, so a damaged file falls back to what the designer shipped.
TEST(PresetFile, ShippedFileMatchesBuiltInDefaults) {
    std::string text;
    ASSERT_TRUE(Engine::Resources::ReadText(PresetFile::ResourcePath, text));
    GamePreset preset;
    // Not filled from PresetDefaults, so the equality below has to come from the file's own
    // entries.
    PresetValues values;
    std::string error;
    testing::internal::CaptureStderr();
    ASSERT_TRUE(PresetFile::Apply(text, preset, values, error)) << error;
    // A silent load means that no shipped entry was rejected.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(values, PresetDefaults::Values());
    EXPECT_EQ(preset, GamePreset());
}

TEST(PresetFile, WrongTypedEntriesKeepTheirValues) {
    GamePreset preset;
    // Starting from the defaults makes a rejected entry show up as an unchanged value.
    PresetValues values = PresetDefaults::Values();
    std::string error;
    testing::internal::CaptureStderr();
    // Apply still succeeds here, since bad entries are skipped one by one. The rejected ones are a
    // text for a flag, a frame rate of 0, the fraction 12.5, 3000000000 (above the 32-bit limit of
    // 2147483647), three array elements instead of four, 1 for a flag and a number for a text. The
    // entries beside them still take effect.
    ASSERT_TRUE(PresetFile::Apply(R"({
        "GamePreset": {"DEBUG": "yes", "PURGE_GAME_DATA": true, "TargetFrameRate": 0},
        "PresetDataSO": {"FiftyFiftyPreset": 12.5, "RerollHintPreset": 99,
                         "SolveItHintPreset": 3000000000, "BaseGemValuesPreset": [1, 2, 3],
                         "BaseCoinValuesPreset": [1, 2, 3, 4]},
        "PresetDataBoolSO": {"FalconAdsActive": 1},
        "PresetDataFloatSO": {"QuizOptionsDelay": 2},
        "PresetDataStrSO": {"RerollBingoCostType": 5}
    })", preset, values, error));
    std::string log = testing::internal::GetCapturedStderr();

    EXPECT_FALSE(preset.DEBUG);
    EXPECT_TRUE(preset.PURGE_GAME_DATA);
    EXPECT_EQ(preset.TargetFrameRate, 60);
    const PresetValues& defaults = PresetDefaults::Values();
    EXPECT_EQ(values.Ints.at("FiftyFiftyPreset"), defaults.Ints.at("FiftyFiftyPreset"));
    EXPECT_EQ(values.Ints.at("RerollHintPreset"), 99);
    EXPECT_EQ(values.Ints.at("SolveItHintPreset"), defaults.Ints.at("SolveItHintPreset"));
    EXPECT_EQ(values.IntArrays.at("BaseGemValuesPreset"), defaults.IntArrays.at("BaseGemValuesPreset"));
    EXPECT_EQ(values.IntArrays.at("BaseCoinValuesPreset"), (std::vector<std::int32_t>{1, 2, 3, 4}));
    EXPECT_EQ(values.Bools.at("FalconAdsActive"), false);
    // A whole number is accepted where a float is expected.
    EXPECT_EQ(values.Floats.at("QuizOptionsDelay"), 2.0f);
    EXPECT_EQ(values.Strs.at("RerollBingoCostType"), "gem");
    // Each of the seven rejected entries has to be named in the log, so that a designer can find
    // it.
    for (const char* name : {"DEBUG", "TargetFrameRate", "FiftyFiftyPreset", "SolveItHintPreset",
                             "BaseGemValuesPreset", "FalconAdsActive", "RerollBingoCostType"})
        EXPECT_NE(log.find(std::string("\"") + name + "\""), std::string::npos) << name << "\n" << log;
}

// A damaged or missing preset file is logged and the built-in values stay.
TEST(PresetFile, DamagedOrMissingFileKeepsBuiltInValues) {
    struct Case {
        const char* what;
        const char* content;  // nullptr: no file at all
        const char* logged;
    };
    // The second case is well-formed JSON whose top level is an array, and it is reported as
    // damaged just like the truncated text.
    const Case cases[] = {
        {"cut short", R"({"GamePreset": {"DEBUG": tr)", "damaged"},
        {"not an object", "[1, 2, 3]", "damaged"},
        {"missing", nullptr, "missing"},
    };
    for (const Case& c : cases) {
        TempFolder root;
        // The folders exist even in the missing case, so there only the file itself is absent.
        std::filesystem::create_directories(root.path / "Data" / "Presets");
        if (c.content) WriteAll(root.path / "Data" / "Presets" / "game_preset.json", c.content);
        Engine::Resources::SetRoot(root.path);
        GamePreset preset;
        PresetValues values = PresetDefaults::Values();
        testing::internal::CaptureStderr();
        PresetFile::ApplyResource(preset, values);
        std::string log = testing::internal::GetCapturedStderr();
        // The root applies to the whole process. It is cleared before the checks so that later
        // tests do not look in this case's folder.
        Engine::Resources::SetRoot({});
        EXPECT_NE(log.find(c.logged), std::string::npos) << c.what << ": " << log;
        EXPECT_NE(log.find("built-in presets are used"), std::string::npos) << c.what;
        EXPECT_EQ(values, PresetDefaults::Values()) << c.what;
        EXPECT_EQ(preset, GamePreset()) << c.what;
    }
}

TEST(Presets, RecordsKeepTheirAddressWhenValuesChange) {
    // Held as a reference across Apply and Reset below. Both must write into the existing record,
    // because replacing it would leave holders with a stale value or a dangling reference.
    PresetDataSO& fiftyFifty = Presets::Int("FiftyFiftyPreset");
    EXPECT_EQ(fiftyFifty.Name, "FiftyFiftyPreset");
    EXPECT_EQ(fiftyFifty.Value, PresetDefaults::Values().Ints.at("FiftyFiftyPreset"));
    // An array preset is a row of separate integer records, handed out as pointers and named by
    // position, such as "BaseGemValuesPreset[3]".
    auto gems = Presets::IntArray("BaseGemValuesPreset");
    ASSERT_EQ(gems.size(), 4u);
    EXPECT_EQ(gems[3]->Name, "BaseGemValuesPreset[3]");

    PresetValues remote;
    remote.Ints["FiftyFiftyPreset"] = 3;
    remote.IntArrays["BaseGemValuesPreset"] = {9, 8, 7, 6};
    remote.Strs["RerollBingoCostType"] = "coin";
    Presets::Apply(remote);
    EXPECT_EQ(fiftyFifty.Value, 3);
    EXPECT_EQ(gems[0]->Value, 9);
    // Looking an element up by its indexed name gives the very same object, not a copy.
    EXPECT_EQ(&Presets::Int("BaseGemValuesPreset[0]"), gems[0]);
    EXPECT_EQ(Presets::Str("RerollBingoCostType").Value, "coin");

    // Restores the defaults in place, which also keeps the changed values from reaching other
    // tests.
    Presets::Reset();
    EXPECT_EQ(fiftyFifty.Value, PresetDefaults::Values().Ints.at("FiftyFiftyPreset"));
    EXPECT_EQ(Presets::Str("RerollBingoCostType").Value, "gem");
}

TEST(Presets, UnknownNamesAreLoggedAndZero) {
    testing::internal::CaptureStderr();
    // An unknown name still yields a usable record holding zero, so callers need no check. The log
    // is the only sign of a misspelt name.
    EXPECT_EQ(Presets::Int("NoSuchPreset").Value, 0);
    EXPECT_FALSE(Presets::Bool("NoSuchFlag").Value);
    EXPECT_TRUE(Presets::IntArray("NoSuchArray").empty());
    std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("\"NoSuchPreset\""), std::string::npos) << log;
    EXPECT_NE(log.find("\"NoSuchArray\""), std::string::npos) << log;
}

}  // namespace
