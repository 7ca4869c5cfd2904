/*
 * Runs tweens through the shared TweenManager in steps of a sixtieth of a second and checks what
 * they write, when their callbacks fire and when they leave the manager. Recorded supplies the
 * getter and setter of a test property and counts the writes, while the fixture's log keeps
 * callback names in firing order. Because the manager is a single instance shared by the tests,
 * the fixture clears it before and after each one. Two parameterized suites run the same steps
 * over several loop types, and the closing test calls the interpolation directly, without a
 * manager.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/tween/TweenValue.h"
#include "tests/engine/TweenTestSupport.h"

namespace {

using namespace TweenTestSupport;
using Engine::Color;
using Engine::Ease;
using Engine::LoopType;
using Engine::Tween;
using Engine::Vec2;

class TweenTest : public TweenFixture {};

// Halfway through, OutQuad gives 1 - (1 - 0.5)^2 = 0.75, where a linear tween would give 0.5, so
// the value alone tells the two apart.
TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    Recorded<float> p;
    auto t = Tween::To<float>(p.Get(), p.Set(), 1.0f, 1.0f);
    EXPECT_EQ(t->GetEase(), Ease::OutQuad);
    Frames(30);
    EXPECT_NEAR(p.value, 0.75f, 1e-4f);
}

// Frame deltas carry rounding: 30 frames a hair short of 1/60 s sum to just
// under 0.5 s. The tween must still end on the 30th frame, exactly on its
// target, and leave the manager.
TEST_F(TweenTest, EndsExactlyOnTargetOnTheLastFrame) {
    // The largest float below kFrame, so that the shortfall is as small as a float step can make
    // it.
    const float shortFrame = std::nextafter(kFrame, 0.0f);
    Recorded<float> p{0.1f};
    auto t = Tween::To<float>(p.Get(), p.Set(), 0.7f, 0.5f);
    t->SetEase(Ease::Linear)->OnComplete(log.Note("complete"));
    Frames(29, shortFrame);
    EXPECT_NE(p.value, 0.7f);
    EXPECT_EQ(manager().ActiveCount(), 1);
    Frames(1, shortFrame);
    // Compared exactly: computing 0.1 + (0.7 - 0.1) in floats need not give 0.7, so the last write
    // has to be the target itself.
    EXPECT_EQ(p.value, 0.7f);
    EXPECT_TRUE(t->IsComplete());
    EXPECT_FALSE(t->IsActive());
    EXPECT_EQ(manager().ActiveCount(), 0);
    Frames(5);
    EXPECT_EQ(log.Count("complete"), 1);
    // One write for each of the 30 frames, and none from the five frames run after the end.
    EXPECT_EQ(p.writes, 30);
}

// Each tween lasts 1 s, so 30 frames show the midpoint and 60 the end. To goes to the given value,
// By adds to the current one (5 + -2 = 3), and From jumps to the given value and returns to the
// one the property had (9 back to 3).
TEST_F(TweenTest, EveryValueTypeAndModeReachesItsEnd) {
    Recorded<int> count{10};
    Recorded<Vec2> position{Vec2(1, 2)};
    Recorded<Color> colour{Color(0, 0, 0, 1)};
    Recorded<float> byValue{5.0f};
    Recorded<float> fromValue{3.0f};
    // Value takes both ends as arguments, so this property hands over a setter and no getter.
    Recorded<float> plain;
    Tween::To<int>(count.Get(), count.Set(), 13, 1.0f)->SetEase(Ease::Linear);
    Tween::To<Vec2>(position.Get(), position.Set(), Vec2(5, -2), 1.0f)->SetEase(Ease::Linear);
    Tween::To<Color>(colour.Get(), colour.Set(), Color(1, 0.5f, 0, 0), 1.0f)->SetEase(Ease::Linear);
    Tween::By<float>(byValue.Get(), byValue.Set(), -2.0f, 1.0f)->SetEase(Ease::Linear);
    Tween::From<float>(fromValue.Get(), fromValue.Set(), 9.0f, 1.0f)->SetEase(Ease::Linear);
    Tween::Value<float>(4.0f, 8.0f, 1.0f, plain.Set())->SetEase(Ease::Linear);
    EXPECT_EQ(fromValue.value, 9.0f);  // From shows its start at once

    Frames(30);
    EXPECT_EQ(count.value, 12);  // 11.5 rounds away from zero
    EXPECT_NEAR(position.value.x, 3.0f, 1e-4f);
    EXPECT_NEAR(position.value.y, 0.0f, 1e-4f);
    EXPECT_NEAR(colour.value.g, 0.25f, 1e-4f);
    EXPECT_NEAR(colour.value.a, 0.5f, 1e-4f);
    EXPECT_NEAR(byValue.value, 4.0f, 1e-4f);
    EXPECT_NEAR(fromValue.value, 6.0f, 1e-4f);
    EXPECT_NEAR(plain.value, 6.0f, 1e-4f);

    Frames(30);
    EXPECT_EQ(count.value, 13);
    EXPECT_EQ(position.value, Vec2(5, -2));
    EXPECT_EQ(colour.value, Color(1, 0.5f, 0, 0));
    EXPECT_EQ(byValue.value, 3.0f);
    EXPECT_EQ(fromValue.value, 3.0f);
    EXPECT_EQ(plain.value, 8.0f);
}

// The start is read when the delay ends, so a value changed meanwhile is
// where the tween starts from; nothing is written during the delay.
TEST_F(TweenTest, DelayWaitsAndStartValueIsReadWhenItEnds) {
    // The start value changes from 0 to 4 in the middle of the delay. If it were read at creation,
    // the tween would be at 5 halfway instead of 4 + (10 - 4) * 0.5 = 7.
    Recorded<float> p{0.0f};
    auto t = Tween::To<float>(p.Get(), p.Set(), 10.0f, 1.0f);
    t->SetDelay(0.5f)->SetEase(Ease::Linear)->OnStart(log.Note("start"))->OnPlay(log.Note("play"));
    const float shortFrame = std::nextafter(kFrame, 0.0f);
    Frames(20, shortFrame);
    EXPECT_EQ(p.writes, 0);
    EXPECT_TRUE(log.events.empty());
    // Assigned directly and not through Set, so it does not count as a write.
    p.value = 4.0f;
    Frames(10, shortFrame);  // the delay ends on this frame, with nothing left over
    // Both callbacks wait for the delay to end and then fire on the same frame, play before start.
    EXPECT_EQ(log.events, (std::vector<std::string>{"play", "start"}));
    EXPECT_EQ(p.value, 4.0f);
    Frames(30);
    EXPECT_NEAR(p.value, 7.0f, 1e-4f);
    Frames(30);
    EXPECT_EQ(log.Count("start"), 1);
    EXPECT_EQ(p.value, 10.0f);
}

// One loop setting with the values expected at frame 45 and after the last round. The name becomes
// the suffix of the generated test's name.
struct LoopCase {
    const char* name;
    int loops;
    LoopType type;
    float endValue;
    float valueAfterOneAndAHalfRounds;
};

class TweenLoopTest : public TweenFixture, public ::testing::WithParamInterface<LoopCase> {};

// A round lasts 0.5 s, which is 30 frames, so frame 45 is the middle of the second round with one
// step counted.
TEST_P(TweenLoopTest, EndValuesAndRoundCounts) {
    const LoopCase& c = GetParam();
    Recorded<float> p{0.0f};
    auto t = Tween::To<float>(p.Get(), p.Set(), 1.0f, 0.5f);
    t->SetLoops(c.loops, c.type)->SetEase(Ease::Linear);
    t->OnStepComplete(log.Note("step"))->OnComplete(log.Note("complete"));
    Frames(45);
    EXPECT_NEAR(p.value, c.valueAfterOneAndAHalfRounds, 1e-4f);
    EXPECT_EQ(log.Count("step"), 1);
    // The frames left until the last round ends: 15 for two rounds, 45 for three. A case with a
    // single round would make this negative and run nothing.
    Frames(30 * c.loops - 45);
    EXPECT_EQ(p.value, c.endValue);
    EXPECT_EQ(log.Count("step"), c.loops);
    EXPECT_EQ(log.Count("complete"), 1);
    // The last round reports its step before the tween reports completion.
    EXPECT_EQ(log.events.back(), "complete");
    EXPECT_EQ(t->CompletedLoops(), c.loops);
    EXPECT_FALSE(t->IsActive());
}

// Yoyo turns back on every second round, so an even count ends at the start value 0 and an odd one
// at 1. Incremental starts each round where the previous one ended, giving 1.5 in the middle of
// the second round and 3 after three.
INSTANTIATE_TEST_SUITE_P(Loops, TweenLoopTest,
                         ::testing::Values(LoopCase{"Restart", 2, LoopType::Restart, 1.0f, 0.5f},
                                           LoopCase{"YoyoEven", 2, LoopType::Yoyo, 0.0f, 0.5f},
                                           LoopCase{"YoyoOdd", 3, LoopType::Yoyo, 1.0f, 0.5f},
                                           LoopCase{"Incremental", 3, LoopType::Incremental, 3.0f, 1.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

// A big frame that crosses several round ends still counts each of them.
TEST_F(TweenTest, EndlessLoopsCountRoundsAndNeverComplete) {
    Recorded<float> p;
    auto t = Tween::To<float>(p.Get(), p.Set(), 1.0f, 0.25f);
    t->SetLoops(-1, LoopType::Yoyo)->OnStepComplete(log.Note("step"))->OnComplete(log.Note("complete"));
    // 1.1 s holds 4.4 rounds of 0.25 s, so this one update has to report four steps.
    manager().Update(1.1f);
    EXPECT_EQ(log.Count("step"), 4);
    Frames(600);
    // 600 frames add 10 s. In all 11.1 s make 44.4 rounds, so the 0.4 round left over from the big
    // frame must have been carried on.
    EXPECT_EQ(log.Count("step"), 44);
    EXPECT_EQ(log.Count("complete"), 0);
    EXPECT_TRUE(t->IsPlaying());
    EXPECT_TRUE(std::isinf(t->Duration(true)));
}

// A plain Kill leaves the value where it was and skips OnComplete. Kill(true) writes the end value
// first and then fires OnComplete before OnKill. Both take the tween out of the manager at once,
// without waiting for an update.
TEST_F(TweenTest, KillStopsWhereItIsAndKillCompleteJumpsToTheEnd) {
    Recorded<float> stopped;
    Recorded<float> finished;
    auto a = Tween::To<float>(stopped.Get(), stopped.Set(), 1.0f, 1.0f);
    a->OnComplete(log.Note("a complete"))->OnKill(log.Note("a kill"));
    auto b = Tween::To<float>(finished.Get(), finished.Set(), 1.0f, 1.0f);
    b->OnComplete(log.Note("b complete"))->OnKill(log.Note("b kill"));
    Frames(10);
    float stoppedAt = stopped.value;
    a->Kill();
    b->Kill(true);
    EXPECT_EQ(log.events, (std::vector<std::string>{"a kill", "b complete", "b kill"}));
    EXPECT_EQ(finished.value, 1.0f);
    EXPECT_FALSE(a->IsActive());
    EXPECT_EQ(manager().ActiveCount(), 0);
    Frames(10);
    EXPECT_EQ(stopped.value, stoppedAt);
    a->Kill(true);  // a dead tween stays dead
    EXPECT_EQ(log.Count("a complete"), 0);
}

// One loop setting and the value Complete must land on, for a tween from 0 to 2.
struct CompleteCase {
    const char* name;
    int loops;
    LoopType type;
    float endValue;
};

class TweenCompleteTest : public TweenFixture, public ::testing::WithParamInterface<CompleteCase> {};

// Complete lands on the final value, also before the delay is over, and runs
// each callback once.
TEST_P(TweenCompleteTest, JumpsToTheEndWithCallbacksOnce) {
    // Three frames are well inside the 0.5 s delay, so Complete has to start the tween as well as
    // end it, which is why OnStart is still expected. The second call finds the tween ended and
    // must add no events.
    const CompleteCase& c = GetParam();
    Recorded<float> p;
    auto t = Tween::To<float>(p.Get(), p.Set(), 2.0f, 1.0f);
    t->SetLoops(c.loops, c.type)->SetDelay(0.5f);
    t->OnStart(log.Note("start"))->OnStepComplete(log.Note("step"))->OnComplete(log.Note("complete"));
    Frames(3);
    t->Complete();
    t->Complete();
    EXPECT_EQ(p.value, c.endValue);
    EXPECT_EQ(log.Count("start"), 1);
    // A single step even where several rounds were left: the jump does not report the rounds it
    // skips.
    EXPECT_EQ(log.Count("step"), 1);
    EXPECT_EQ(log.Count("complete"), 1);
    EXPECT_EQ(log.events.back(), "complete");
    EXPECT_FALSE(t->IsActive());
}

// The end value follows the loop type: two yoyo rounds finish back at 0 and two incremental ones
// at 2 + 2 = 4. An endless tween has no last round, so Complete takes it to the end of the current
// one, at 2.
INSTANTIATE_TEST_SUITE_P(Complete, TweenCompleteTest,
                         ::testing::Values(CompleteCase{"Once", 1, LoopType::Restart, 2.0f},
                                           CompleteCase{"RestartThrice", 3, LoopType::Restart, 2.0f},
                                           CompleteCase{"YoyoTwice", 2, LoopType::Yoyo, 0.0f},
                                           CompleteCase{"IncrementalTwice", 2, LoopType::Incremental, 4.0f},
                                           CompleteCase{"EndlessStopsAtRoundEnd", -1, LoopType::Restart, 2.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

// Pausing before the first update holds back the writes as well as OnPlay. Paused frames do not
// count as playing time: 15 played frames give 0.25, and 45 more make up the full second.
TEST_F(TweenTest, PauseHoldsAndPlayResumes) {
    Recorded<float> p;
    auto t = Tween::To<float>(p.Get(), p.Set(), 1.0f, 1.0f);
    t->SetEase(Ease::Linear)->OnPlay(log.Note("play"));
    t->Pause();
    Frames(30);
    EXPECT_EQ(p.writes, 0);
    EXPECT_FALSE(t->IsPlaying());
    EXPECT_EQ(manager().ActiveCount(), 1);  // paused tweens stay alive
    t->Play();
    Frames(15);
    t->Pause();
    Frames(15);
    EXPECT_NEAR(p.value, 0.25f, 1e-4f);
    t->Play();
    Frames(45);
    EXPECT_EQ(p.value, 1.0f);
    // Once for the first Play and once for resuming after the second pause.
    EXPECT_EQ(log.Count("play"), 2);
}

// Restart goes back to the start value read the first time and plays the
// delay again; a kept tween can be restarted after it completed.
TEST_F(TweenTest, RestartReplaysFromTheStart) {
    // The delay takes 15 frames and the tween 30, so frame 30 is halfway from 1 to 3.
    Recorded<float> p{1.0f};
    auto t = Tween::To<float>(p.Get(), p.Set(), 3.0f, 0.5f);
    // Without this the tween would leave the manager on completing, and the second Restart below
    // needs it still alive.
    t->SetDelay(0.25f)->SetAutoKill(false)->SetEase(Ease::Linear);
    t->OnStart(log.Note("start"))->OnComplete(log.Note("complete"));
    Frames(15 + 15);
    EXPECT_NEAR(p.value, 2.0f, 1e-4f);
    t->Restart();
    // The start value is written by Restart itself, before any update.
    EXPECT_EQ(p.value, 1.0f);
    Frames(15);
    EXPECT_EQ(p.value, 1.0f);  // in the delay again
    Frames(30);
    EXPECT_EQ(p.value, 3.0f);
    EXPECT_TRUE(t->IsActive());
    EXPECT_FALSE(t->IsPlaying());
    // Passing false skips the delay: 15 frames are enough to be halfway again.
    t->Restart(false);
    Frames(15);
    EXPECT_NEAR(p.value, 2.0f, 1e-4f);
    Frames(15);
    // The first run was cut short by Restart, so only the second and third completed. OnStart
    // belongs to the first run and is not repeated.
    EXPECT_EQ(log.Count("complete"), 2);
    EXPECT_EQ(log.Count("start"), 1);
}

// A target that is gone must never be written to, whether its tween runs on
// its own, in a sequence, or is asked to complete.
TEST_F(TweenTest, ExpiredLinkKillsWithoutTouchingTheTarget) {
    // The sole owner of the linked object. The tweens must not keep it alive, or the reset below
    // would not expire the link.
    auto target = std::make_shared<int>(0);
    Recorded<float> alone;
    Recorded<float> completed;
    Recorded<float> nested;
    Recorded<float> sibling;
    Tween::To<float>(alone.Get(), alone.Set(), 1.0f, 1.0f)->SetLink(target)->OnKill(log.Note("killed"));
    auto toComplete = Tween::To<float>(completed.Get(), completed.Set(), 1.0f, 1.0f)->SetLink(target);
    auto inner = Tween::To<float>(nested.Get(), nested.Set(), 1.0f, 1.0f);
    inner->SetLink(target);
    auto s = Engine::Sequence::Create();
    s->Append(inner)->Join(Tween::To<float>(sibling.Get(), sibling.Set(), 1.0f, 1.0f));
    // One frame lets each tween write once, which the write counts below start from.
    Frames(1);
    int alonesWrites = alone.writes;
    target.reset();
    Frames(1);
    // A completing kill would normally write the end value; with the link expired, the count must
    // stay at 1.
    toComplete->Kill(true);
    Frames(60);
    EXPECT_EQ(alone.writes, alonesWrites);
    EXPECT_EQ(completed.writes, 1);
    EXPECT_EQ(nested.writes, 1);
    // Losing one child does not stop the sequence: the sibling joined to it still plays its full
    // second.
    EXPECT_EQ(sibling.value, 1.0f);
    EXPECT_EQ(log.Count("killed"), 1);
    EXPECT_FALSE(inner->IsActive());
    EXPECT_EQ(manager().ActiveCount(), 0);
}

// All three tweens drive the same property, so only link and id can tell them apart. The return
// values are the numbers of tweens killed.
TEST_F(TweenTest, KillByLinkAndByIdKillOnlyTheirOwn) {
    auto node = std::make_shared<int>(1);
    auto other = std::make_shared<int>(2);
    Recorded<float> p;
    auto linked = Tween::To<float>(p.Get(), p.Set(), 1.0f, 1.0f)->SetLink(node);
    // Despite its name this one has a link, to another object, and an id of its own, so it must
    // survive both kills.
    auto unlinked = Tween::To<float>(p.Get(), p.Set(), 1.0f, 1.0f)->SetLink(other)->SetId("pulse");
    auto named = Tween::To<float>(p.Get(), p.Set(), 1.0f, 1.0f)->SetId("wheel");
    EXPECT_EQ(manager().KillByLink(node.get()), 1);
    EXPECT_FALSE(linked->IsActive());
    EXPECT_EQ(manager().KillById("wheel"), 1);
    EXPECT_EQ(manager().KillById(""), 0);
    EXPECT_FALSE(named->IsActive());
    EXPECT_TRUE(unlinked->IsActive());
    EXPECT_EQ(manager().ActiveCount(), 1);
}

// Callbacks run inside Update may kill tweens not yet stepped, kill their
// own tween and create new ones; a tween made during Update waits for the
// next one.
TEST_F(TweenTest, CallbacksMayKillAndCreateTweensDuringUpdate) {
    // The order of creation matters: first is stepped before second, so its callback can kill
    // second before that has written anything.
    Recorded<float> victim;
    Recorded<float> created;
    std::shared_ptr<Tween> made;
    std::shared_ptr<Tween> self;
    auto first = Tween::To<float>(created.Get(), created.Set(), 0.0f, 1.0f);
    auto second = Tween::To<float>(victim.Get(), victim.Set(), 1.0f, 1.0f);
    first->OnUpdate([&] {
        second->Kill();
        // The guard keeps this to one new tween, and made lets the test see that it exists.
        if (!made) made = Tween::To<float>(created.Get(), created.Set(), 5.0f, 0.1f)->SetEase(Ease::Linear);
        self->Kill();
    });
    self = first;
    Frames(1);
    EXPECT_EQ(victim.writes, 0);
    EXPECT_FALSE(first->IsActive());
    ASSERT_TRUE(made);
    EXPECT_EQ(created.value, 0.0f);
    EXPECT_EQ(manager().ActiveCount(), 1);
    // The new tween lasts 0.1 s, or six frames. Three frames take it halfway to 5 only if the
    // frame it was created in did not count.
    Frames(3);
    EXPECT_NEAR(created.value, 2.5f, 1e-4f);
    self.reset();
}

// The first tween writes its value and then its OnUpdate clears the manager, so the update already
// under way must skip the second one.
TEST_F(TweenTest, KillAllInsideACallbackStopsEveryTween) {
    Recorded<float> a;
    Recorded<float> b;
    Tween::To<float>(a.Get(), a.Set(), 1.0f, 1.0f)->OnUpdate([] { manager().KillAll(); });
    Tween::To<float>(b.Get(), b.Set(), 1.0f, 1.0f);
    Frames(2);
    EXPECT_EQ(a.writes, 1);
    EXPECT_EQ(b.writes, 0);
    EXPECT_EQ(manager().ActiveCount(), 0);
}

// The value is written before OnUpdate throws, hence one write and no more. The exception must not
// leave Update, or the other tween would miss its frames and the test would abort.
TEST_F(TweenTest, ThrowingCallbackEndsOnlyItsOwnTween) {
    Recorded<float> failing;
    Recorded<float> other;
    auto bad = Tween::To<float>(failing.Get(), failing.Set(), 1.0f, 1.0f);
    bad->OnUpdate([] { throw std::runtime_error("bad callback"); });
    Tween::To<float>(other.Get(), other.Set(), 1.0f, 0.5f);
    // The manager's report of the exception is caught here so that its text can be checked.
    testing::internal::CaptureStderr();
    Frames(30);
    std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_NE(errors.find("bad callback"), std::string::npos);
    EXPECT_FALSE(bad->IsActive());
    EXPECT_EQ(failing.writes, 1);
    EXPECT_EQ(other.value, 1.0f);
}

// With no duration there is no fraction of it to compute, so the first update goes straight to the
// end value. Creating the tween is not enough: it completes in Update.
TEST_F(TweenTest, ZeroDurationEndsOnFirstUpdate) {
    Recorded<Vec2> p{Vec2(1, 1)};
    Tween::To<Vec2>(p.Get(), p.Set(), Vec2(4, 4), 0.0f)->OnComplete(log.Note("complete"));
    Frames(1);
    EXPECT_EQ(p.value, Vec2(4, 4));
    EXPECT_EQ(log.Count("complete"), 1);
    EXPECT_EQ(manager().ActiveCount(), 0);
}

// Neither Duration form includes the delay: one round is 0.5 s and all three are 1.5 s.
TEST_F(TweenTest, ElapsedAndDuration) {
    Recorded<float> p;
    auto t = Tween::To<float>(p.Get(), p.Set(), 1.0f, 0.5f)->SetLoops(3)->SetDelay(1.0f);
    EXPECT_DOUBLE_EQ(t->Duration(), 0.5);
    EXPECT_DOUBLE_EQ(t->Duration(true), 1.5);
    Frames(60 + 40);
    // Of the 100 frames, 60 go to the delay and 40 to playing. Counted over all rounds that is 40
    // frames; within the current round it is 40 - 30 = 10.
    EXPECT_NEAR(t->Elapsed(), 40.0 / 60.0, 1e-6);
    EXPECT_NEAR(t->Elapsed(false), 10.0 / 60.0, 1e-6);
}

// Position 1 must return the end value bit for bit. Whole numbers go to the nearest one on either
// side of zero: 4.4 gives 4 and -4.6 gives -5.
TEST(TweenValue, EndsAreExactAndWholeNumbersRound) {
    EXPECT_EQ(Engine::TweenValue<float>::Interpolate(0.1f, 0.7f, 1.0), 0.7f);
    EXPECT_EQ(Engine::TweenValue<Vec2>::Interpolate({0.1f, 0.3f}, {0.7f, 0.9f}, 1.0), Vec2(0.7f, 0.9f));
    EXPECT_EQ(Engine::TweenValue<int>::Interpolate(0, 10, 0.44), 4);
    EXPECT_EQ(Engine::TweenValue<int>::Interpolate(0, -10, 0.46), -5);
    // A position past 1 is not clamped, so an ease that overshoots can carry the value beyond its
    // end: 1 + 1 * 1.25 = 2.25.
    EXPECT_FLOAT_EQ(Engine::TweenValue<float>::Interpolate(1.0f, 2.0f, 1.25), 2.25f);
}

}  // namespace
