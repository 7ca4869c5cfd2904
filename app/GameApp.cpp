/*
 * Runs the game from the command line to the exit code. Main first sets up all that the world
 * reads while it is built: data folder, settings, clock, random source and presets. It then opens
 * the app, builds the world, adds the systems that run each frame, and stays in Run until
 * something calls Quit. The exit code is 2 for a wrong command line, 1 for a failed setup, and
 * otherwise the one from the run.
 */
#include "app/GameApp.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "app/Autoplay.h"
#include "app/CommandLine.h"
#include "app/GameWorld.h"
#include "app/PresetOverride.h"
#include "engine/app/App.h"
#include "engine/core/IsoTime.h"
#include "engine/core/Log.h"
#include "engine/files/DataFolder.h"
#include "engine/files/RegularFile.h"
#include "engine/files/Settings.h"
#include "engine/net/WebRequests.h"
#include "engine/script/ScriptDriver.h"
#include "engine/system/Reachability.h"
#include "engine/task/Scheduler.h"
#include "engine/time/Clock.h"
#include "engine/time/Random.h"
#include "engine/tween/TweenManager.h"
#include "foundation/presets/GamePreset.h"
#include "shell/GameManager.h"
#include "shell/SceneManager.h"
#include "shell/Transitionable.h"
#include "shell/audio/AudioManager.h"

namespace {
// Returns the code so that a caller can report and leave in one statement.
int Fail(const std::string& message) {
    std::fprintf(stderr, "quorvix: %s\n", message.c_str());
    return 1;
}

// The settings file: the one given, else settings.json in the data folder when present.
std::string SettingsPath(const CommandLine& options) {
    // A file named on the command line is passed on without a look at whether it exists; Load has
    // to answer for it.
    if (!options.settingsFile.empty()) return options.settingsFile;
    const auto local = Engine::DataFolder::Path() / "settings.json";
    // A folder (or device) where the file belongs is kept aside; the game goes on on its defaults.
    if (Engine::RegularFile::IsPresentButNotRegular(local)) {
        // A separate error text, because failing to move the folder aside is only logged and does
        // not stop the start.
        std::string error;
        const auto keptAs = Engine::RegularFile::KeepAside(local, error);
        Engine::Log::Error(local.string() + " is not a file; " +
                           (keptAs.empty() ? "it cannot be kept aside (" + error + ")" : "kept as " + keptAs.string()) +
                           "; the built-in settings are used");
        return std::string();
    }
    return std::filesystem::exists(local) ? local.string() : std::string();
}
}  // namespace

int GameApp::Main(int argc, char** argv) {
    CommandLine options;
    std::string error;
    if (!CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc), options, error)) {
        std::fprintf(stderr, "quorvix: %s\n", error.c_str());
        return 2;
    }
    // Answered before the data folder is set up, so asking for help leaves the disk alone.
    if (options.help) {
        std::fputs(CommandLine::Usage().c_str(), stdout);
        return 0;
    }
    Engine::Log::SetVerbose(options.verbose);
    if (!Engine::DataFolder::Initialize(options.dataDir, error)) return Fail(error);
    // SettingsPath looks in the data folder, so the folder must be initialized first.
    if (!Engine::Settings::Instance().Load(SettingsPath(options), error)) return Fail(error);

    Engine::ScriptDriver script;
    // Loaded before the app opens, so an unreadable script ends the run without a window
    // appearing.
    if (!options.scriptFile.empty() && !script.Load(options.scriptFile, error)) return Fail(error);

    if (options.offline) Engine::Reachability::SetForcedOffline(true);
    auto& clock = Engine::Clock::Instance();
    // The parse result is used untested because CommandLine::Parse has already refused a text that
    // does not parse.
    if (!options.now.empty()) clock.SetUtcNow(*Engine::IsoTime::Parse(options.now));
    // Seeded before the world is built, so draws made during the start-up repeat from run to run
    // as well.
    if (options.seed) Engine::Random::Instance().Seed(*options.seed);
    if (!PresetOverride::Apply(options.presets, error)) return Fail(error);
    // The last argument 0 keeps a driver already chosen in the environment. It has to be set
    // before the audio starts, since SDL reads it then.
    if (options.headless) setenv("SDL_AUDIODRIVER", "dummy", 0);

    const GamePreset& preset = GamePreset::Instance();
    Engine::AppOptions appOptions;
    appOptions.headless = options.headless;
    // Headless runs and autoplay (in a window too) step fixed frames, as fast as they can.
    appOptions.fixedStep = options.headless || options.autoplayLevels ? 1.0 / 60.0 : 0.0;
    // A preset of zero or less falls back to 60 frames a second.
    appOptions.frameRate = preset.TargetFrameRate > 0 ? preset.TargetFrameRate : 60;
    appOptions.fullRedraw = options.fullRedraw;
    auto& app = Engine::App::Instance();
    if (!app.Open(appOptions, error)) {
        app.Close();
        return Fail(error);
    }
    preset.Start();
    AudioManager::Initialize();
    AudioManager::Instance();

    int exitCode = 0;
    {
        // The world hangs on the app's root, so the surrounding block makes sure it is destroyed
        // before app.Close() runs.
        GameWorld world(app.Root());
        GameManager& game = world.Game();

        app.AddFrameSystem([](float) { Engine::WebRequests::Instance().Update(); });
    app.AddFrameSystem([](float) { Engine::Scheduler::Instance().Update(); });
        app.AddFrameSystem([](float dt) { Engine::TweenManager::Instance().Update(dt); });
        if (!options.scriptFile.empty()) {
            // This callback refers to game, which ends with the block although script lives on, so
            // the script may only be stepped inside the block.
            script.currentSceneName = [&game] {
                auto* scene = game.SceneManager->CurrentActiveScene;
                return scene ? scene->Name() : std::string();
            };
            script.finish = [&app](int code) { app.Quit(code); };
            script.screenshot = [&app](const std::string& path, std::string& message) {
                return app.Screenshot(path, message);
            };
            app.AddFrameSystem([&script](float dt) { script.Step(dt); });
        }
        // Declared outside the if because the frame system below refers to this pointer for as
        // long as Run lasts.
        std::unique_ptr<Autoplay> autoplay;
        if (options.autoplayLevels) {
            autoplay = std::make_unique<Autoplay>(game, *options.autoplayLevels);
            autoplay->finish = [&app](int code) { app.Quit(code); };
            app.AddFrameSystem([&autoplay](float dt) { autoplay->Step(dt); });
        }
        if (options.exitAfter) {
            const double limit = *options.exitAfter;
            app.AddFrameSystem([&app, &clock, limit](float) {
                if (clock.Time() >= limit) app.Quit(0);
            });
        }
        // Only hands the start-up to the scheduler; the task moves on as the scheduler is updated
        // during Run.
        Engine::Scheduler::Instance().Start(game.StartUp());
        exitCode = app.Run();
        // Taken while the world still stands. A failed screenshot turns exit code 0 into 1 but
        // leaves another code as it is, so a broken rule found by autoplay is not hidden.
        if (!options.screenshotFile.empty() && !app.Screenshot(options.screenshotFile, error)) {
            std::fprintf(stderr, "quorvix: %s\n", error.c_str());
            if (exitCode == 0) exitCode = 1;
        }
        // Tweens and tasks may still refer to nodes of the world, so they are stopped before the
        // block destroys it.
        Engine::TweenManager::Instance().KillAll();
        Engine::Scheduler::Instance().StopAll();
    }
    app.Close();
    return exitCode;
}
