/*
 * Checks how a comma-separated id list is split and looked up, from empty pieces and near misses
 * to thousands of ids and a very long one.
 */
#include <gtest/gtest.h>

#include "content/PlayedIdSet.h"

// The played-id set the category manager counts remaining questions with:
// whole ids only, empty pieces ignored, duplicates counted once.
TEST(CategoryManagerPlayedIds, HoldsWholeIdsOnly) {
    const PlayedIdSet set("q1,,q10,q1,x q2");
    // The pieces q1, q10 and "x q2" remain; a space does not separate ids.
    EXPECT_EQ(set.Size(), 3u);
    for (const char* id : {"q1", "q10", "x q2"}) EXPECT_TRUE(set.Contains(id)) << id;
    for (const char* id : {"", "q", "q2", "q1,", "q100", ",q1"}) EXPECT_FALSE(set.Contains(id)) << id;
    EXPECT_FALSE(PlayedIdSet("").Contains(""));
    EXPECT_EQ(PlayedIdSet(",,").Size(), 0u);
}

TEST(CategoryManagerPlayedIds, ManyIdsAndAnOverlongOne) {
    std::string text;
    // Only even numbers are stored, so every odd one below must be missing.
    for (int i = 0; i < 20000; ++i) text += "id" + std::to_string(i * 2) + ",";
    const std::string overlong(70000, 'z');
    text += overlong;
    const PlayedIdSet set(text);
    EXPECT_EQ(set.Size(), 20001u);
    for (int i = 0; i < 40000; ++i) ASSERT_EQ(set.Contains("id" + std::to_string(i)), i % 2 == 0) << i;
    EXPECT_TRUE(set.Contains(overlong));
    // One character shorter must not match.
    EXPECT_FALSE(set.Contains(overlong.substr(1)));
}
