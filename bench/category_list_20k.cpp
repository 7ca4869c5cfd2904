// The category list handling with 20,000 small entries, as a server could
// send within its size limit: reading the local list, reading the server's
// list (only its first 2,000 categories are taken), comparing the two and
// building the piles. "Start-up" is a device whose list has grown to the cap
// of 2,000 facing a 20,000-entry server list: all a start-up does with the
// lists. The other figures keep 20,000 entries on the device too (which the
// cap no longer lets happen) to show each part grows linearly.
// Run with --benchmark_repetitions=N for a median.
#include <benchmark/benchmark.h>

#include "bench/support/BenchDataFolder.h"

#include <filesystem>
#include <memory>

#include "content/AssetDownloadManager.h"
#include "content/CategoryListWriter.h"
#include "content/CategoryManager.h"
#include "content/QuestionCache.h"
#include "engine/files/DataFolder.h"
#include "engine/files/Settings.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/PreferenceStore.h"
#include "foundation/save/StorageManager.h"
#include "play/LevelManager.h"

namespace {

constexpr int EntryCount = 20000;

// A device with a local list of `localCount` entries, every category open,
// none of their questions on the device, and a server list of 20,000 entries
// with every tenth version raised and every twentieth new.
class HugeList {
public:
    explicit HugeList(int localCount) {
        folder = MakeBenchDataFolder();
        // A server is set (it sent the long list), so every listed category
        // can be fetched and belongs in the piles. Nothing is ever asked of it.
        Engine::Settings::Instance().Set("StorageHost", "http://127.0.0.1:9");
        std::string error;
        QuestionCache::Instance().Clear();
        std::vector<CategoryData> local, remote;
        storage = std::make_unique<StorageManager>(folder / "record.dat", false);
        for (int c = 0; c < EntryCount; ++c) {
            CategoryData category;
            category.Index = c + 1;
            category.Name = "c" + std::to_string(c);
            category.Key = "k" + std::to_string(c);
            category.DisplayName = "C " + std::to_string(c);
            category.Version = 1;
            if (c < localCount) {
                local.push_back(category);
                storage->GameData.AppendCategoryIndex(category.Index);
            }
            if (c % 20 == 0) category.Index += EntryCount;
            else if (c % 10 == 0) category.Version = 2;
            remote.push_back(category);
        }
        Engine::AtomicFile::Write(AssetDownloadManager::LocalListPath(), CategoryListWriter::WriteLocal(local), error);
        remoteBody = CategoryListWriter::WriteRemote(remote);
        content.ReadLocalCategoryJSON();
        content.ReadRemoteCategoryJSON(remoteBody);
        manager = std::make_unique<CategoryManager>(content, *storage, levels);
    }

    // Makes this device's folder the data folder again (the other list's
    // set-up may have chosen its own).
    HugeList& Use() {
        std::string error;
        Engine::DataFolder::Initialize(folder.string(), error);
        return *this;
    }

    ~HugeList() {
        manager.reset();
        Engine::PreferenceStore::Shared().Close();
        QuestionCache::Instance().Clear();
        std::filesystem::remove_all(folder);
    }

    std::filesystem::path folder;
    std::string remoteBody;
    AssetDownloadManager content;
    LevelManager levels;
    std::unique_ptr<StorageManager> storage;
    std::unique_ptr<CategoryManager> manager;
};

HugeList& List() {
    static HugeList list(EntryCount);
    return list.Use();
}

HugeList& AtTheCap() {
    static HugeList list(int(AssetDownloadManager::CategoryListMaxEntries));
    return list.Use();
}

void ReadLocalList(benchmark::State& state) {
    HugeList& list = List();
    for (auto _ : state) list.content.ReadLocalCategoryJSON();
    if (list.content.CategoryCount() != EntryCount) state.SkipWithError("the local list was not read whole");
}
BENCHMARK(ReadLocalList)->Unit(benchmark::kMillisecond);

void ReadServerList(benchmark::State& state) {
    HugeList& list = List();
    for (auto _ : state) list.content.ReadRemoteCategoryJSON(list.remoteBody);
    if (list.content.RemoteCategories().size() != AssetDownloadManager::CategoryListMaxEntries)
        state.SkipWithError("the server list was not capped");
}
BENCHMARK(ReadServerList)->Unit(benchmark::kMillisecond);

void CompareLists(benchmark::State& state) {
    std::vector<CategoryData> updated, added;
    HugeList& list = List();
    for (auto _ : state) list.content.VarifyCategories(updated, added);
    if (updated.size() != 100 || added.size() != 100) state.SkipWithError("unexpected comparison");
}
BENCHMARK(CompareLists)->Unit(benchmark::kMillisecond);

void BuildPiles(benchmark::State& state) {
    HugeList& list = List();
    for (auto _ : state) list.manager->UpdateCategoryPile();
    if (list.manager->GetActiveCategories(false).size() != size_t(EntryCount))
        state.SkipWithError("unexpected piles");
}
BENCHMARK(BuildPiles)->Unit(benchmark::kMillisecond);

// Everything a start-up does with the lists, in one go.
void AllOf(HugeList& list, benchmark::State& state) {
    std::vector<CategoryData> updated, added;
    for (auto _ : state) {
        list.content.ReadLocalCategoryJSON();
        list.content.ReadRemoteCategoryJSON(list.remoteBody);
        list.content.VarifyCategories(updated, added);
        list.manager->UpdateCategoryPile();
    }
}

void StartUp(benchmark::State& state) { AllOf(AtTheCap(), state); }
BENCHMARK(StartUp)->Unit(benchmark::kMillisecond);

void AllOf20kOnTheDevice(benchmark::State& state) { AllOf(List(), state); }
BENCHMARK(AllOf20kOnTheDevice)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
