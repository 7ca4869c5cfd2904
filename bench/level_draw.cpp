// Drawing a level late in a long game: a category of 2,000 questions, a
// played list of 10,000 ids (200 of them of this category), and 0, 100 or
// 1,000 questions the player reported, which the draw and the remaining
// count leave out. Each iteration draws a level and counts what is left.
// Run with --benchmark_repetitions=N for a median.
#include <benchmark/benchmark.h>

#include "bench/support/BenchDataFolder.h"

#include <filesystem>

#include "content/QuestionCache.h"
#include "content/QuestionFlags.h"
#include "foundation/save/StorageManager.h"
#include "play/LevelManager.h"
#include "shell/GameManager.h"

namespace {

constexpr int QuestionCount = 2000;
constexpr int PlayedIdCount = 10000;

void DrawLevel(benchmark::State& state) {
    const auto folder = MakeBenchDataFolder();
    {
        GameManager game;
        StorageManager storage(folder / "record.dat", false);
        LevelManager levels;
        game.StorageManager = &storage;
        game.LevelManager = &levels;
        std::vector<Level> questions(QuestionCount);
        for (int q = 0; q < QuestionCount; ++q) {
            questions[q].Id = "c_" + std::to_string(q);
            questions[q].Intensity = 1 + q % 5;
        }
        QuestionCache::Instance().Clear();
        QuestionCache::Instance().Store("c", std::move(questions));
        // Every fifth of the first 1,000 questions played, the rest of the ids from other categories.
        std::vector<std::string> played;
        for (int i = 0; i < PlayedIdCount; ++i)
            played.push_back(i < 200 ? "c_" + std::to_string(i * 5) : "other_" + std::to_string(i));
        storage.GameData.AddPlayedGameIds(played);
        const int reported = int(state.range(0));
        auto& flags = QuestionFlags::Player();
        for (int i = 0; i < reported; ++i)
            flags.Add("c_" + std::to_string(1000 + i), QuestionFlags::Reason::Wrong, "", {});

        for (auto _ : state) {
            levels.GenerateRandomPuzzleList("c", GameType::DEFAULT);
            benchmark::DoNotOptimize(levels.PuzzleRemainCount("c", GameType::DEFAULT, false));
        }
        if (levels.CurrentPuzzleList.size() != LevelManager::LevelLength ||
            levels.PuzzleRemainCount("c", GameType::DEFAULT, false) != QuestionCount - 200 - reported)
            state.SkipWithError("unexpected draw");
        QuestionCache::Instance().Clear();
    }
    Engine::PreferenceStore::Shared().Close();
    std::filesystem::remove_all(folder);
}
BENCHMARK(DrawLevel)->Arg(0)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
