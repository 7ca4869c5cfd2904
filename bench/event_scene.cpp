// The event screen's load on a Saturday of the Myths & Legends event, in the
// real game started headless in this process: the first load of a run (the
// layouts read, the category's questions, logo, icon and background decoded)
// and a later load (the bar, steps and controls only). Both happen at the
// start of the slide to the screen, so they show as one long frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "app/GameWorld.h"
#include "bench/support/BenchDataFolder.h"
#include "engine/app/App.h"
#include "engine/core/IsoTime.h"
#include "engine/system/Reachability.h"
#include "engine/task/Scheduler.h"
#include "engine/time/Clock.h"
#include "engine/tween/TweenManager.h"
#include "events/EventScene.h"
#include "shell/GameManager.h"
#include "shell/SceneManager.h"
#include "shell/audio/AudioManager.h"

namespace {
// The started game, made once for all the benchmarks of this program.
struct StartedGame {
    StartedGame() {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        folder = MakeBenchDataFolder();
        auto& clock = Engine::Clock::Instance();
        clock.ResetForTests();
        clock.SetFixedStep(1.0 / 60.0);
        clock.SetUtcNow(*Engine::IsoTime::Parse("2027-01-09T14:30:00Z"));
        Engine::Reachability::SetForcedOffline(true);
        Engine::AppOptions options;
        options.headless = true;
        options.fixedStep = 1.0 / 60.0;
        std::string error;
        auto& app = Engine::App::Instance();
        app.Open(options, error);
        AudioManager::Initialize();
        world = std::make_unique<GameWorld>(app.Root());
        app.AddFrameSystem([](float) { Engine::Scheduler::Instance().Update(); });
        app.AddFrameSystem([](float dt) { Engine::TweenManager::Instance().Update(dt); });
        auto& scheduler = Engine::Scheduler::Instance();
        const auto handle = scheduler.Start(world->Game().StartUp());
        while (scheduler.IsRunning(handle)) app.Step();
    }
    EventScene& Scene() { return *world->Game().SceneManager->EventScene; }
    std::filesystem::path folder;
    std::unique_ptr<GameWorld> world;
};

StartedGame& Game() {
    static StartedGame game;
    return game;
}
}  // namespace

static void EventSceneFirstLoad(benchmark::State& state) {
    EventScene& scene = Game().Scene();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        scene.Load(nullptr, false);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}
BENCHMARK(EventSceneFirstLoad)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

static void EventSceneLaterLoad(benchmark::State& state) {
    EventScene& scene = Game().Scene();
    scene.Load(nullptr, false);
    for (auto _ : state) scene.Load(nullptr, true);
}
BENCHMARK(EventSceneLaterLoad)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
