// Cost of appending one event to the event log (one JSON line, the file
// opened, written and closed each time, the size checked for rotation), and
// of an attribution event, which also looks up its token in the settings.
#include <benchmark/benchmark.h>

#include "bench/support/BenchDataFolder.h"
#include "services/AnalyticsLog.h"
#include "services/ConsentManager.h"

namespace {

void AppendAnalyticsEvent(benchmark::State& state) {
    const auto folder = MakeBenchDataFolder();
    for (auto _ : state)
        AnalyticsLog::Send("analytics", "question_completed",
                           {{"response", "correct"},
                            {"category_name", "World Capitals"},
                            {"difficulty", "2"},
                            {"question_identifier", "wc_0042"},
                            {"level_number", "12"}});
    std::filesystem::remove_all(folder);
}
BENCHMARK(AppendAnalyticsEvent)->Unit(benchmark::kMicrosecond)->UseRealTime();

void AppendAttributionEvent(benchmark::State& state) {
    const auto folder = MakeBenchDataFolder();
    ConsentManager consent;
    consent.Initialized = consent.HasConsent = true;
    for (auto _ : state) AnalyticsLog::Send("attribution", "question_completed");
    std::filesystem::remove_all(folder);
}
BENCHMARK(AppendAttributionEvent)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
