// Rebuilding the category piles late in a long game: 100 categories of 500
// questions each, and a played list of 50,000 ids (half of them ids of these
// categories, half of categories long gone). Each iteration appends one id,
// as a finished level does, so the played-id set is built again every time.
// Beside it, the straight way: split the played text and compare every
// question with every played id. The ratio of the two is the point.
// Run with --benchmark_repetitions=N for a median.
#include <benchmark/benchmark.h>

#include "bench/support/BenchDataFolder.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "content/AssetDownloadManager.h"
#include "content/CategoryListWriter.h"
#include "content/CategoryManager.h"
#include "content/QuestionCache.h"
#include "engine/files/DataFolder.h"
#include "engine/files/Settings.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/PreferenceStore.h"
#include "foundation/log/Debug.h"
#include "foundation/save/StorageManager.h"
#include "play/LevelManager.h"

namespace {

constexpr int CategoryCount = 100;
constexpr int QuestionsPerCategory = 500;
constexpr int PlayedIdCount = 50000;

std::string QuestionId(int category, int question) {
    return "c" + std::to_string(category) + "_q" + std::to_string(question);
}

// The data folder, category list, cached questions and player record of a long game.
class LongGame {
public:
    LongGame() {
        folder = MakeBenchDataFolder();
        std::string error;

        std::vector<CategoryData> categories;
        QuestionCache::Instance().Clear();
        for (int c = 0; c < CategoryCount; ++c) {
            CategoryData category;
            category.Index = c + 1;
            category.Name = "Category" + std::to_string(c);
            category.Key = "category_" + std::to_string(c);
            categories.push_back(category);
            std::vector<Level> levels(QuestionsPerCategory);
            for (int q = 0; q < QuestionsPerCategory; ++q) {
                levels[q].Id = QuestionId(c, q);
                levels[q].Intensity = 1 + q % 5;
            }
            QuestionCache::Instance().Store(category.Name, std::move(levels));
        }
        Engine::AtomicFile::Write(AssetDownloadManager::LocalListPath(), CategoryListWriter::WriteLocal(categories),
                                  error);
        content.ReadLocalCategoryJSON();

        storage = std::make_unique<StorageManager>(folder / "record.dat", false);
        for (const auto& category : categories) storage->GameData.AddAvailableCategoryIndexes(category.Index);
        std::vector<std::string> played;
        for (int i = 0; i < PlayedIdCount / 2; ++i)
            played.push_back(QuestionId(i % CategoryCount, i / CategoryCount * 2));
        for (int i = 0; i < PlayedIdCount / 2; ++i) played.push_back("gone_" + std::to_string(i));
        storage->GameData.AddPlayedGameIds(played);
        manager = std::make_unique<CategoryManager>(content, *storage, levels);
    }

    ~LongGame() {
        manager.reset();
        Engine::PreferenceStore::Shared().Close();
        QuestionCache::Instance().Clear();
        std::filesystem::remove_all(folder);
    }

    std::filesystem::path folder;
    AssetDownloadManager content;
    LevelManager levels;
    std::unique_ptr<StorageManager> storage;
    std::unique_ptr<CategoryManager> manager;
};

// One more id each time, alternating, so the text always differs from the last.
void TouchPlayedList(GameData& record, int64_t iteration) {
    std::string& played = *record.PlayedGameIds;
    if (iteration % 2 == 0)
        played += ",extra";
    else
        played.resize(played.size() - 6);
}

void UpdateCategoryPile(benchmark::State& state) {
    LongGame game;
    int64_t iteration = 0;
    for (auto _ : state) {
        TouchPlayedList(game.storage->GameData, iteration++);
        game.manager->UpdateCategoryPile();
        benchmark::DoNotOptimize(game.manager->GetActiveCategories(false));
    }
    const auto active = game.manager->GetActiveCategories(false);
    if (active.size() != CategoryCount || active[0].RemainingPuzzleCount != QuestionsPerCategory - 250)
        state.SkipWithError("unexpected piles");
}
BENCHMARK(UpdateCategoryPile)->Unit(benchmark::kMillisecond);

// The same remaining counts by splitting the played text per category and
// searching it for every question.
void SplitAndCompare(benchmark::State& state) {
    LongGame game;
    int remainingOfFirst = 0;
    for (auto _ : state) {
        const std::string& text = *game.storage->GameData.PlayedGameIds;
        for (const auto& category : game.content.Categories()) {
            std::vector<std::string> played;
            for (size_t start = 0;;) {
                const size_t comma = text.find(',', start);
                played.push_back(text.substr(start, comma - start));
                if (comma == std::string::npos) break;
                start = comma + 1;
            }
            int remaining = 0;
            for (const Level& level : *QuestionCache::Instance().Find(category.Name))
                if (std::find(played.begin(), played.end(), level.Id) == played.end()) ++remaining;
            if (category.Index == 1) remainingOfFirst = remaining;
            benchmark::DoNotOptimize(remaining);
        }
    }
    if (remainingOfFirst != QuestionsPerCategory - 250) state.SkipWithError("unexpected count");
}
BENCHMARK(SplitAndCompare)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
