// How long one frame of the tween manager takes with 40 tweens running: a
// busy screen's worth of moves, fades, colour changes, punches, shakes and
// sequences, all looping so none ends during the measurement.

#include <benchmark/benchmark.h>

#include <array>

#include "engine/core/Color.h"
#include "engine/core/Vec2.h"
#include "engine/time/Random.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

namespace {

using Engine::Ease;
using Engine::LoopType;
using Engine::Tween;
using Engine::Vec2;

// What a node exposes to its tweens.
struct FakeNode {
    // Written by the tweens of cases 0 and 4, which never share a node.
    Vec2 position;
    Vec2 scale{1, 1};
    float alpha = 1.0f;
    Engine::Color color;
};

constexpr int kTweenCount = 40;

// Starts 40 / 5 = 8 tweens of each kind, one per node. The lambdas keep raw pointers into the
// array, so the array must stay in place and outlive the tweens.
void StartTweens(std::array<FakeNode, kTweenCount>& nodes) {
    // A fixed seed starts the random stream at the same point for every run.
    Engine::Random::Instance().Seed(1);
    for (int i = 0; i < kTweenCount; ++i) {
        FakeNode* node = &nodes[i];
        auto getPosition = [node] { return node->position; };
        auto setPosition = [node](Vec2 v) { node->position = v; };
        switch (i % 5) {
        case 0:
            Tween::To<Vec2>(getPosition, setPosition, Vec2(100, 200), 0.5f)
                ->SetEase(Ease::OutBack)
                ->SetLoops(-1, LoopType::Yoyo);
            break;
        case 1:
            Tween::To<float>([node] { return node->alpha; }, [node](float v) { node->alpha = v; }, 0.0f, 0.3f)
                ->SetLoops(-1, LoopType::Yoyo);
            break;
        case 2:
            Tween::To<Engine::Color>([node] { return node->color; }, [node](Engine::Color v) { node->color = v; },
                                     Engine::Color(1, 0, 0, 1), 0.4f)
                ->SetLoops(-1, LoopType::Restart);
            break;
        case 3:
            Tween::Punch([node] { return node->scale; }, [node](Vec2 v) { node->scale = v; }, Vec2(0.3f, 0.3f), 1.0f,
                         10, 1.0f)
                ->SetLoops(-1);
            break;
        case 4: {
            // The shake, the pause and the callback loop as one unit: 0.5 s + 0.1 s, about 36
            // frames of 1/60 s a round.
            auto sequence = Engine::Sequence::Create();
            sequence->Append(Tween::Shake(getPosition, setPosition, Vec2(10, 10), 0.5f))
                ->AppendInterval(0.1f)
                ->AppendCallback([node] { node->alpha = 1.0f; })
                ->SetLoops(-1);
            break;
        }
        }
    }
}

void BM_StepFortyTweens(benchmark::State& state) {
    std::array<FakeNode, kTweenCount> nodes{};
    auto& manager = Engine::TweenManager::Instance();
    // The manager is shared by the whole process, so tweens left from elsewhere would add to the
    // measured frame.
    manager.KillAll();
    StartTweens(nodes);
    // Done outside the timed loop, so first-frame work stays out of the figures.
    manager.Update(1.0f / 60.0f);  // every tween past its first frame
    for (auto _ : state) {
        manager.Update(1.0f / 60.0f);
        benchmark::DoNotOptimize(nodes.data());
    }
    // Read before KillAll, which would empty the count.
    state.counters["tweens"] = manager.ActiveCount();
    // Must run before nodes goes out of scope, since the tweens' lambdas point into it.
    manager.KillAll();
}
// Fifteen runs are reported only as aggregates such as mean and median, which evens out noise in
// so short a step.
BENCHMARK(BM_StepFortyTweens)->Repetitions(15)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
