// The full category list of a game with 200 categories (120 open, 70 not
// unlocked yet, 10 used up; each with its own icon): the first open, which
// makes the 200 tiles and decodes their icons, and a later visit, which
// only reloads the tiles already made. The goal for a later visit is under
// 2 ms. Run with --benchmark_repetitions=N for a median.
#include <benchmark/benchmark.h>

#include "bench/support/BenchDataFolder.h"

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "content/AssetDownloadManager.h"
#include "content/CategoryListWriter.h"
#include "content/CategoryManager.h"
#include "content/QuestionCache.h"
#include "engine/files/DataFolder.h"
#include "engine/files/Settings.h"
#include "engine/image/PngWriter.h"
#include "engine/scene/Node.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/PreferenceStore.h"
#include "foundation/log/Debug.h"
#include "foundation/save/StorageManager.h"
#include "play/CategoryIcons.h"
#include "play/CategorySelectScene.h"
#include "play/LevelManager.h"
#include "shell/GameManager.h"

namespace {

constexpr int CategoryCount = 200;
constexpr int OpenCount = 120;
constexpr int UsedUpCount = 10;
constexpr int QuestionsPerCategory = 40;

// A game with many categories: the list file, an icon each, the questions
// in the cache, the open and used-up ones in the player record, and the
// managers the list reads, reached through the GameManager as in the game.
class LargeCatalogue {
public:
    LargeCatalogue() {
        folder = MakeBenchDataFolder();
        std::string error;

        std::filesystem::create_directories(folder / "icons");
        Engine::Bitmap icon{150, 150, std::vector<uint8_t>(150 * 150 * 4, 200)};
        std::vector<CategoryData> list;
        QuestionCache::Instance().Clear();
        storage = std::make_unique<StorageManager>(folder / "record.dat", false);
        for (int c = 0; c < CategoryCount; ++c) {
            CategoryData category;
            category.Index = c + 1;
            category.Name = "Category" + std::to_string(c);
            category.Key = "category_" + std::to_string(c);
            category.DisplayName = "Category " + std::to_string(c);
            category.UnlockLevel = c < OpenCount ? 0 : 10 + (c * 7) % 50;
            category.AvailableLevel = 0;
            list.push_back(category);
            std::vector<Level> levels(QuestionsPerCategory);
            for (int q = 0; q < QuestionsPerCategory; ++q) {
                levels[q].Id = category.Key + "_" + std::to_string(q);
                levels[q].Intensity = 1 + q % 5;
            }
            QuestionCache::Instance().Store(category.Name, levels);
            if (c < OpenCount) storage->GameData.AddAvailableCategoryIndexes(category.Index);
            if (c < UsedUpCount) {
                std::vector<std::string> played;
                for (const Level& level : levels) played.push_back(level.Id);
                storage->GameData.AddPlayedGameIds(played);
            }
            Engine::PngWriter::WriteFile(icon, (folder / "icons" / (category.Key + ".png")).string(), error);
        }
        Engine::AtomicFile::Write(AssetDownloadManager::LocalListPath(), CategoryListWriter::WriteLocal(list), error);
        content.ReadLocalCategoryJSON();
        categories = std::make_unique<CategoryManager>(content, *storage, levels);
        categories->UpdateCategoryPile();
        game.LevelManager = &levels;
        game.StorageManager = storage.get();
        game.CategoryManager = categories.get();
        active = categories->GetActiveCategories(false);
        rolled = categories->GetRandomActiveCategories(active, 6, nullptr);
        root = Engine::Node::Create<Engine::Node>("Canvas");
        root->sizeDelta = {1080, 1920};
    }

    ~LargeCatalogue() {
        root.reset();
        categories.reset();
        Engine::PreferenceStore::Shared().Close();
        QuestionCache::Instance().Clear();
        CategoryIcons::Clear();
        std::filesystem::remove_all(folder);
    }

    // A list scene as the game builds it at launch, before its first visit.
    std::shared_ptr<CategorySelectScene> NewScene() { return root->AddNew<CategorySelectScene>(); }

    std::filesystem::path folder;
    GameManager game;
    AssetDownloadManager content;
    LevelManager levels;
    std::unique_ptr<StorageManager> storage;
    std::unique_ptr<CategoryManager> categories;
    std::shared_ptr<Engine::Node> root;
    std::vector<CategoryData> active;
    std::vector<CategoryData> rolled;
};

// The first visit of a run: 200 tiles made and their icons decoded.
void FirstOpen(benchmark::State& state) {
    LargeCatalogue game;
    for (auto _ : state) {
        state.PauseTiming();
        CategoryIcons::Clear();
        auto scene = game.NewScene();
        state.ResumeTiming();
        scene->Load(game.active, game.rolled);
        state.PauseTiming();
        if (scene->ShownCount() != CategoryCount) state.SkipWithError("not every category has its tile");
        scene->RemoveFromParent();
        state.ResumeTiming();
    }
}
BENCHMARK(FirstOpen)->Unit(benchmark::kMillisecond);

// A later visit: the tiles exist and are filled again.
void Reload(benchmark::State& state) {
    LargeCatalogue game;
    auto scene = game.NewScene();
    scene->Load(game.active, game.rolled);
    for (auto _ : state) scene->Load(game.active, game.rolled);
    if (scene->ShownCount() != CategoryCount) state.SkipWithError("not every category has its tile");
}
BENCHMARK(Reload)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
