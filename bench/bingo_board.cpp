// Making and reading the daily bingo board with 200 active categories, each
// with 500 questions cached (a late game with a large catalogue). Making
// includes storing the board text in the preference store, as the game does.
#include <benchmark/benchmark.h>

#include "bench/support/BenchDataFolder.h"

#include <filesystem>

#include "content/AssetDownloadManager.h"
#include "content/CategoryListWriter.h"
#include "content/CategoryManager.h"
#include "content/QuestionCache.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/PreferenceStore.h"
#include "foundation/save/StorageManager.h"
#include "play/LevelManager.h"

namespace {

constexpr int CategoryCount = 200;
constexpr int QuestionsPerCategory = 500;

// A throwaway game for one benchmark: its own data folder, a filled question cache and the
// managers the board needs. The cache and the preference store are shared by the process, so two
// of these must not be alive together.
class BigCatalogue {
public:
    BigCatalogue() {
        folder = MakeBenchDataFolder();
        std::vector<CategoryData> categories;
        QuestionCache::Instance().Clear();
        for (int c = 0; c < CategoryCount; ++c) {
            CategoryData category;
            category.Index = c + 1;
            category.Name = "Category" + std::to_string(c);
            category.Key = "category_" + std::to_string(c);
            category.DisplayName = "Category " + std::to_string(c);
            categories.push_back(category);
            std::vector<Level> levels(QuestionsPerCategory);
            // Ids are unique across categories: question 17 of category 3 is "c3_17".
            for (int q = 0; q < QuestionsPerCategory; ++q) levels[q].Id = "c" + std::to_string(c) + "_" + std::to_string(q);
            QuestionCache::Instance().Store(category.Name, std::move(levels));
        }
        std::string error;
        // The list goes through the file so that content reads its categories by its usual route.
        Engine::AtomicFile::Write(AssetDownloadManager::LocalListPath(), CategoryListWriter::WriteLocal(categories),
                                  error);
        content.ReadLocalCategoryJSON();
        storage = std::make_unique<StorageManager>(folder / "record.dat", false);
        // Marks every category as available before the pile is built from the record below.
        for (const auto& category : categories) storage->GameData.AddAvailableCategoryIndexes(category.Index);
        manager = std::make_unique<CategoryManager>(content, *storage, levels);
        manager->UpdateCategoryPile();
    }
    // The manager goes first because it uses the storage and content. The preference store is
    // closed before its folder is deleted.
    ~BigCatalogue() {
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

void CreateBingoBoard(benchmark::State& state) {
    BigCatalogue game;
    // Checks that all 200 categories are in play, as a smaller pile would make the timing
    // meaningless. The set-up above lies outside the timed loop.
    if (game.manager->GetActiveCategories(false).size() != CategoryCount) state.SkipWithError("unexpected pile");
    for (auto _ : state) {
        game.manager->CreateBingoBoard();
        // Keeps the compiler from dropping work whose result is otherwise unused.
        benchmark::DoNotOptimize(game.manager->BingoArray.data());
    }
    // Looks at the last board only: it must have five entries at its outer level.
    if (game.manager->BingoArray.size() != 5) state.SkipWithError("no board");
}
BENCHMARK(CreateBingoBoard)->Unit(benchmark::kMicrosecond);

void LoadBingoBoard(benchmark::State& state) {
    BigCatalogue game;
    // Stores one board outside the timing, so each pass of the loop reads the same one back.
    game.manager->CreateBingoBoard();
    for (auto _ : state) {
        game.manager->LoadBingoBoard();
        benchmark::DoNotOptimize(game.manager->BingoArray.data());
    }
    if (game.manager->BingoArray.size() != 5) state.SkipWithError("no board");
}
BENCHMARK(LoadBingoBoard)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
