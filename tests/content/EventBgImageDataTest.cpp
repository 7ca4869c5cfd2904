/*
 * Checks that event logo layouts are read from JSON text and looked up by Index, and that a
 * damaged list yields no value and a log entry.
 */
#include <gtest/gtest.h>

#include "content/EventBgImageData.h"

// The event logo layouts are found by category Index; missing members read
// as 0 / false, and a category without an entry has no layout.
TEST(EventBgImageData, ReadsLayoutsAndFindsThemByIndex) {
    // Index 16 stands before 14, so a lookup by position or sorted order would not pass.
    const auto layouts = EventBgImageData::ReadList(
        R"({"Items":[{"Index":16,"FitToScreen":true},{"Index":14,"SizeX":820.5,"SizeY":640,"PosX":-12,"PosY":300.25}]})");
    ASSERT_TRUE(layouts && layouts->size() == 2);
    const auto fitted = EventBgImageData::Find(*layouts, 16);
    ASSERT_TRUE(fitted);
    EXPECT_TRUE(fitted->FitToScreen);
    EXPECT_EQ(fitted->SizeX, 0.0f);
    const auto placed = EventBgImageData::Find(*layouts, 14);
    ASSERT_TRUE(placed);
    EXPECT_FALSE(placed->FitToScreen);
    EXPECT_EQ(placed->SizeX, 820.5f);
    EXPECT_EQ(placed->SizeY, 640.0f);
    EXPECT_EQ(placed->PosX, -12.0f);
    EXPECT_EQ(placed->PosY, 300.25f);
    EXPECT_FALSE(EventBgImageData::Find(*layouts, 3));
}

TEST(EventBgImageData, DamagedListGivesNoLayouts) {
    // An empty text, a word where a number belongs, and a number too large for a float (about
    // 3.4e38 at most). One bad member discards the whole list.
    for (const char* text : {"", R"({"Items":[{"SizeX":"wide"}]})", R"({"Items":[{"PosX":1e300}]})"}) {
        testing::internal::CaptureStderr();
        EXPECT_FALSE(EventBgImageData::ReadList(text).has_value()) << text;
        EXPECT_NE(testing::internal::GetCapturedStderr(), "");
    }
}
