// Drawing a level: GenerateRandomPuzzleList over a 2,000-question category
// with 10,000 played ids (1,500 of them from this category). "AfterALevel"
// changes the played list before every draw, as the first draw after a
// finished level does, so the played-id set is rebuilt each time; "Again"
// draws again over the same list.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "content/QuestionCache.h"
#include "engine/time/Random.h"
#include "foundation/save/StorageManager.h"
#include "play/LevelManager.h"
#include "shell/GameManager.h"

namespace {
constexpr int Questions = 2000;
constexpr int PlayedHere = 1500;
constexpr int PlayedIds = 10000;

std::vector<Level> Category() {
    std::vector<Level> list(Questions);
    for (int i = 0; i < Questions; ++i) {
        list[i].Id = "bench_" + std::to_string(i);
        list[i].Intensity = 1 + i % 5;
        list[i].Question = "What is question number " + std::to_string(i) + " about?";
        list[i].Options = {"Right answer", "Wrong answer one", "Wrong answer two", "Wrong answer three"};
    }
    return list;
}

std::string PlayedList(const std::string& lastId) {
    std::string text;
    for (int i = 0; i < PlayedIds; ++i) {
        if (i) text += ",";
        text += i < PlayedHere ? "bench_" + std::to_string(i * Questions / PlayedHere) : "other_" + std::to_string(i);
    }
    return text + "," + lastId;
}

// A game with a player record and the category cached.
struct Setup {
    Setup() {
        game.StorageManager = &storage;
        game.LevelManager = &levels;
        QuestionCache::Instance().Store("bench", Category());
        Engine::Random::Instance().Seed(5);
    }
    ~Setup() { QuestionCache::Instance().Clear(); }
    GameManager game;
    StorageManager storage{"/nonexistent/quorvix-bench.dat", false};
    LevelManager levels;
};
}  // namespace

static void GenerateRandomPuzzleList_AfterALevel(benchmark::State& state) {
    Setup setup;
    const std::string lists[2] = {PlayedList("x1"), PlayedList("x2")};
    int turn = 0;
    for (auto _ : state) {
        setup.storage.GameData.PlayedGameIds = lists[turn ^= 1];
        setup.levels.GenerateRandomPuzzleList("bench", GameType::DEFAULT);
        benchmark::DoNotOptimize(setup.levels.CurrentPuzzleList.data());
    }
}
BENCHMARK(GenerateRandomPuzzleList_AfterALevel)->Unit(benchmark::kMicrosecond);

static void GenerateRandomPuzzleList_Again(benchmark::State& state) {
    Setup setup;
    setup.storage.GameData.PlayedGameIds = PlayedList("x1");
    for (auto _ : state) {
        setup.levels.GenerateRandomPuzzleList("bench", GameType::DEFAULT);
        benchmark::DoNotOptimize(setup.levels.CurrentPuzzleList.data());
    }
}
BENCHMARK(GenerateRandomPuzzleList_Again)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
