// Cost of saving the player record late in a long game: PlayedGameIds holds
// 50,000 question ids. SaveData includes encoding, the backup link, the write,
// both flushes to disk and the rename. Run with --benchmark_repetitions=N for
// a median.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "foundation/save/GameDataFile.h"
#include "foundation/save/StorageManager.h"

namespace {

GameData LongGameRecord() {
    GameData data;
    data.Level = 10000;
    std::vector<std::string> ids;
    for (int i = 0; i < 50000; ++i) ids.push_back("q" + std::to_string(100000 + i));
    data.AddPlayedGameIds(ids);
    data.CategoryIndexes = "1,2,3,4,5,6,7,8,9,10,11,12,13";
    return data;
}

std::filesystem::path BenchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quorvix-bench-XXXXXX").string();
    return mkdtemp(pattern.data());
}

void SaveDataWithFiftyThousandIds(benchmark::State& state) {
    auto folder = BenchFolder();
    StorageManager manager(folder / "gamedata.dat", false);
    manager.GameData = LongGameRecord();
    for (auto _ : state) {
        if (!manager.SaveData()) state.SkipWithError("save failed");
    }
    state.SetBytesProcessed(state.iterations() *
                            static_cast<int64_t>(std::filesystem::file_size(manager.SaveFilePath())));
    std::filesystem::remove_all(folder);
}
BENCHMARK(SaveDataWithFiftyThousandIds)->Unit(benchmark::kMillisecond)->UseRealTime();

// The encoding alone, without the file system.
void EncodeFiftyThousandIds(benchmark::State& state) {
    GameData data = LongGameRecord();
    for (auto _ : state) benchmark::DoNotOptimize(GameDataFile::Encode(data));
}
BENCHMARK(EncodeFiftyThousandIds)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
