// Whole-process start-up: the headless game from process start until the
// home slide has ended (a script quits on the home screen). Headless frames
// are virtual, so the 2.1 s of mandated start-up pauses cost no wall time:
// what is measured is the work alone.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

static void StartUpToHome(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / "quorvix-bench-startup";
    std::filesystem::create_directories(folder);
    const auto script = folder / "home.qvs";
    std::ofstream(script) << "wait 2.5\nexpect-scene HomeScene\nquit\n";
    const std::string command = "SDL_AUDIODRIVER=dummy " QUORVIX_BENCH_BINARY " --headless --offline --data-dir " +
                                (folder / "data").string() + " --script " + script.string() + " > /dev/null 2>&1";
    for (auto _ : state) {
        if (std::system(command.c_str()) != 0) {
            state.SkipWithError("the game did not reach the home screen");
            break;
        }
    }
}
BENCHMARK(StartUpToHome)->Unit(benchmark::kMillisecond)->Iterations(20);

BENCHMARK_MAIN();
