// One whole drawn 1080 x 1920 frame of each scene, with SDL's software
// renderer: recording the frame's draw calls and drawing all of them. Each
// scene is reached through the real game, headless on fixed 1/60 s frames,
// by a script of taps like the screenshot scripts' (fixed clock and seed,
// offline, a fresh data folder); at the script's "screenshot" line the game
// stands still and the same frame is drawn whole again and again. Reported:
// the time per frame (mean) and its median in the counter median_ms.
#include <benchmark/benchmark.h>

#include "bench/support/BenchDataFolder.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/GameWorld.h"
#include "app/PresetOverride.h"
#include "engine/app/App.h"
#include "engine/core/IsoTime.h"
#include "engine/net/WebRequests.h"
#include "engine/render/Renderer.h"
#include "engine/script/ScriptDriver.h"
#include "engine/system/Reachability.h"
#include "engine/task/Scheduler.h"
#include "engine/time/Clock.h"
#include "engine/time/Random.h"
#include "engine/tween/TweenManager.h"
#include "shell/GameManager.h"
#include "shell/SceneManager.h"
#include "shell/Transitionable.h"
#include "shell/audio/AudioManager.h"

namespace {
// One step serves both the clock and the app options, so game time and frame count advance
// together: 240 frames make four seconds.
constexpr double FrameStep = 1.0 / 60.0;
constexpr const char* Weekday = "2026-12-23T08:00:00Z";
// A Saturday, unlike the Wednesday above; EventScreen is the one route that uses it.
constexpr const char* EventWeekend = "2027-01-09T14:30:00Z";

// A level played through by answering the first option of each of its five questions.
std::string PlayLevelByFirstAnswers(double lastWait) {
    // Expects the home screen to be showing, since its first tap is on HomeScene.
    std::string s = "tap HomeScene/PlayButton\nwait 4\ntap LevelSelectScene/Tiles/0\nwait 4\n";
    // Four rounds, not five: the fifth answer ends the level, so no NextQuestionButton follows it,
    // and the caller picks the wait after it to suit the scene that comes next.
    for (int q = 0; q < 4; ++q)
        s += "tap GameScene/AnswerOptions/0\nwait 3.5\ntap StageCompleteScene/NextQuestionButton\nwait 2.5\n";
    return s + "tap GameScene/AnswerOptions/0\nwait " + std::to_string(lastWait) + "\n";
}

// How to reach one scene: the script up to its "screenshot" line, the
// clock, tuning presets, and save fields written before the run (a player
// further on), when any.
struct SceneRoute {
    std::string script;
    std::string now = Weekday;
    std::vector<std::string> presets;
    // Pasted as it stands into a shell command, so values need their own shell quoting, as the
    // empty PlayedGameIds in PassTrack has. Left empty, the game is run only once, on a new save.
    std::string saveFields;
};

// Ends each route below. The screenshot callback ignores the name given here and starts the timing
// instead.
const std::string Measure = "screenshot measure\n";

SceneRoute Home() { return {"wait 4\n" + Measure}; }
SceneRoute LevelSelect() { return {"wait 4\ntap HomeScene/PlayButton\nwait 4\n" + Measure}; }
SceneRoute FullList() {
    return {"wait 4\ntap HomeScene/PlayButton\nwait 4\ntap LevelSelectScene/ViewAllButton\nwait 1\n"
            "expect-scene CategorySelectScene\n" + Measure};
}
SceneRoute Question() {
    return {"wait 4\ntap HomeScene/PlayButton\nwait 4\ntap LevelSelectScene/Tiles/0\nwait 4\n"
            "expect-scene GameScene\n" + Measure};
}
SceneRoute Stage() {
    return {"wait 4\ntap HomeScene/PlayButton\nwait 4\ntap LevelSelectScene/Tiles/0\nwait 4\n"
            "tap GameScene/AnswerOptions/0\nwait 2.5\nexpect-scene StageCompleteScene\n" + Measure};
}
SceneRoute LevelEnd() { return {"wait 4\n" + PlayLevelByFirstAnswers(6) + "expect-scene LevelCompleteScene\n" + Measure}; }
SceneRoute ChestOpen() {
    return {"wait 4\n" + PlayLevelByFirstAnswers(6) +
            "tap LevelCompleteScene/ClaimChestButton\nwait 2\nexpect-scene ClaimChestScene\n"
            "tap ClaimChestScene/TapArea\nwait 3\n" + Measure};
}
SceneRoute BonusChests() {
    // Like LevelEnd, but the first four questions are solved through the hint bar, and the level
    // then leads to MultiBonusChestScene rather than LevelCompleteScene.
    std::string s = "wait 4\ntap HomeScene/PlayButton\nwait 4\ntap LevelSelectScene/Tiles/0\nwait 4\n";
    for (int q = 0; q < 4; ++q)
        s += "tap GameScene/HintBar/SolveItButton\nwait 4\ntap StageCompleteScene/NextQuestionButton\nwait 2.5\n";
    return {s + "tap GameScene/AnswerOptions/0\nwait 4\nexpect-scene MultiBonusChestScene\nwait 1\n" + Measure};
}
SceneRoute PassTrack() {
    // Nothing is tapped before the pass track is expected: with the save fields below, the game
    // opens it by itself after the start.
    SceneRoute route{"wait 4.5\nexpect-scene BattlePassScrollScene\ntap BattlePassScrollScene/View/Content/0\nwait 0.6\n"
                     "tap BattlePassScrollScene/URDialog/NextButton\nwait 0.8\n"
                     "tap BattlePassScrollScene/URDialog/Items/Chest1/ClaimButton\nwait 1.2\n"
                     "tap BattlePassScrollScene/URDialog/NextButton\nwait 1\n" + Measure};
    // The TimeStamp is the same moment as the route's default clock, Weekday, so no time has
    // passed for this player. Change the two together.
    route.saveFields = "--Level 4 --BadgeIndex 0 --Coin 500 --Gem 100 --HardMode 0 --PlayedGameIds \"\" "
                       "--EventGameIds \"\" --TimeStamp 2026-12-23T08:00:00Z --CategoryIndexes 1,2,4,5,6,7";
    return route;
}
SceneRoute EventScreen() {
    SceneRoute route{"wait 6\ntap HomeScene/EventButton\nwait 3\nexpect-scene EventScene\n" + Measure};
    route.now = EventWeekend;
    return route;
}
SceneRoute DailyBonus() {
    // Two levels are played. After each one the menu leads home, where the pass track has to be
    // closed: the first time to reach PlayButton again, the second time to uncover the daily
    // bonus.
    return {"wait 4\n" + PlayLevelByFirstAnswers(6) +
            "tap TopBarPanel/MenuButton\nwait 1\ntap MenuDialog/Content/HomeRow\nwait 2\n"
            "tap BattlePassScrollScene/CloseButton\nwait 2\n" + PlayLevelByFirstAnswers(6) +
            "tap TopBarPanel/MenuButton\nwait 1\ntap MenuDialog/Content/HomeRow\nwait 2\n"
            "tap BattlePassScrollScene/CloseButton\nwait 2\nexpect-scene DailyBonusScene\nwait 1\n" + Measure};
}
SceneRoute BingoBoard() {
    SceneRoute route{"wait 4\ntap HomeScene/BingoThumb/Button\nwait 2\nexpect-scene BingoRewardScene\n" + Measure};
    route.presets = {"DailyBonusChestFeature=1"};
    return route;
}

// SceneFrame looks for the quorvix-save tool in this folder, beside the benchmark program.
std::filesystem::path BuildFolder() { return std::filesystem::path(QUORVIX_BENCH_BINARY).parent_path(); }

// Runs the game on `folder` with `script` until the script measures or ends;
// `measure` is called at the measuring line. False with `error` when the
// script fails or never measures.
bool PlayRoute(const std::filesystem::path& folder, const SceneRoute& route, const std::string& script,
               const std::function<void()>& measure, std::string& error) {
    std::string pattern = (std::filesystem::temp_directory_path() / "quorvix-bench-script-XXXXXX").string();
    // mkstemp creates the file and returns an open descriptor, which is closed at once because the
    // script is written by name.
    close(mkstemp(pattern.data()));
    // The unnamed stream is destroyed at the end of this statement, which flushes the script to
    // disk before Load reads it.
    std::ofstream(pattern) << script;
    Engine::ScriptDriver driver;
    if (!driver.Load(pattern, error)) return false;
    std::filesystem::remove(pattern);

    Engine::DataFolder::Initialize(folder.string(), error);
    Engine::Settings::Instance().Load("", error);
    Engine::PreferenceStore::Shared().Open(folder / "preferences.sqlite3");
    auto& clock = Engine::Clock::Instance();
    // The clock, like the other singletons here, outlives a run, and one process plays many
    // routes, so it starts again from a known state.
    clock.ResetForTests();
    clock.SetFixedStep(FrameStep);
    clock.SetUtcNow(*Engine::IsoTime::Parse(route.now));
    // The same seed for each run keeps the random draws, and so the measured picture, repeatable.
    Engine::Random::Instance().Seed(7);
    Engine::Reachability::SetForcedOffline(true);
    if (!PresetOverride::Apply(route.presets, error)) return false;
    Engine::AppOptions options;
    options.headless = true;
    options.fixedStep = FrameStep;
    auto& app = Engine::App::Instance();
    if (!app.Open(options, error)) return false;
    AudioManager::Initialize();
    AudioManager::Instance();
    bool finished = false, measured = false;
    int exitCode = 0;
    {
        // The world lives in an inner scope so that it is destroyed before the app that owns its
        // root node is closed.
        GameWorld world(app.Root());
        GameManager& game = world.Game();
        app.AddFrameSystem([](float) { Engine::WebRequests::Instance().Update(); });
        app.AddFrameSystem([](float) { Engine::Scheduler::Instance().Update(); });
        app.AddFrameSystem([](float dt) { Engine::TweenManager::Instance().Update(dt); });
        driver.currentSceneName = [&game] {
            auto* scene = game.SceneManager->CurrentActiveScene;
            return scene ? scene->Name() : std::string();
        };
        driver.finish = [&](int code) {
            finished = true;
            exitCode = code;
        };
        // Called from within a frame step, so the game cannot advance while measure draws the same
        // frame repeatedly. Setting finished then ends the frame loop.
        driver.screenshot = [&](const std::string&, std::string&) {
            measure();
            measured = finished = true;
            return true;
        };
        app.AddFrameSystem([&driver](float dt) { driver.Step(dt); });
        // Only queues the start-up; it moves forward as the scheduler's frame system runs in the
        // loop below.
        Engine::Scheduler::Instance().Start(game.StartUp());
        // The limit is 36,000 frames, ten minutes of game time, so a script that never finishes
        // cannot hang the benchmark.
        for (int frame = 0; !finished && frame < 60 * 600; ++frame) app.Step();
        // Tweens and tasks are stopped while the world still exists, because they may refer to its
        // nodes.
        Engine::TweenManager::Instance().KillAll();
        Engine::Scheduler::Instance().StopAll();
    }
    app.Close();
    Engine::PreferenceStore::Shared().Close();
    if (!measured) error = exitCode ? driver.FailureMessage() : "the script ended before measuring";
    return measured;
}

void SceneFrame(benchmark::State& state, SceneRoute (*makeRoute)()) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const SceneRoute route = makeRoute();
    const std::filesystem::path folder = MakeBenchDataFolder();
    std::string error;
    bool ok = true;
    if (!route.saveFields.empty()) {
        // A player further on: the first start makes the save, which is then rewritten.
        ok = PlayRoute(folder, route, "wait 4\nscreenshot measure\n", [] {}, error);
        const std::string command = (BuildFolder() / "quorvix-save").string() + " write '" +
                                    (folder / "gamedata.dat").string() + "' " + route.saveFields + " > /dev/null";
        if (ok && std::system(command.c_str()) != 0) {
            ok = false;
            error = "cannot write the save file";
        }
    }
    std::vector<double> milliseconds;
    auto measure = [&] {
        auto& app = Engine::App::Instance();
        auto& renderer = app.GetRenderer();
        // A benchmark state can be looped over only once, so a script may reach just one measuring
        // line.
        for (auto _ : state) {
            const auto start = std::chrono::steady_clock::now();
            app.Draw();
            // Without this, EndFrame could find the frame unchanged and draw nothing.
            renderer.Invalidate();
            renderer.EndFrame();
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            state.SetIterationTime(seconds);
            milliseconds.push_back(seconds * 1000);
        }
    };
    if (ok) ok = PlayRoute(folder, route, route.script, measure, error);
    std::filesystem::remove_all(folder);
    if (!ok || milliseconds.empty()) {
        state.SkipWithError(error.empty() ? "nothing measured" : error.c_str());
        return;
    }
    std::sort(milliseconds.begin(), milliseconds.end());
    // With 120 sorted times this takes index 60, the upper of the two middle values.
    state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
}
}  // namespace

// The name serves as both the case label and the route function: Home registers SceneFrame/Home
// with &Home. The fixed iteration count keeps the library from replaying the whole route to find
// one.
#define SCENE_FRAME(name) \
    BENCHMARK_CAPTURE(SceneFrame, name, &name)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(120)

SCENE_FRAME(Home);
SCENE_FRAME(LevelSelect);
SCENE_FRAME(FullList);
SCENE_FRAME(Question);
SCENE_FRAME(Stage);
SCENE_FRAME(LevelEnd);
SCENE_FRAME(ChestOpen);
SCENE_FRAME(BonusChests);
SCENE_FRAME(PassTrack);
SCENE_FRAME(EventScreen);
SCENE_FRAME(DailyBonus);
SCENE_FRAME(BingoBoard);

BENCHMARK_MAIN();
