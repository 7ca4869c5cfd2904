#include <gtest/gtest.h>

#include <map>

#include "bingo/BingoPool.h"

namespace {
CategoryData WithBudget(const std::string& name, int remaining) {
    CategoryData category;
    category.Name = name;
    category.RemainingPuzzleCount = remaining;
    return category;
}

std::string Order(const std::vector<CategoryData>& list, size_t count) {
    std::string names;
    for (size_t i = 0; i < count && i < list.size(); ++i) names += list[i].Name;
    return names;
}
}  // namespace

// A 12, B 7, C 200: the first pass takes all three, the second A and C (B
// has 2 left and leaves), then C alone until 24.
TEST(BingoPool, TakesOneCellPerFiveUnplayedQuestionsPassByPass) {
    const auto list = BingoPool::Fill({WithBudget("A", 12), WithBudget("B", 7), WithBudget("C", 200)});
    ASSERT_EQ(list.size(), 24u);
    EXPECT_EQ(Order(list, 7), "ABCACCC");
    std::map<std::string, int> counts;
    for (const auto& category : list) ++counts[category.Name];
    EXPECT_EQ(counts, (std::map<std::string, int>{{"A", 2}, {"B", 1}, {"C", 21}}));
}

TEST(BingoPool, OneCategoryWithEnoughQuestionsFillsEveryCell) {
    const auto list = BingoPool::Fill({WithBudget("Only", 200)});
    ASSERT_EQ(list.size(), 24u);
    for (const auto& category : list) EXPECT_EQ(category.Name, "Only");
}

TEST(BingoPool, TooFewQuestionsMakeNoBoard) {
    // 23 cells' worth (115 questions) is one short; 120 is just enough.
    EXPECT_TRUE(BingoPool::Fill({WithBudget("A", 100), WithBudget("B", 19)}).empty());
    EXPECT_EQ(BingoPool::Fill({WithBudget("A", 100), WithBudget("B", 20)}).size(), 24u);
    EXPECT_TRUE(BingoPool::Fill({}).empty());
}
