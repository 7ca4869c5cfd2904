#pragma once
#include <memory>

#include "engine/scene/Node.h"

namespace Engine {
class Sequence;
}

// The chest-count ticker of the multi bonus chest screen: a pointer sweeping
// left and right over a bar until the watch-video button stops it. Stopped
// in the narrow centre band it unlocks both bonus chests, anywhere else one.
class MultiBonusSlider : public Engine::Node {
public:
    static constexpr float SweepEnd = 280;
    static constexpr float SweepSeconds = 0.66f;
    static constexpr float TickerY = 67;
    static constexpr float CentreHalfWidth = 30;

    MultiBonusSlider();

    // Builds the sweep once, puts the pointer at the left end and starts it.
    void Play();
    // Pauses the sweep where it is and silences its sound (when it runs).
    void Stop();
    // 2 in the centre band, 1 elsewhere on the bar, 0 off it.
    int GetValue() const;
    static int ValueAt(float x);
    bool IsPlaying() const;

    Engine::Node* Ticker = nullptr;

private:
    void BuildSweep();

    std::shared_ptr<Engine::Sequence> _sequence;
};
