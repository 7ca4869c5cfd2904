/*
 * Checks the list and balance arithmetic of GameData in memory, without a file. Played ids and
 * category indexes are comma-joined text in optional strings, so the tests take such a field
 * through its states: absent, empty and filled. Adding turns an absent list into a filled one,
 * while removing leaves it absent.
 */
#include <gtest/gtest.h>

#include <limits>

#include "foundation/save/GameData.h"

namespace {

TEST(GameData, NewRecordHoldsFirstLaunchValues) {
    GameData data;
    EXPECT_EQ(data.Coin, 500);
    EXPECT_EQ(data.Gem, 100);
    EXPECT_EQ(data.Level, 0);
    EXPECT_EQ(data.PlayedGameIds, "");
    EXPECT_EQ(data.CategoryIndexes, "");
}

TEST(GameData, AddPlayedIdsJoinsWithCommas) {
    GameData data;
    data.AddPlayedGameIds({"q1", "q2", "q3"});
    EXPECT_EQ(data.PlayedGameIds, "q1,q2,q3");
    data.AddPlayedGameIds({"q4"});
    EXPECT_EQ(data.PlayedGameIds, "q1,q2,q3,q4");

    data.EventGameIds.reset();  // absent, as a null in an old save
    data.AddPlayedEventIds({"e1", "e2"});
    EXPECT_EQ(data.EventGameIds, "e1,e2");
    EXPECT_EQ(data.PlayedGameIds, "q1,q2,q3,q4");
}

TEST(GameData, RemovePlayedIdsTakesFirstOccurrenceOfEach) {
    struct Case {
        std::optional<std::string> before;
        std::vector<std::string> remove;
        std::optional<std::string> after;
    };
    // Each entry to remove takes one whole element: "q1,q2,q1,q3" without q1 keeps the second q1,
    // and "q10" is no match for q1. The entries may come in another order than the list's.
    const Case cases[] = {
        {"q1", {"q1"}, ""},
        {"q1,q2", {"q9"}, "q1,q2"},
        {"q1,q2,q1,q3", {"q1"}, "q2,q1,q3"},
        {"q1,q2,q3", {"q3", "q1"}, "q2"},
        {"q10,q1", {"q1"}, "q10"},
        {"", {"q1"}, ""},
        {std::nullopt, {"q1"}, std::nullopt},
    };
    for (const Case& c : cases) {
        GameData data;
        data.PlayedGameIds = c.before;
        data.RemovePlayedGameIds(c.remove);
        EXPECT_EQ(data.PlayedGameIds, c.after) << c.before.value_or("(absent)");
    }
}

TEST(GameData, CategoryIndexesCompareWholeElements) {
    GameData data;
    data.CategoryIndexes = "1,13";
    // "1,13" contains the character 3 but no element 3, so a substring search would answer wrongly
    // here.
    EXPECT_FALSE(data.IsCategoryIndexExists(3));
    data.AddAvailableCategoryIndexes(3);
    EXPECT_EQ(data.CategoryIndexes, "1,13,3");
    data.AddAvailableCategoryIndexes(3);
    EXPECT_EQ(data.CategoryIndexes, "1,13,3");
    EXPECT_TRUE(data.IsCategoryIndexExists(13));
    EXPECT_FALSE(data.IsCategoryIndexExists(1'3'0));

    GameData absent;
    absent.CategoryIndexes.reset();
    EXPECT_FALSE(absent.IsCategoryIndexExists(0));
    absent.AddAvailableCategoryIndexes(-2);
    EXPECT_EQ(absent.CategoryIndexes, "-2");
}

TEST(GameData, AvailableIndexesInStoredOrderOrNoArray) {
    GameData data;
    // An empty list gives no vector at all, so callers must test the result before using it.
    EXPECT_EQ(data.GetAvailableCategoryIndexes(), std::nullopt);
    data.CategoryIndexes = "7,2,13";
    EXPECT_EQ(data.GetAvailableCategoryIndexes(), (std::vector<int>{7, 2, 13}));

    // A damaged list keeps its readable elements.
    data.CategoryIndexes = "4,x,,5";
    testing::internal::CaptureStderr();
    EXPECT_EQ(data.GetAvailableCategoryIndexes(), (std::vector<int>{4, 5}));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("\"x\""), std::string::npos);
}

}  // namespace

// Rewards stop at the largest value and never take anything away.
TEST(GameData, RewardsSaturateAndNeverSubtract) {
    constexpr int32_t largest = std::numeric_limits<int32_t>::max();
    struct Case {
        int32_t balance;
        int64_t amount;
        int32_t expected;
    };
    // Amounts are 64-bit, so four times the largest balance reaches AddReward intact and is
    // clamped there. A negative amount changes nothing, yet a negative balance can still rise: -7
    // and 3 give -4.
    for (const Case c : {Case{500, 20, 520}, Case{largest - 5, 19, largest}, Case{largest, 1, largest},
                         Case{0, int64_t(largest) * 4, largest}, Case{100, -50, 100}, Case{-7, 3, -4}}) {
        int32_t balance = c.balance;
        GameData::AddReward(balance, c.amount);
        EXPECT_EQ(balance, c.expected) << c.balance << " + " << c.amount;
    }
}
