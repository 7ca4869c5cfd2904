// The event screen's load on a Saturday of the Myths & Legends event, in the
// real game started headless in this process: the first load of a run (the
// layouts read, the category's questions, logo, icon and background decoded)
// and a later load (the bar, steps and controls only). Both happen at the
// start of the slide to the screen, so they show as one long frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "bench/support/BenchGame.h"
#include "events/EventScene.h"
#include "shell/GameManager.h"
#include "shell/SceneManager.h"
#include "shell/audio/AudioManager.h"

namespace {
// The started game on a Saturday of the event, made once for all the benchmarks of this program.
BenchGame& Game() {
    static BenchGame game("2027-01-09T14:30:00Z");
    return game;
}

EventScene& Scene() { return *Game().Game().SceneManager->EventScene; }
}  // namespace

static void EventSceneFirstLoad(benchmark::State& state) {
    EventScene& scene = Scene();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        scene.Load(nullptr, false);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}
BENCHMARK(EventSceneFirstLoad)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

static void EventSceneLaterLoad(benchmark::State& state) {
    EventScene& scene = Scene();
    scene.Load(nullptr, false);
    for (auto _ : state) scene.Load(nullptr, true);
}
BENCHMARK(EventSceneLaterLoad)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
