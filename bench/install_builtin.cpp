// A first launch's install of the built-in content: the twelve default
// category archives and the icon archive unpacked into a fresh data folder by
// MoveDefault (safe extraction: every name checked, staged, then moved in),
// and beside it `unzip -o` on the same archives into the same places. The
// ratio of the two is the point. Run with --benchmark_repetitions=N for a median.
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>

#include "content/AssetDownloadManager.h"
#include "engine/files/DataFolder.h"
#include "engine/files/Resources.h"
#include "engine/files/Settings.h"
#include "engine/task/Scheduler.h"
#include "foundation/log/Debug.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

fs::path NewFolder() {
    std::string pattern = (fs::temp_directory_path() / "quorvix-bench-XXXXXX").string();
    return mkdtemp(pattern.data());
}

// A data folder chosen afresh for each iteration, outside the timing.
class FreshDataFolder {
public:
    FreshDataFolder() : base(NewFolder()) {}
    ~FreshDataFolder() { fs::remove_all(base); }
    fs::path Next() {
        fs::remove_all(base / "data");
        fs::create_directories(base / "data");
        std::string error;
        Engine::DataFolder::Initialize((base / "data").string(), error);
        return base / "data";
    }
    fs::path base;
};

bool Unzip(const fs::path& archive, const fs::path& target) {
    std::vector<std::string> words{"unzip", "-o", "-q", archive.string(), "-d", target.string()};
    std::vector<char*> argv;
    for (auto& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, "unzip", nullptr, nullptr, argv.data(), environ) != 0) return false;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void MoveDefault(benchmark::State& state) {
    std::string error;
    Engine::Settings::Instance().Load("", error);
    Debug::Active = false;
    FreshDataFolder folders;
    for (auto _ : state) {
        state.PauseTiming();
        const fs::path data = folders.Next();
        // The list is not an archive: it is put in place beforehand, so only
        // the unpacking is timed, as with unzip.
        fs::copy_file(*Engine::Resources::Find("Data/Default/category_list"), data / "category_list.json");
        AssetDownloadManager manager;
        state.ResumeTiming();
        const auto handle = Engine::Scheduler::Instance().Start(manager.MoveDefault());
        while (handle.IsRunning()) Engine::Scheduler::Instance().Update();
        state.PauseTiming();
        if (!fs::exists(data / "categories" / "all_things_green" / "level.json") || !fs::exists(data / "icons"))
            state.SkipWithError("the built-in content was not installed");
        state.ResumeTiming();
    }
}
BENCHMARK(MoveDefault)->Unit(benchmark::kMillisecond)->UseRealTime();

void UnzipSameArchives(benchmark::State& state) {
    FreshDataFolder folders;
    std::vector<fs::path> archives;
    for (const auto& key : AssetDownloadManager::DefaultCategoryKeys())
        archives.push_back(*Engine::Resources::Find("Data/Default/categories/" + key));
    const fs::path icons = *Engine::Resources::Find("Data/Default/icons");
    for (auto _ : state) {
        state.PauseTiming();
        const fs::path data = folders.Next();
        state.ResumeTiming();
        for (const auto& archive : archives)
            if (!Unzip(archive, data / "categories")) state.SkipWithError("unzip failed");
        if (!Unzip(icons, data)) state.SkipWithError("unzip failed");
    }
}
BENCHMARK(UnzipSameArchives)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
