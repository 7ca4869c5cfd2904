#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Autoplay.h"
#include "engine/app/App.h"
#include "tests/events/EventSceneFixture.h"

// On an event weekend an automatic run plays event levels beside ordinary
// ones, under the run's checks (each mode's played list, each reward step
// paid once and never passed by), through to the completed event.
TEST_F(EventSceneFixture, AutoplayPlaysTheEventToTheEnd) {
    Autoplay autoplay(game(), 60);
    std::vector<std::string> lines;
    autoplay.print = [&lines](const std::string& line) { lines.push_back(line); };
    int finished = -1;
    autoplay.finish = [&finished](int code) { finished = code; };
    Engine::App::Instance().AddFrameSystem([&autoplay](float dt) { autoplay.Step(dt); });
    ASSERT_TRUE(harness->RunUntil([&] { return autoplay.Done(); }, 20000)) << (lines.empty() ? "" : lines.back());
    ASSERT_EQ(finished, 0) << lines.back();
    EXPECT_EQ(record().EventLevel, 15);
    EXPECT_EQ(claims().Step(3), -1);
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find("Myths & Legends: event level 0 -> 15, reward steps paid: 1,2,3"), std::string::npos)
        << lines.back();
}
