// Whole-process start-up: the headless game from process start until the
// home slide has ended, which the game reports with the log line
// "Start-up complete". Headless frames are virtual, so the 3.1 s of mandated
// start-up pauses cost no wall time: what is measured is the work alone.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

static void StartUpToHome(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / "quorvix-bench-startup";
    std::filesystem::create_directories(folder);
    const auto script = folder / "home.qvs";
    std::ofstream(script) << "wait 6\nquit\n";
    const std::string command = "SDL_AUDIODRIVER=dummy " QUORVIX_BENCH_BINARY " --headless --offline --verbose --data-dir " +
                                (folder / "data").string() + " --script " + script.string() + " 2>&1";
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        FILE* pipe = popen(command.c_str(), "r");
        char line[1024];
        bool reached = false;
        while (pipe && fgets(line, sizeof line, pipe)) {
            if (!reached && std::strstr(line, "Start-up complete")) {
                reached = true;
                state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            }
        }
        if (pipe) pclose(pipe);
        if (!reached) {
            state.SkipWithError("the game did not reach the home screen");
            break;
        }
    }
}
BENCHMARK(StartUpToHome)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

BENCHMARK_MAIN();
