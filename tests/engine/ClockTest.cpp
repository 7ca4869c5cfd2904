/*
 * Feeds frame times to the engine clock by hand and checks the delta, total time, frame count and
 * UTC it derives from them. The clock is one shared instance, so the fixture resets it before and
 * after each test to keep a fixed step, cap or UTC from leaking into others.
 */
#include <gtest/gtest.h>

#include "engine/time/Clock.h"

namespace {

using namespace std::chrono_literals;

class ClockTest : public ::testing::Test {
protected:
    void SetUp() override { clock.ResetForTests(); }
    void TearDown() override { clock.ResetForTests(); }
    Engine::Clock& clock = Engine::Clock::Instance();
};

TEST_F(ClockTest, FrameDeltaIsTheRealDeltaUntilAFixedStepIsSet) {
    clock.BeginFrame(0.02);
    EXPECT_FLOAT_EQ(clock.DeltaTime(), 0.02f);
    clock.SetFixedStep(1.0 / 60.0);
    clock.BeginFrame(0.2);
    EXPECT_FLOAT_EQ(clock.DeltaTime(), 1.0f / 60.0f);
    clock.SetFixedStep(0.0);
    clock.BeginFrame(0.05);
    EXPECT_FLOAT_EQ(clock.DeltaTime(), 0.05f);
    // The total adds up the deltas handed out, so the second frame counts as 1/60 and not as its
    // real 0.2.
    EXPECT_DOUBLE_EQ(clock.Time(), 0.02 + 1.0 / 60.0 + 0.05);
    EXPECT_EQ(clock.FrameCount(), 3u);
}

TEST_F(ClockTest, RealDeltaIsNeverNegativeAndCappedButFixedStepIsNot) {
    clock.BeginFrame(-1.0);
    EXPECT_EQ(clock.DeltaTime(), 0.0f);
    clock.SetMaxDelta(0.1);
    clock.BeginFrame(5.0);
    EXPECT_FLOAT_EQ(clock.DeltaTime(), 0.1f);
    // The fixed step of 0.5 passes the 0.1 cap that is still set.
    clock.SetFixedStep(0.5);
    clock.BeginFrame(0.01);
    EXPECT_FLOAT_EQ(clock.DeltaTime(), 0.5f);
}

TEST_F(ClockTest, FixedUtcAdvancesOnlyByFrameDeltas) {
    auto start = std::chrono::system_clock::time_point(1700000000s);
    clock.BeginFrame(3.0);  // time before the UTC is fixed does not count
    clock.SetUtcNow(start);
    EXPECT_EQ(clock.UtcNow(), start);
    clock.SetFixedStep(0.25);
    // Eight steps of 0.25 make exactly 2 seconds; the real 10-second deltas are ignored.
    for (int frame = 0; frame < 8; ++frame) clock.BeginFrame(10.0);
    EXPECT_EQ(clock.UtcNow(), start + 2s);
    EXPECT_EQ(clock.UtcNow(), start + 2s);  // reading it does not move it
}

TEST_F(ClockTest, SystemUtcIsUsedByDefaultAndAfterReset) {
    auto before = std::chrono::system_clock::now();
    EXPECT_GE(clock.UtcNow(), before);
    clock.SetUtcNow(std::chrono::system_clock::time_point(100s));
    clock.SetFixedStep(1.0);
    clock.BeginFrame(0.0);
    clock.ResetForTests();
    EXPECT_FALSE(clock.IsUtcFixed());
    // A UTC still fixed near 100 s would lie far before `before`, so this proves the reset.
    EXPECT_GE(clock.UtcNow(), before);
    EXPECT_EQ(clock.FrameCount(), 0u);
    EXPECT_EQ(clock.Time(), 0.0);
    EXPECT_EQ(clock.FixedStep(), 0.0);
}

}  // namespace
