// Opening the pass track with its 30 cards, in the real game started up
// headless in this process. First open: a new track reads the 30 rank files,
// builds and fills its cards, then loads (progress, card looks, scroll).
// Later open: the load alone, as every visit after the first does. A player
// at level 600 with a mix of claimed and claimable ranks.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/GameWorld.h"
#include "engine/app/App.h"
#include "engine/core/IsoTime.h"
#include "engine/files/DataFolder.h"
#include "engine/files/Settings.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/system/Reachability.h"
#include "engine/task/Scheduler.h"
#include "engine/time/Clock.h"
#include "engine/tween/TweenManager.h"
#include "foundation/log/Debug.h"
#include "foundation/save/StorageManager.h"
#include "pass/BattlePassScrollScene.h"
#include "pass/PassClaim.h"
#include "shell/GameManager.h"
#include "shell/SceneManager.h"
#include "shell/audio/AudioManager.h"
#include "shell/scenes/HomeScene.h"

namespace {
// The started game, kept for the whole run of the benchmarks.
struct StartedGame {
    std::filesystem::path folder;
    std::unique_ptr<GameWorld> world;

    StartedGame() {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        folder = std::filesystem::temp_directory_path() / "quorvix-bench-pass-track";
        std::filesystem::remove_all(folder);
        std::string error;
        Engine::DataFolder::Initialize(folder.string(), error);
        Engine::Settings::Instance().Load("", error);
        Engine::PreferenceStore::Shared().Open(folder / "preferences.sqlite3");
        auto& clock = Engine::Clock::Instance();
        clock.ResetForTests();
        clock.SetFixedStep(1.0 / 60.0);
        clock.SetUtcNow(*Engine::IsoTime::Parse("2026-12-23T08:00:00Z"));
        Engine::Reachability::SetForcedOffline(true);
        Engine::AppOptions options;
        options.headless = true;
        options.fixedStep = 1.0 / 60.0;
        auto& app = Engine::App::Instance();
        app.Open(options, error);
        AudioManager::Initialize();
        AudioManager::Instance();
        world = std::make_unique<GameWorld>(app.Root());
        app.AddFrameSystem([](float) { Engine::Scheduler::Instance().Update(); });
        app.AddFrameSystem([](float dt) { Engine::TweenManager::Instance().Update(dt); });
        auto& scheduler = Engine::Scheduler::Instance();
        const auto handle = scheduler.Start(world->Game().StartUp());
        while (scheduler.IsRunning(handle)) app.Step();
        Debug::Active = false;
        GameManager& game = world->Game();
        game.StorageManager->GameData.Level = 600;
        for (int rank = 1; rank <= 20; ++rank) PassClaim::SetState(rank, rank % 3 == 0 ? 1 : 2);
    }
};

StartedGame& Game() {
    static StartedGame game;
    return game;
}
}  // namespace

static void PassTrackFirstOpen(benchmark::State& state) {
    GameManager& game = Game().world->Game();
    Engine::Node& scenes = *game.SceneManager->HomeScene->Parent();
    for (auto _ : state) {
        auto track = std::make_shared<BattlePassScrollScene>();
        scenes.AddChild(track);
        track->Init();
        track->Load(nullptr, nullptr);
        benchmark::DoNotOptimize(track->SelectedIndex());
        state.PauseTiming();
        track->RemoveFromParent();
        track.reset();
        Engine::TweenManager::Instance().Update(0);
        state.ResumeTiming();
    }
}
BENCHMARK(PassTrackFirstOpen)->Unit(benchmark::kMillisecond);

static void PassTrackLaterOpen(benchmark::State& state) {
    BattlePassScrollScene& track = *Game().world->Game().SceneManager->BattlePassScrollScene;
    for (auto _ : state) {
        track.Load(nullptr, nullptr);
        benchmark::DoNotOptimize(track.SelectedIndex());
    }
}
BENCHMARK(PassTrackLaterOpen)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
