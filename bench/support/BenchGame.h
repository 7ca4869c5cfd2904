#pragma once
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/GameWorld.h"
#include "bench/support/BenchDataFolder.h"
#include "engine/app/App.h"
#include "engine/core/IsoTime.h"
#include "engine/system/Reachability.h"
#include "engine/task/Scheduler.h"
#include "engine/time/Clock.h"
#include "engine/tween/TweenManager.h"
#include "shell/GameManager.h"
#include "shell/audio/AudioManager.h"

// The real game started headless in this process, offline, on a fixed 60 Hz
// step with the clock at `utcNow`, in a fresh bench data folder: what the
// screen benchmarks measure against once its start-up has run to the end.
struct BenchGame {
    explicit BenchGame(const char* utcNow) {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        folder = MakeBenchDataFolder();
        auto& clock = Engine::Clock::Instance();
        clock.ResetForTests();
        clock.SetFixedStep(1.0 / 60.0);
        clock.SetUtcNow(*Engine::IsoTime::Parse(utcNow));
        Engine::Reachability::SetForcedOffline(true);
        Engine::AppOptions options;
        options.headless = true;
        options.fixedStep = 1.0 / 60.0;
        std::string error;
        auto& app = Engine::App::Instance();
        app.Open(options, error);
        AudioManager::Initialize();
        world = std::make_unique<GameWorld>(app.Root());
        app.AddFrameSystem([](float) { Engine::Scheduler::Instance().Update(); });
        app.AddFrameSystem([](float dt) { Engine::TweenManager::Instance().Update(dt); });
        auto& scheduler = Engine::Scheduler::Instance();
        const auto handle = scheduler.Start(world->Game().StartUp());
        while (scheduler.IsRunning(handle)) app.Step();
    }
    GameManager& Game() { return world->Game(); }

    std::filesystem::path folder;
    std::unique_ptr<GameWorld> world;
};
