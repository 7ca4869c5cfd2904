#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

class GameWorld;
class GameManager;

// Runs the real game headless inside a test: a fresh data folder and
// preference store, the whole world built, fixed 1/60 s frames and a fixed
// UTC start, so every run is the same. Frames are stepped by hand.
class GameHarness {
public:
    // `window`: the game in a real window on the display instead of headless.
    explicit GameHarness(const std::string& utcStart = "2026-12-23T08:00:00Z", bool window = false);
    ~GameHarness();

    GameManager& Game();
    // Starts the start-up sequence on the scheduler.
    void StartUp();
    // Steps frames until `seconds` of game time have passed.
    void Run(double seconds);
    // Steps frames until `done` is true; false if `maxSeconds` pass first.
    bool RunUntil(const std::function<bool()>& done, double maxSeconds = 30);
    // Game time since the harness started.
    double Now() const;
    // The name of the scene the player is looking at.
    std::string CurrentScene();

    const std::filesystem::path& DataFolder() const { return dataFolder_; }
    static constexpr double FrameStep = 1.0 / 60.0;

private:
    std::filesystem::path dataFolder_;
    std::unique_ptr<GameWorld> world_;
};
