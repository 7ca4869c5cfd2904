// Cost of one typed preference write (through to SQLite) and one read (served
// from the store's write-through cache). Run with --benchmark_repetitions=N
// for a median.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "engine/storage/PreferenceStore.h"
#include "foundation/prefs/NativeData.h"

namespace {

struct BenchStore {
    BenchStore() {
        std::string pattern = (std::filesystem::temp_directory_path() / "quorvix-bench-XXXXXX").string();
        folder = mkdtemp(pattern.data());
        store.Open(folder / "prefs.sqlite3");
    }
    ~BenchStore() {
        store.Close();
        std::filesystem::remove_all(folder);
    }
    std::filesystem::path folder;
    Engine::PreferenceStore store;
};

void SetKeyInteger(benchmark::State& state) {
    BenchStore bench;
    NativeData prefs(bench.store, false);
    int value = 0;
    for (auto _ : state) prefs.SetKey<int>(PrefKeys::FREEBIE_OPTION, ++value);
}
BENCHMARK(SetKeyInteger)->Unit(benchmark::kMicrosecond)->UseRealTime();

void GetKeyInteger(benchmark::State& state) {
    BenchStore bench;
    NativeData prefs(bench.store, false);
    prefs.SetKey<int>(PrefKeys::FREEBIE_OPTION, 3);
    for (auto _ : state) benchmark::DoNotOptimize(prefs.GetKey<int>(PrefKeys::FREEBIE_OPTION, 0));
}
BENCHMARK(GetKeyInteger)->Unit(benchmark::kMicrosecond);

// A read of a key that is not cached yet: one SQLite lookup.
void GetKeyUncached(benchmark::State& state) {
    BenchStore bench;
    NativeData prefs(bench.store, false);
    for (int i = 0; i < 1000; ++i) prefs.SetKey<int>("key" + std::to_string(i), i);
    bench.store.Close();
    bench.store.Open(bench.folder / "prefs.sqlite3");
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(prefs.GetKey<int>("key" + std::to_string(i), 0));
        if (++i == 1000) {
            state.PauseTiming();
            bench.store.Close();
            bench.store.Open(bench.folder / "prefs.sqlite3");
            i = 0;
            state.ResumeTiming();
        }
    }
}
BENCHMARK(GetKeyUncached)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
