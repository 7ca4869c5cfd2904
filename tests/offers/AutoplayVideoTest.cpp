#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Autoplay.h"
#include "engine/app/App.h"
#include "tests/offers/OffersFixture.h"

namespace {
using AutoplayVideoTest = OffersFixture;

// Online, the automatic run meets videos, watches or skips them, and its
// payment checks hold to the end.
TEST_F(AutoplayVideoTest, WatchesAndSkipsVideosAndEndsCleanly) {
    Autoplay autoplay(game(), 12);
    std::vector<std::string> lines;
    autoplay.print = [&lines](const std::string& line) { lines.push_back(line); };
    Engine::App::Instance().AddFrameSystem([&autoplay](float dt) { autoplay.Step(dt); });
    ASSERT_TRUE(RunUntil([&] { return autoplay.Done(); }, 3000)) << (lines.empty() ? "" : lines.back());
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(autoplay.ExitCode(), 0) << lines.back();
    EXPECT_GT(autoplay.Offers().VideosWatched(), 0) << lines.back();
    EXPECT_GT(autoplay.Offers().VideosSkipped(), 0) << lines.back();
    EXPECT_EQ(autoplay.LevelsPlayed(), 12);
}
}  // namespace
