#include <gtest/gtest.h>

#include <memory>

#include "tests/engine/TweenTestSupport.h"

namespace {

using namespace TweenTestSupport;
using Engine::Ease;
using Engine::LoopType;
using Engine::Sequence;
using Engine::Tween;

class TweenSequenceTest : public TweenFixture {
protected:
    // A linear 0 -> 1 tween of `p` lasting `seconds`.
    static std::shared_ptr<Tween> Ramp(Recorded<float>& p, float seconds) {
        return Tween::To<float>(p.Get(), p.Set(), 1.0f, seconds)->SetEase(Ease::Linear);
    }
};

// Append goes after everything, Join alongside the last placed tween,
// Insert at its own time, and a placed tween's delay waits before it.
TEST_F(TweenSequenceTest, PlacesTweensOnTheTimeline) {
    Recorded<float> a;
    Recorded<float> joined;
    Recorded<float> appended;
    Recorded<float> inserted;
    Recorded<float> delayed;
    auto s = Sequence::Create();
    s->Append(Ramp(a, 1.0f))
        ->Join(Ramp(joined, 0.5f))
        ->Append(Ramp(appended, 1.0f))
        ->Insert(0.25f, Ramp(inserted, 0.5f))
        ->Join(Ramp(delayed, 0.5f)->SetDelay(0.5f));
    EXPECT_DOUBLE_EQ(s->Duration(), 2.0);
    EXPECT_EQ(s->GetEase(), Ease::Linear);  // a timeline keeps its times

    Frames(30);  // t = 0.5
    EXPECT_NEAR(a.value, 0.5f, 1e-4f);
    EXPECT_EQ(joined.value, 1.0f);
    EXPECT_EQ(appended.writes, 0);
    EXPECT_NEAR(inserted.value, 0.5f, 1e-4f);
    EXPECT_EQ(delayed.writes, 0);
    Frames(30);  // t = 1.0
    EXPECT_EQ(a.value, 1.0f);
    EXPECT_EQ(inserted.value, 1.0f);
    EXPECT_NEAR(delayed.value, 0.5f, 1e-4f);
    EXPECT_NEAR(appended.value, 0.0f, 1e-4f);
    Frames(60);
    EXPECT_EQ(appended.value, 1.0f);
    EXPECT_EQ(delayed.value, 1.0f);
    EXPECT_FALSE(s->IsActive());
}

// Callbacks fire once each, in time order, at the frame that reaches them;
// intervals, PrependInterval and Prepend move what follows.
TEST_F(TweenSequenceTest, CallbacksFireInTimelineOrder) {
    Recorded<float> first;
    int frame = 0;
    std::vector<std::pair<std::string, int>> calls;
    auto note = [&](std::string name) { return [&, name] { calls.emplace_back(name, frame); }; };
    auto s = Sequence::Create();
    s->AppendCallback(note("start"))
        ->AppendInterval(0.5f)
        ->AppendCallback(note("half"))
        ->InsertCallback(0.25f, note("quarter"))
        ->PrependInterval(0.25f)
        ->Prepend(Ramp(first, 0.5f)->OnComplete(note("first done")))
        ->OnComplete(note("sequence done"));
    EXPECT_DOUBLE_EQ(s->Duration(), 1.25);
    for (frame = 1; frame <= 90; ++frame) Frames(1);
    using Call = std::pair<std::string, int>;
    EXPECT_EQ(calls, (std::vector<Call>{{"first done", 30}, {"start", 45}, {"quarter", 60}, {"half", 75},
                                        {"sequence done", 75}}));
}

TEST_F(TweenSequenceTest, SequenceDelayAndCallbackOnlySequence) {
    int called = 0;
    auto s = Sequence::Create()->AppendCallback([&] { ++called; })->SetDelay(0.5f);
    Frames(29);
    EXPECT_EQ(called, 0);
    Frames(1);
    EXPECT_EQ(called, 1);
    Frames(5);
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(s->IsActive());

    int delayed = 0;
    Tween::DelayedCall(0.25f, [&] { ++delayed; });
    Frames(14);
    EXPECT_EQ(delayed, 0);
    Frames(1);
    EXPECT_EQ(delayed, 1);
}

// Two tweens of one property in a row, played in one big jump: they must be
// applied in timeline order, the second starting where the first ended.
TEST_F(TweenSequenceTest, BigJumpPlaysSameTargetTweensInOrder) {
    Recorded<float> p{0.0f};
    auto s = Sequence::Create();
    s->Append(Tween::To<float>(p.Get(), p.Set(), 280.0f, 0.66f))
        ->Append(Tween::To<float>(p.Get(), p.Set(), -280.0f, 0.66f));
    manager().Update(1.0f);
    EXPECT_GT(p.value, -280.0f);
    EXPECT_LT(p.value, 280.0f);
    manager().Update(1.0f);
    EXPECT_EQ(p.value, -280.0f);
    EXPECT_EQ(p.history.front(), 280.0f);
}

struct SequenceLoopCase {
    const char* name;
    LoopType type;
    float valueAtOneAndAQuarterRounds;
    float valueAtOneAndThreeQuarterRounds;
    float endValue;
};

class TweenSequenceLoopTest : public TweenSequenceTest, public ::testing::WithParamInterface<SequenceLoopCase> {};

// A sweep out and back: Restart rounds rewind the children (their captured
// start values included), Yoyo rounds play the timeline backwards.
TEST_P(TweenSequenceLoopTest, RoundsRewindOrReverseTheChildren) {
    const SequenceLoopCase& c = GetParam();
    Recorded<float> p{0.0f};
    int calls = 0;
    auto s = Sequence::Create();
    s->Append(Tween::To<float>(p.Get(), p.Set(), 10.0f, 0.5f)->SetEase(Ease::Linear))
        ->AppendCallback([&] { ++calls; })
        ->Append(Tween::To<float>(p.Get(), p.Set(), 20.0f, 0.5f)->SetEase(Ease::Linear))
        ->SetLoops(2, c.type)
        ->OnStepComplete(log.Note("step"));
    Frames(60);
    EXPECT_EQ(p.value, 20.0f);
    Frames(15);
    EXPECT_NEAR(p.value, c.valueAtOneAndAQuarterRounds, 1e-3f);
    manager().Update(0.5f);  // one frame across both children
    EXPECT_NEAR(p.value, c.valueAtOneAndThreeQuarterRounds, 1e-3f);
    Frames(15);
    EXPECT_EQ(p.value, c.endValue);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(log.Count("step"), 2);
}

INSTANTIATE_TEST_SUITE_P(Loops, TweenSequenceLoopTest,
                         ::testing::Values(SequenceLoopCase{"Restart", LoopType::Restart, 5.0f, 15.0f, 20.0f},
                                           SequenceLoopCase{"Yoyo", LoopType::Yoyo, 15.0f, 5.0f, 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenSequenceTest, CompleteRunsPendingCallbacksOnceAndKillEndsChildren) {
    Recorded<float> a;
    Recorded<float> b;
    std::vector<std::string> order;
    auto first = Ramp(a, 0.5f);
    first->OnComplete([&] { order.push_back("a done"); });
    auto s = Sequence::Create();
    s->Append(first)
        ->AppendCallback([&] { order.push_back("between"); })
        ->Append(Ramp(b, 0.5f))
        ->AppendCallback([&] { order.push_back("end"); })
        ->SetLoops(3)
        ->OnComplete([&] { order.push_back("complete"); });
    Frames(10);
    s->Complete();
    EXPECT_EQ(order, (std::vector<std::string>{"a done", "between", "end", "complete"}));
    EXPECT_EQ(a.value, 1.0f);
    EXPECT_EQ(b.value, 1.0f);
    EXPECT_FALSE(s->IsActive());
    EXPECT_FALSE(first->IsActive());

    Recorded<float> c;
    auto child = Ramp(c, 1.0f);
    auto killed = Sequence::Create()->Append(child);
    Frames(10);
    killed->Kill();
    float at = c.value;
    Frames(10);
    EXPECT_EQ(c.value, at);
    EXPECT_FALSE(child->IsActive());
}

// Control calls made by the sequence's own callbacks while it plays take
// effect once the frame's drawing is over.
TEST_F(TweenSequenceTest, CallbacksMayControlTheirOwnSequence) {
    Recorded<float> p;
    Recorded<float> q;
    int after = 0;
    std::shared_ptr<Sequence> s = Sequence::Create();
    s->Append(Ramp(p, 0.5f))->AppendCallback([&] { s->Kill(true); })->Append(Ramp(q, 0.5f));
    s->AppendCallback([&] { ++after; });
    Frames(30);
    EXPECT_EQ(q.value, 1.0f);  // killed with completion
    EXPECT_EQ(after, 1);
    EXPECT_FALSE(s->IsActive());

    Recorded<float> r;
    int restarts = 0;
    std::shared_ptr<Sequence> again = Sequence::Create();
    again->Append(Ramp(r, 0.5f))->AppendCallback([&] {
        if (++restarts < 3) again->Restart();
    });
    Frames(100);
    EXPECT_EQ(restarts, 3);
    EXPECT_EQ(r.value, 1.0f);
    s.reset();
    again.reset();
}

TEST_F(TweenSequenceTest, RefusesEditsOnceStartedAndTweensPlacedElsewhere) {
    Recorded<float> p;
    Recorded<float> q;
    auto shared = Ramp(p, 0.5f);
    auto s = Sequence::Create()->Append(shared);
    auto other = Sequence::Create()->Append(shared);  // already placed in s
    EXPECT_DOUBLE_EQ(other->Duration(), 0.0);
    s->Append(s);
    EXPECT_DOUBLE_EQ(s->Duration(), 0.5);
    Frames(1);
    s->Append(Ramp(q, 1.0f));
    EXPECT_DOUBLE_EQ(s->Duration(), 0.5);
    // s, and q's refused ramp running alone; the empty sequence has ended.
    EXPECT_EQ(manager().ActiveCount(), 2);
    EXPECT_FALSE(other->IsActive());
}

// Restart shows every child's start value at once, the first child's last,
// since it is the one the timeline starts with.
TEST_F(TweenSequenceTest, RestartRewindsChildrenToTheirStartValues) {
    Recorded<float> p{0.0f};
    auto s = Sequence::Create();
    s->Append(Tween::To<float>(p.Get(), p.Set(), 10.0f, 0.5f))
        ->Append(Tween::To<float>(p.Get(), p.Set(), 20.0f, 0.5f))
        ->SetAutoKill(false);
    Frames(45);
    s->Restart();
    EXPECT_EQ(p.value, 0.0f);
    Frames(60);
    EXPECT_EQ(p.value, 20.0f);
    s->Restart();
    EXPECT_EQ(p.value, 0.0f);
    Frames(30);
    EXPECT_EQ(p.value, 10.0f);
}

// A nested sequence is played by its parent like any other tween.
TEST_F(TweenSequenceTest, NestedSequencesPlayInsideTheirParent) {
    Recorded<float> inner;
    Recorded<float> outer;
    auto child = Sequence::Create()->AppendInterval(0.25f)->Append(Ramp(inner, 0.25f));
    auto parent = Sequence::Create()->Append(Ramp(outer, 0.5f))->Append(child);
    EXPECT_DOUBLE_EQ(parent->Duration(), 1.0);
    Frames(44);
    EXPECT_EQ(outer.value, 1.0f);
    EXPECT_EQ(inner.writes, 0);
    Frames(16);
    EXPECT_EQ(inner.value, 1.0f);
    EXPECT_FALSE(parent->IsActive());
}

}  // namespace
