#include <gtest/gtest.h>

#include "app/CommandLine.h"
#include "app/PresetOverride.h"
#include "foundation/presets/Presets.h"

// "--preset NAME=VALUE" sets the record of the kind the preset file gives
// the name; an unknown name or a value of the wrong kind is refused and
// nothing of the list is set.
TEST(PresetOverride, SetsKnownPresetsByTheirKind) {
    CommandLine options;
    std::string error;
    ASSERT_TRUE(CommandLine::Parse({"--preset", "DailyBonusChestFeature=1", "--preset", "RerollBingoCostType=coin"},
                                   options, error))
        << error;
    ASSERT_TRUE(PresetOverride::Apply(options.presets, error)) << error;
    EXPECT_EQ(Presets::Int("DailyBonusChestFeature").Value, 1);
    EXPECT_EQ(Presets::Str("RerollBingoCostType").Value, "coin");

    const std::vector<std::vector<std::string>> refused = {
        {"NoSuchPreset=1"}, {"BingoDayTimer=two"}, {"BingoDayTimer="}, {"BingoDayTimer=99999999999"},
        {"BingoDayTimer=3", "FalconAdsActive=yes"}};
    for (const auto& list : refused) {
        error.clear();
        EXPECT_FALSE(PresetOverride::Apply(list, error)) << list.back();
        EXPECT_FALSE(error.empty()) << list.back();
    }
    EXPECT_EQ(Presets::Int("BingoDayTimer").Value, 1);  // nothing of a refused list is set
    EXPECT_FALSE(CommandLine::Parse({"--preset", "=1"}, options, error));
    EXPECT_FALSE(CommandLine::Parse({"--preset", "NoEquals"}, options, error));
    Presets::Reset();
}
