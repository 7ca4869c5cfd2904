/*
 * Runs coroutine tasks through the scheduler under a simulated clock and checks the exact frame on
 * which each step happens. Tasks mostly write into a log, counter or flag owned by the test, which
 * then compares it with the expected sequence. Starting a task runs it at once up to its first
 * wait; after that it moves only when the fixture plays frames. Clock, scheduler and tween manager
 * are shared singletons, so the fixture resets them around each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/task/Completion.h"
#include "engine/task/Scheduler.h"
#include "engine/task/Task.h"
#include "engine/task/WaitFrames.h"
#include "engine/task/WaitSeconds.h"
#include "engine/task/WaitUntil.h"
#include "engine/time/Clock.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

namespace {

using Engine::Completion;
using Engine::Scheduler;
using Engine::Task;
using Engine::TaskHandle;

using FrameLog = std::vector<std::pair<std::string, uint64_t>>;

uint64_t CurrentFrame() { return Engine::Clock::Instance().FrameCount(); }

// Every test runs on a fresh clock with a fixed 1/60 s step.
class TaskTest : public ::testing::Test {
protected:
    void SetUp() override {
        Scheduler::Instance().StopAll();
        Engine::Clock::Instance().ResetForTests();
        Engine::Clock::Instance().SetFixedStep(1.0 / 60.0);
    }
    void TearDown() override {
        Scheduler::Instance().StopAll();
        Engine::TweenManager::Instance().KillAll();
        Engine::Clock::Instance().ResetForTests();
    }
    // One frame of the app loop, in its order.
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            // The fixed step has to win over the 0.5 s passed here: the expected frame numbers
            // hold only if each frame advances the clock by 1/60 s.
            Engine::Clock::Instance().BeginFrame(0.5);
            // Tasks update before tweens, so a signal completed by a tween reaches its waiters one
            // frame later.
            Scheduler::Instance().Update();
            Engine::TweenManager::Instance().Update(Engine::Clock::Instance().DeltaTime());
        }
    }
};

Task WaitTwice(FrameLog* log) {
    log->emplace_back("begin", CurrentFrame());
    co_await Engine::WaitSeconds(0.1f);
    log->emplace_back("after 0.1 s", CurrentFrame());
    co_await Engine::WaitSeconds(1.0f);
    log->emplace_back("after 1.0 s more", CurrentFrame());
}

// Six steps of 1/60 s add up to just under 0.1 s in binary; the wait must
// still end on the sixth frame, and the next one sixty frames later.
TEST_F(TaskTest, WaitSecondsResumesOnTheRightFrame) {
    FrameLog log;
    auto handle = Scheduler::Instance().Start(WaitTwice(&log));
    EXPECT_EQ(log, (FrameLog{{"begin", 0}}));  // runs at once up to its first wait
    Frames(70);
    // 0.1 s is six frames and 1 s is sixty, giving 6 and 6 + 60 = 66. The 70 frames played leave
    // four spare, in which nothing more may be logged.
    EXPECT_EQ(log, (FrameLog{{"begin", 0}, {"after 0.1 s", 6}, {"after 1.0 s more", 66}}));
    EXPECT_FALSE(handle.IsRunning());
}

Task WaitsOnFrames(FrameLog* log, bool* condition) {
    co_await Engine::WaitFrames(0);
    log->emplace_back("no wait", CurrentFrame());
    co_await Engine::NextFrame();
    log->emplace_back("next frame", CurrentFrame());
    co_await Engine::WaitFrames(3);
    log->emplace_back("three frames", CurrentFrame());
    // Captures the pointer rather than the value, so the wait sees the change the test makes
    // between frames.
    co_await Engine::WaitUntil([condition] { return *condition; });
    log->emplace_back("condition", CurrentFrame());
    co_await Engine::WaitUntil([condition] { return *condition; });
    log->emplace_back("condition already true", CurrentFrame());
}

TEST_F(TaskTest, FrameAndConditionWaits) {
    FrameLog log;
    bool condition = false;
    Scheduler::Instance().Start(WaitsOnFrames(&log, &condition));
    Frames(10);
    condition = true;
    Frames(1);
    // Waiting for zero frames does not suspend, hence frame 0. The next waits give 1 and 1 + 3 =
    // 4. The condition turns true after frame 10 and is noticed on 11, where the second wait on it
    // passes without suspending.
    EXPECT_EQ(log, (FrameLog{{"no wait", 0},
                             {"next frame", 1},
                             {"three frames", 4},
                             {"condition", 11},
                             {"condition already true", 11}}));
}

// Signal and name are taken by value so that the coroutine frame holds its own copies; a reference
// to the temporary string made from "first" would dangle once the task suspends.
Task AwaitSignal(Completion signal, std::string name, FrameLog* log) {
    co_await signal.Wait();
    log->emplace_back(name, CurrentFrame());
}

// The start-up pattern: callback-style work (here a tween) completes a
// signal, and every task waiting on it goes on at the next update.
TEST_F(TaskTest, CompletionReleasesEveryWaiterOnce) {
    FrameLog log;
    Completion slid;
    float x = 0.0f;
    auto slide = Engine::Tween::To<float>([&] { return x; }, [&](float v) { x = v; }, 1.0f, 0.25f);
    // The callback completes its own copy of the signal, and the waiters hold further copies, so
    // all of them must share one state.
    slide->OnComplete([slid] { slid.Complete(); });
    Scheduler::Instance().Start(AwaitSignal(slid, "first", &log));
    Scheduler::Instance().Start(AwaitSignal(slid, "second", &log));
    // 0.25 s is 15 frames. The tween finishes in frame 15 after the scheduler has already run, so
    // the signal is complete while the log is still empty.
    Frames(15);
    EXPECT_TRUE(slid.IsComplete());
    EXPECT_TRUE(log.empty());
    Frames(1);
    EXPECT_EQ(log, (FrameLog{{"first", 16}, {"second", 16}}));
    slid.Complete();
    // Awaiting a signal that is already complete does not suspend, so this task finishes inside
    // Start and logs without another frame.
    Scheduler::Instance().Start(AwaitSignal(slid, "late", &log));
    EXPECT_EQ(log.back(), (std::pair<std::string, uint64_t>{"late", 16}));
    EXPECT_EQ(Scheduler::Instance().RunningCount(), 0);
}

Task Child(FrameLog* log, bool fail) {
    log->emplace_back("child begins", CurrentFrame());
    co_await Engine::WaitFrames(2);
    if (fail) throw std::runtime_error("child failed");
    log->emplace_back("child ends", CurrentFrame());
}

Task Parent(FrameLog* log) {
    co_await Child(log, false);
    log->emplace_back("parent after child", CurrentFrame());
    try {
        // The exception leaves the child after its wait and is rethrown at this co_await, so the
        // parent can catch it like one from an ordinary call.
        co_await Child(log, true);
    } catch (const std::runtime_error& error) {
        log->emplace_back(error.what(), CurrentFrame());
    }
    co_await Engine::NextFrame();
    log->emplace_back("parent ends", CurrentFrame());
}

TEST_F(TaskTest, AwaitedTasksRunInsideTheirParent) {
    FrameLog log;
    Scheduler::Instance().Start(Parent(&log));
    Frames(6);
    // Each child begins in the frame its parent awaits it, and the parent goes on in the frame the
    // child ends: 0 + 2 = 2, then 2 + 2 = 4, and one more frame gives 5.
    EXPECT_EQ(log, (FrameLog{{"child begins", 0},
                             {"child ends", 2},
                             {"parent after child", 2},
                             {"child begins", 2},
                             {"child failed", 4},
                             {"parent ends", 5}}));
}

Task Throws(int* steps) {
    ++*steps;
    co_await Engine::NextFrame();
    ++*steps;
    throw std::runtime_error("broken step");
}

Task Counts(int* count) {
    for (;;) {
        ++*count;
        co_await Engine::NextFrame();
    }
}

TEST_F(TaskTest, EscapingExceptionIsLoggedAndEndsOnlyThatTask) {
    int steps = 0;
    int count = 0;
    auto failing = Scheduler::Instance().Start(Throws(&steps));
    Scheduler::Instance().Start(Counts(&count));
    testing::internal::CaptureStderr();
    Frames(3);
    std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_NE(errors.find("broken step"), std::string::npos);
    EXPECT_FALSE(failing.IsRunning());
    EXPECT_EQ(steps, 2);
    // One count inside Start plus one for each of three frames: the other task's exception cost
    // this one no turn.
    EXPECT_EQ(count, 4);
}

// Sets a flag when destroyed, to see a stopped task's locals go.
struct Alive {
    // The destructor writes through this pointer, so the flag must outlive the task. TearDown runs
    // after the test's locals are gone; end such a routine within the test body.
    bool* flag;
    explicit Alive(bool* f) : flag(f) { *flag = true; }
    ~Alive() { *flag = false; }
};

Task Routine(int* ticks, bool* alive) {
    Alive guard(alive);
    for (;;) {
        ++*ticks;
        co_await Engine::NextFrame();
    }
}

TEST_F(TaskTest, OwnerBoundRoutineStopsWhenTheOwnerGoes) {
    auto owner = std::make_shared<int>(0);
    int ticks = 0;
    bool alive = false;
    auto routine = Scheduler::Instance().Start(Routine(&ticks, &alive), owner);
    Frames(3);
    EXPECT_EQ(ticks, 4);
    // Dropping the last shared_ptr must end the routine, so the scheduler may not keep the owner
    // alive itself.
    owner.reset();
    Frames(3);
    EXPECT_EQ(ticks, 4);
    EXPECT_FALSE(alive);
    EXPECT_FALSE(routine.IsRunning());

    int neverTicks = 0;
    bool neverAlive = false;
    auto gone = std::make_shared<int>(0);
    std::weak_ptr<void> expired = gone;
    gone.reset();
    // With an owner that has already expired, the body does not even run to its first wait, so the
    // tick count stays 0.
    EXPECT_FALSE(Scheduler::Instance().Start(Routine(&neverTicks, &neverAlive), expired).IsRunning());
    EXPECT_EQ(neverTicks, 0);
}

TEST_F(TaskTest, StopByHandleDestroysTheTask) {
    int ticks = 0;
    bool alive = false;
    TaskHandle handle = Scheduler::Instance().Start(Routine(&ticks, &alive));
    Frames(2);
    EXPECT_TRUE(handle.IsRunning());
    EXPECT_TRUE(alive);
    handle.Stop();
    EXPECT_FALSE(handle.IsRunning());
    // Checked before any further frame: Stop destroys the suspended coroutine and its locals at
    // once.
    EXPECT_FALSE(alive);
    Frames(2);
    EXPECT_EQ(ticks, 3);
    EXPECT_FALSE(TaskHandle().IsRunning());
}

Task Tagged(int tag, std::vector<int>* order) {
    for (int i = 0; i < 2; ++i) {
        co_await Engine::NextFrame();
        order->push_back(tag);
    }
}

Task StopsItselfAndStartsAnother(TaskHandle* self, std::vector<int>* order) {
    // This wait is needed before self is used: the caller assigns the handle only after Start
    // returns, and Start returns at this first suspension.
    co_await Engine::NextFrame();
    Scheduler::Instance().Start(Tagged(9, order));  // runs now up to its first wait
    self->Stop();
    co_await Engine::NextFrame();
    order->push_back(-1);  // never reached
}

// Tasks resume in start order; a task started during an update waits for
// the next one, and a task may stop itself.
TEST_F(TaskTest, ResumesInStartOrderAndToleratesChangesDuringUpdate) {
    std::vector<int> order;
    TaskHandle self;
    Scheduler::Instance().Start(Tagged(1, &order));
    self = Scheduler::Instance().Start(StopsItselfAndStartsAnother(&self, &order));
    Scheduler::Instance().Start(Tagged(2, &order));
    Frames(3);
    // Frame 1 gives 1, 2 and starts tag 9, which only reaches its first wait. Frame 2 gives 1, 2,
    // 9 and frame 3 the last 9.
    EXPECT_EQ(order, (std::vector<int>{1, 2, 1, 2, 9, 9}));
    EXPECT_EQ(Scheduler::Instance().RunningCount(), 0);
}

}  // namespace
