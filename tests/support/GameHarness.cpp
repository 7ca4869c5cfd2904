/*
 * Sets up a whole game inside the test process and moves it forward frame by frame on a fixed
 * clock. The constructor prepares the process-wide engine singletons first, then opens the app,
 * builds the world on its root and registers the systems that each frame updates. Run and RunUntil
 * both advance time only by stepping the app, so Now follows the frames stepped and not the wall
 * clock. The destructor undoes the setup, because the singletons outlive the harness and would
 * carry state into the next test.
 */
#include "tests/support/GameHarness.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "app/GameWorld.h"
#include "engine/app/App.h"
#include "engine/core/IsoTime.h"
#include "engine/files/DataFolder.h"
#include "engine/input/InputDispatcher.h"
#include "engine/net/WebRequests.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/system/Reachability.h"
#include "engine/task/Scheduler.h"
#include "engine/time/Clock.h"
#include "engine/time/Random.h"
#include "engine/tween/TweenManager.h"
#include "shell/GameManager.h"
#include "shell/SceneManager.h"
#include "shell/Transitionable.h"
#include "shell/audio/AudioManager.h"

GameHarness::GameHarness(const std::string& utcStart, bool window) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Null when no test is running; the folder is then named after "game". The process id keeps
    // test processes running in parallel apart.
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dataFolder_ = std::filesystem::temp_directory_path() /
                  ("quorvix-test-" + std::string(info ? info->name() : "game") + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dataFolder_);
    std::string error;
    if (!Engine::DataFolder::Initialize(dataFolder_.string(), error)) ADD_FAILURE() << error;
    Engine::PreferenceStore::Shared().Open(dataFolder_ / "preferences.sqlite3");
    auto& clock = Engine::Clock::Instance();
    clock.ResetForTests();
    clock.SetFixedStep(FrameStep);
    clock.SetUtcNow(*Engine::IsoTime::Parse(utcStart));
    Engine::Random::Instance().Seed(7);
    Engine::Reachability::SetForcedOffline(true);
    Engine::AppOptions options;
    options.headless = !window;
    options.fixedStep = FrameStep;
    auto& app = Engine::App::Instance();
    if (!app.Open(options, error)) ADD_FAILURE() << error;
    AudioManager::Initialize();
    AudioManager::Instance();
    world_ = std::make_unique<GameWorld>(app.Root());
    Engine::InputDispatcher::Instance().SetEnabled(true);
    app.AddFrameSystem([](float) { Engine::WebRequests::Instance().Update(); });
    app.AddFrameSystem([](float) { Engine::Scheduler::Instance().Update(); });
    app.AddFrameSystem([](float dt) { Engine::TweenManager::Instance().Update(dt); });
}

GameHarness::~GameHarness() {
    Engine::Scheduler::Instance().StopAll();
    // Running tasks and tweens may still refer to scene objects, so both are stopped before the
    // world is freed, and the world goes before the app whose root it was built on.
    Engine::TweenManager::Instance().KillAll();
    world_.reset();
    Engine::App::Instance().Close();
    Engine::PreferenceStore::Shared().Close();
    Engine::Reachability::SetForcedOffline(false);
    Engine::Clock::Instance().ResetForTests();
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(dataFolder_, ec);
}

GameManager& GameHarness::Game() { return world_->Game(); }

void GameHarness::StartUp() { Engine::Scheduler::Instance().Start(Game().StartUp()); }

void GameHarness::Run(double seconds) {
    // The small tolerance absorbs rounding in the summed frame times: Run(0.1) is six frames of
    // 1/60 s, and a sum a hair under 0.1 would otherwise cost a seventh.
    const double end = Now() + seconds - 1e-9;
    while (Now() < end) Engine::App::Instance().Step();
}

bool GameHarness::RunUntil(const std::function<bool()>& done, double maxSeconds) {
    const double end = Now() + maxSeconds;
    // The condition is tested before the first frame, so one that already holds steps nothing, and
    // again after the last frame before time is checked.
    while (!done()) {
        if (Now() >= end) return false;
        Engine::App::Instance().Step();
    }
    return true;
}

double GameHarness::Now() const { return Engine::Clock::Instance().Time(); }

std::string GameHarness::CurrentScene() {
    auto* scene = Game().SceneManager->CurrentActiveScene;
    return scene ? scene->Name() : std::string();
}
