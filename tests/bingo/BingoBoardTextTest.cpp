/*
 * Checks the text form of a bingo board by reading strings of 25 cells joined by bars, writing one
 * back unchanged, and refusing malformed ones with an error message.
 */
#include <gtest/gtest.h>

#include "bingo/BingoBoardText.h"

namespace {
// Cell 12 is the middle of the 5 by 5 board and takes `centre`; the other 24 share `other`, so one
// bad `other` spoils them all.
std::string Board(const std::string& centre = "0,1,0,0", const std::string& other = "14,0,0,0") {
    std::string text;
    for (int k = 0; k < 25; ++k) text += (k ? "|" : "") + (k == 12 ? centre : other);
    return text;
}
}  // namespace

TEST(BingoBoardText, WritesWhatItReads) {
    std::string text = Board();
    // The first cell, "14,0,0,0", is exactly 8 characters long, so the bar after it stays.
    text.replace(0, 8, "-7,1,1,1");
    const auto cells = BingoBoardText::Read(text);
    ASSERT_TRUE(cells);
    EXPECT_EQ((*cells)[0].Index, -7);
    EXPECT_TRUE((*cells)[0].Completed && (*cells)[0].Selected && (*cells)[0].ChestOpened);
    EXPECT_EQ((*cells)[12].Index, 0);
    EXPECT_TRUE((*cells)[12].Completed);
    EXPECT_EQ((*cells)[1].Index, 14);
    EXPECT_EQ(BingoBoardText::Write(*cells), text);
}

// A flag is true unless its text is exactly "0".
TEST(BingoBoardText, AnyFlagTextButZeroIsTrue) {
    const auto cells = BingoBoardText::Read(Board("0,1,0,0", "3,,true,00"));
    ASSERT_TRUE(cells);
    EXPECT_TRUE((*cells)[0].Completed);
    EXPECT_TRUE((*cells)[0].Selected);
    EXPECT_TRUE((*cells)[0].ChestOpened);
}

TEST(BingoBoardText, RefusesTextThatIsNotABoard) {
    const std::string full = Board();
    // The 24-cell case cuts the first cell with its bar; 2147483648 is one above the largest
    // signed 32-bit number.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"empty", ""},
        {"24 cells", full.substr(full.find('|') + 1)},
        {"26 cells", full + "|1,0,0,0"},
        {"three fields", Board("0,1,0")},
        {"five fields", Board("0,1,0,0,0")},
        {"letters for the number", Board("0,1,0,0", "x,0,0,0")},
        {"minus zero", Board("0,1,0,0", "-0,0,0,0")},
        {"leading zero", Board("0,1,0,0", "014,0,0,0")},
        {"empty number", Board("0,1,0,0", ",0,0,0")},
        {"beyond 32 bits", Board("0,1,0,0", "2147483648,0,0,0")},
        {"trailing space", Board("0,1,0,0", "14 ,0,0,0")},
    };
    for (const auto& [name, text] : cases) {
        // Fresh for each case, so an earlier message cannot satisfy the check.
        std::string error;
        EXPECT_FALSE(BingoBoardText::Read(text, &error)) << name;
        EXPECT_FALSE(error.empty()) << name;
    }
}
