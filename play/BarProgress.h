#pragma once
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Node.h"

namespace Engine {
class Image;
class Tween;
}

// The two-sided countdown bar under the top bar: two halves that shrink
// together from the outer ends towards the middle as the countdown runs. A
// full bar stands for 20 seconds whatever the countdown's start, and its
// colour runs from violet (full) to red-pink (empty), flashing white every
// second over the last three. It follows the countdown's notifications while
// it is enabled.
class BarProgress : public Engine::Node {
public:
    static constexpr float Width = 900;
    static constexpr float Height = 48;
    // Seconds a full bar stands for.
    static constexpr float FullSeconds = 20;
    // The colour of a reset bar (before its first progress), at alpha 0.
    static constexpr Engine::Color LoadColor{115 / 255.0f, 32 / 255.0f, 251 / 255.0f, 0};

    BarProgress();
    ~BarProgress() override;

    // Stops the animations: full fill, the reset colour, invisible.
    void Load();
    // Fade both halves in / out over 0.5 s. Each first stops the running
    // colour tweens (fades, per-second tints and flashes), so a tint to full
    // alpha started earlier cannot outlast the hide.
    void Show();
    void Hide();
    // Moves the fill and colour to the countdown's value over one second.
    void Progress();

    void OnStart();
    void OnTick();
    void OnComplete();

    // The fill for a countdown value: value ÷ 20 − 0.05.
    static float FillFor(int value);
    // The colour for a fill: violet at 1 and above, red-pink at 0 and below.
    static Engine::Color ColorFor(float fill);

    void OnEnable() override;
    void OnDisable() override;
    // Sizes the halves from their fill amounts.
    void Layout() override;

    Engine::Image* LeftImage = nullptr;
    Engine::Image* RightImage = nullptr;

private:
    void ProgressHalf(Engine::Image& half, int value, float fill);
    // Keeps a colour tween of a half so the next Show or Hide can stop it.
    void TrackColour(const std::shared_ptr<Engine::Tween>& tween);
    void StopColourTweens();

    std::vector<std::weak_ptr<Engine::Tween>> colourTweens_;

    int startId_ = 0, tickId_ = 0, completeId_ = 0;
};
