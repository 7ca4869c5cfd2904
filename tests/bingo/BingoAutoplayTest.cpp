#include <gtest/gtest.h>

#include <regex>

#include "app/Autoplay.h"
#include "engine/app/App.h"
#include "engine/time/Random.h"
#include "tests/bingo/BingoSceneFixture.h"

using BingoAutoplay = BingoSceneFixture;

// With the board on, an automatic run plays toward lines, opens the chests
// (some with a double tap) and takes new boards, and every chest raises the
// balances by exactly its contents, once.
TEST_F(BingoAutoplay, PlaysTowardLinesAndEveryChestPaysOnce) {
    Engine::Random::Instance().Seed(1);
    Presets::Str("RerollBingoCostType").Value = "free";
    Autoplay autoplay(game(), 30);
    std::vector<std::string> lines;
    autoplay.print = [&lines](const std::string& line) { lines.push_back(line); };
    Engine::App::Instance().AddFrameSystem([&autoplay](float dt) { autoplay.Step(dt); });
    ASSERT_TRUE(RunUntil([&] { return autoplay.Done(); }, 4000)) << (lines.empty() ? "" : lines.back());
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(autoplay.ExitCode(), 0) << lines.back();
    std::smatch found;
    ASSERT_TRUE(std::regex_search(lines.back(), found, std::regex("bingo: (\\d+) cells, (\\d+) lines, (\\d+) chests")))
        << lines.back();
    EXPECT_GT(std::stoi(found[2]), 0) << lines.back();
    EXPECT_GE(std::stoi(found[3]), 5) << lines.back();
}
