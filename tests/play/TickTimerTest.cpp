#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/tween/TweenManager.h"
#include "play/TickTimer.h"

using Names = AudioManager::Names;

// A countdown stepped by hand at 60 frames a second, its sounds and
// notifications recorded.
class TickTimerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::TweenManager::Instance().KillAll();
        timer->PlaySound = [this](Names name) { played.push_back(name); };
        timer->StopSound = [this](Names name) { stopped.push_back(name); };
        ids = {TickTimer::OnStart.Add([this] { ++starts; }), TickTimer::OnTick.Add([this] { ++ticks; }),
               TickTimer::OnComplete.Add([this] { ++completes; })};
    }
    void TearDown() override {
        TickTimer::OnStart.Remove(ids[0]);
        TickTimer::OnTick.Remove(ids[1]);
        TickTimer::OnComplete.Remove(ids[2]);
        Engine::TweenManager::Instance().KillAll();
    }
    // Steps whole frames for `seconds`.
    static void Run(double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60 + 0.5); ++frame)
            Engine::TweenManager::Instance().Update(1.0f / 60);
    }

    std::shared_ptr<TickTimer> timer = std::make_shared<TickTimer>();
    std::vector<Names> played, stopped;
    int starts = 0, ticks = 0, completes = 0;
    std::vector<int> ids;
};

// Ticks sound at 8 down to 1 seconds left, tick on even values and tock on
// odd ones; reaching 0 plays nothing and ends the countdown.
TEST_F(TickTimerTest, SoundsFromEightDownToOneAndNoneAtZero) {
    timer->Init(10, 1, 1);
    timer->StartTimer();
    Run(10.5);
    const std::vector<Names> expected{Names::Timer_Tick, Names::Timer_Tock, Names::Timer_Tick, Names::Timer_Tock,
                                      Names::Timer_Tick, Names::Timer_Tock, Names::Timer_Tick, Names::Timer_Tock};
    EXPECT_EQ(played, expected);
    EXPECT_EQ(timer->Value(), 0);
    EXPECT_FALSE(timer->IsStarted());
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(ticks, 9);
    EXPECT_EQ(completes, 1);
    // The routine keeps waking after the end, but nothing more happens.
    Run(3);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(played.size(), expected.size());
}

// A pause skips the ticks that fall in it without moving the beat: pausing
// half a second in costs that half second.
TEST_F(TickTimerTest, PauseSkipsTheTicksOnTheSameBeat) {
    timer->Init(20, 1, 1);
    timer->StartTimer();
    Run(0.5);
    timer->Pause();
    Run(2.0);
    EXPECT_EQ(timer->Value(), 20) << "no tick while paused";
    EXPECT_TRUE(timer->IsStarted());
    timer->Resume();
    Run(0.4);
    EXPECT_EQ(timer->Value(), 20);
    Run(0.2);  // the beat at 3 s
    EXPECT_EQ(timer->Value(), 19);
}

// Starting again counts from the full start value on a new beat; stopping
// keeps the value (the question's score) and silences the tick sounds.
TEST_F(TickTimerTest, RestartAndStop) {
    timer->Init(20, 1, 1);
    timer->StartTimer();
    Run(16.5);
    EXPECT_EQ(timer->Value(), 4);
    timer->StartTimer();
    EXPECT_EQ(timer->Value(), 20);
    Run(0.6);
    EXPECT_EQ(timer->Value(), 20) << "the old beat is gone";
    Run(0.5);
    EXPECT_EQ(timer->Value(), 19);
    timer->StopTimer();
    Run(5);
    EXPECT_EQ(timer->Value(), 19);
    EXPECT_FALSE(timer->IsRunning());
    EXPECT_EQ(stopped, (std::vector<Names>{Names::Timer_Tick, Names::Timer_Tock}));
    EXPECT_EQ(starts, 2);
}
