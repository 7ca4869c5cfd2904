// A headless automatic run of 200 levels of the real game in this process:
// the whole start-up (which installs the built-in content), then Autoplay
// tapping through the levels on fixed 1/60 s frames. Reported: the wall time of the run, its
// virtual seconds and their ratio (virtual seconds per wall second).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/Autoplay.h"
#include "app/GameWorld.h"
#include "engine/app/App.h"
#include "engine/core/IsoTime.h"
#include "engine/files/DataFolder.h"
#include "engine/files/Settings.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/system/Reachability.h"
#include "engine/task/Scheduler.h"
#include "engine/time/Clock.h"
#include "engine/time/Random.h"
#include "engine/tween/TweenManager.h"
#include "shell/GameManager.h"
#include "shell/audio/AudioManager.h"

namespace {
constexpr int Levels = 200;
// The clock and the app options both take this value, so game time and frame time advance
// together.
constexpr double FrameStep = 1.0 / 60.0;

// One run's outcome. wallSeconds covers only the play loop, not start-up, and message holds either
// a set-up error or the lines Autoplay printed.
struct RunResult {
    bool ok = false;
    int levels = 0;
    double virtualSeconds = 0;
    double wallSeconds = 0;
    std::string message;
};

// The seed drives the random numbers and also names the scratch folder, so runs with different
// seeds share no saved data.
RunResult RunAutoplay(uint64_t seed) {
    RunResult result;
    // SDL reads this variable when it opens audio, so it is set before the app and AudioManager
    // start; the dummy driver needs no sound device.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const auto folder = std::filesystem::temp_directory_path() / ("quorvix-bench-autoplay-" + std::to_string(seed));
    // Clears what an interrupted run with the same seed may have left, so that old progress can't
    // change the result.
    std::filesystem::remove_all(folder);
    std::string error;
    if (!Engine::DataFolder::Initialize(folder.string(), error) || !Engine::Settings::Instance().Load("", error)) {
        result.message = error;
        return result;
    }
    Engine::PreferenceStore::Shared().Open(folder / "preferences.sqlite3");
    auto& clock = Engine::Clock::Instance();
    // Fixed step, fixed start time and seeded random numbers come before anything of the game is
    // built, so start-up sees them too.
    clock.ResetForTests();
    clock.SetFixedStep(FrameStep);
    clock.SetUtcNow(*Engine::IsoTime::Parse("2026-12-23T08:00:00Z"));
    Engine::Random::Instance().Seed(seed);
    Engine::Reachability::SetForcedOffline(true);
    Engine::AppOptions options;
    options.headless = true;
    options.fixedStep = FrameStep;
    auto& app = Engine::App::Instance();
    if (!app.Open(options, error)) {
        result.message = error;
        return result;
    }
    AudioManager::Initialize();
    AudioManager::Instance();
    {
        // The inner block makes the world go before app.Close(), since its destructor still works
        // on the app's root node.
        GameWorld world(app.Root());
        GameManager& game = world.Game();
        // Tasks advance only through this system; without it the wait in runTask would never end.
        app.AddFrameSystem([](float) { Engine::Scheduler::Instance().Update(); });
        app.AddFrameSystem([](float dt) { Engine::TweenManager::Instance().Update(dt); });
        auto runTask = [&app](Engine::Task task) {
            auto& scheduler = Engine::Scheduler::Instance();
            const auto handle = scheduler.Start(std::move(task));
            while (scheduler.IsRunning(handle)) app.Step();
        };
        runTask(game.StartUp());

        Autoplay autoplay(game, Levels);
        // Joins the printed lines into one message: "a" and then "b" become "a / b".
        autoplay.print = [&result](const std::string& line) { result.message += (result.message.empty() ? "" : " / ") + line; };
        // Started after StartUp has finished, so installing the content is not timed. This steady
        // clock is separate from the game's fixed-step clock.
        const auto start = std::chrono::steady_clock::now();
        // The system refers to the local autoplay, so the app must not be stepped with it once
        // this block has ended.
        app.AddFrameSystem([&autoplay](float dt) { autoplay.Step(dt); });
        while (!autoplay.Done()) app.Step();
        result.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        result.ok = autoplay.ExitCode() == 0;
        result.levels = autoplay.LevelsPlayed();
        result.virtualSeconds = autoplay.VirtualSeconds();
        // Unfinished tasks and tweens may still refer to nodes, so they are dropped before the
        // world is destroyed.
        Engine::Scheduler::Instance().StopAll();
        Engine::TweenManager::Instance().KillAll();
    }
    app.Close();
    // The preferences database lies in the scratch folder, so it is closed before the folder is
    // deleted.
    Engine::PreferenceStore::Shared().Close();
    std::filesystem::remove_all(folder);
    return result;
}
}  // namespace

// Seeds start at 11 on each call, so repetitions of the benchmark replay the same game.
static void Autoplay200Levels(benchmark::State& state) {
    uint64_t seed = 11;
    for (auto _ : state) {
        const RunResult run = RunAutoplay(seed++);
        if (!run.ok) {
            state.SkipWithError(run.message.c_str());
            break;
        }
        state.SetIterationTime(run.wallSeconds);
        state.counters["levels"] = run.levels;
        state.counters["virtual_s"] = run.virtualSeconds;
        // For example, 600 virtual seconds played in 3 wall seconds give 200.
        state.counters["virtual_per_wall"] = run.virtualSeconds / run.wallSeconds;
    }
}
// Manual time makes the library report only the play loop passed to SetIterationTime. One
// iteration is already a whole 200-level run, so the count is fixed.
BENCHMARK(Autoplay200Levels)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);

BENCHMARK_MAIN();
