// Frame costs of the headless game: one update-and-layout frame with every
// scene built and 40 tweens running, and one drawn 1080 x 1920 frame of the
// home screen.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "app/GameWorld.h"
#include "engine/app/App.h"
#include "engine/render/Renderer.h"
#include "engine/files/DataFolder.h"
#include "engine/scene/Node.h"
#include "engine/scene/NodeTweens.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/time/Clock.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "shell/GameManager.h"
#include "shell/SceneManager.h"
#include "shell/scenes/HomeScene.h"

namespace {
// The built game world on an off-screen canvas, with the home scene shown.
struct World {
    // Held by pointer so that it can be built after the app opens and destroyed before the app
    // closes.
    std::unique_ptr<GameWorld> world;
    // The order matters: the data folder and preferences are ready before the app opens, and the
    // app must be open before its root can carry the world.
    World() {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::string error;
        const auto folder = std::filesystem::temp_directory_path() / "quorvix-bench-frame";
        Engine::DataFolder::Initialize(folder.string(), error);
        Engine::PreferenceStore::Shared().Open(folder / "preferences.sqlite3");
        Engine::AppOptions options;
        options.headless = true;
        options.fixedStep = 1.0 / 60.0;
        Engine::App::Instance().Open(options, error);
        world = std::make_unique<GameWorld>(Engine::App::Instance().Root());
        // Hiding all scenes first leaves the home scene as the one shown, so the drawn frame holds
        // no other scene.
        world->Game().SceneManager->HideAllScenes();
        world->Game().SceneManager->HomeScene->Show();
        // Step moves tweens only through this system; without it the tweens would stand still
        // while being measured.
        Engine::App::Instance().AddFrameSystem([](float dt) { Engine::TweenManager::Instance().Update(dt); });
    }
    // Tweens go first because they act on nodes of the world, then the world, and last the app
    // whose root it hangs under.
    ~World() {
        Engine::TweenManager::Instance().KillAll();
        world.reset();
        Engine::App::Instance().Close();
    }
};

// Deals the tweens out over the home scene's children in turn: with 8 children, 40 tweens put 5 on
// each. The scene needs at least one child, as the remainder divides by their number.
void StartTweens(GameWorld& world, int count) {
    auto* home = world.Game().SceneManager->HomeScene;
    for (int i = 0; i < count; ++i) {
        auto& child = *home->Children()[i % home->Children().size()];
        // Endless back-and-forth loops never finish, so the load stays level however many frames
        // are run.
        Engine::NodeTweens::Scale(child, 1.05f, 0.5f)->SetLoops(-1, Engine::LoopType::Yoyo);
    }
}
}  // namespace

static void HeadlessFrameWithFortyTweens(benchmark::State& state) {
    World world;
    StartTweens(*world.world, 40);
    for (auto _ : state) Engine::App::Instance().Step();
    // Read after the loop, to show how many tweens were still running at the end.
    state.counters["tweens"] = static_cast<double>(Engine::TweenManager::Instance().ActiveCount());
}
BENCHMARK(HeadlessFrameWithFortyTweens)->Unit(benchmark::kMicrosecond);

// One whole home frame: recording its draw calls and drawing all of them.
static void DrawnHomeFrame(benchmark::State& state) {
    World world;
    auto& renderer = Engine::App::Instance().GetRenderer();
    for (auto _ : state) {
        Engine::App::Instance().Draw();
        renderer.Invalidate();
        renderer.EndFrame();
    }
}
BENCHMARK(DrawnHomeFrame)->Unit(benchmark::kMillisecond);

// The decision for a frame that changed nothing: record and compare, draw nothing.
static void UnchangedHomeFrame(benchmark::State& state) {
    World world;
    auto& renderer = Engine::App::Instance().GetRenderer();
    renderer.SetFullRedraw(false);
    Engine::App::Instance().Draw();
    renderer.EndFrame();
    for (auto _ : state) {
        Engine::App::Instance().Draw();
        benchmark::DoNotOptimize(renderer.EndFrame());
    }
}
BENCHMARK(UnchangedHomeFrame)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
