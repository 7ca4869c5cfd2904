#pragma once
#include <functional>

#include "shell/Transitionable.h"

// The loading screen shown while the game starts: the logo, a spinning ring,
// a loading bar and under it a line telling what is being done (the content
// download writes it). The bar shows a download's share when one runs, and
// otherwise a short glow gliding to and fro, so the screen never looks stuck.
class PreloadScene : public Transitionable {
public:
    static constexpr float BarWidth = 720;
    static constexpr float BarHeight = 56;

    PreloadScene();
    void Update(float deltaSeconds) override;

    Engine::Text* ProgressInfo = nullptr;
    Engine::Image* ProgressBar = nullptr;
    Engine::Image* ProgressFill = nullptr;
    // The share done (0…1), or below 0 when nothing measurable runs.
    std::function<float()> ProgressSource;

private:
    // Places the fill for `fraction` (0…1), or the gliding glow for a negative one.
    void ShowProgress(float fraction);

    Engine::Image* spinner_ = nullptr;
    float sweepSeconds_ = 0;
};
