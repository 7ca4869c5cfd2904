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

#include "bench/support/BenchGame.h"
#include "foundation/save/StorageManager.h"
#include "pass/BattlePassScrollScene.h"
#include "pass/PassClaim.h"
#include "shell/GameManager.h"
#include "shell/SceneManager.h"
#include "shell/audio/AudioManager.h"
#include "shell/scenes/HomeScene.h"

namespace {
// The started game with a player at level 600, a mix of claimed and
// claimable ranks, kept for the whole run of the benchmarks.
BenchGame& Game() {
    static BenchGame game = [] {
        BenchGame started("2026-12-23T08:00:00Z");
        started.Game().StorageManager->GameData.Level = 600;
        for (int rank = 1; rank <= 20; ++rank) PassClaim::SetState(rank, rank % 3 == 0 ? 1 : 2);
        return started;
    }();
    return game;
}
}  // namespace

static void PassTrackFirstOpen(benchmark::State& state) {
    GameManager& game = Game().Game();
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
    BattlePassScrollScene& track = *Game().Game().SceneManager->BattlePassScrollScene;
    for (auto _ : state) {
        track.Load(nullptr, nullptr);
        benchmark::DoNotOptimize(track.SelectedIndex());
    }
}
BENCHMARK(PassTrackLaterOpen)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
