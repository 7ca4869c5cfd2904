#pragma once
#include <memory>

#include "engine/scene/Node.h"

namespace Engine {
class Text;
class Sequence;
}  // namespace Engine

// The level-end bonus ticker: a pointer sweeping left and right over a strip
// of star values (+5, +10, +15, +25, +15, +10, +5) until stopped. The value
// under the pointer is what a watched video adds to the level's stars.
class Wheel : public Engine::Node {
public:
    static constexpr float SweepEnd = 240;
    static constexpr float SweepSeconds = 0.75f;
    static constexpr float TickerY = 50;

    Wheel();

    // Starts sweeping from the left end, with its sounds.
    void Play();
    // Stops where the pointer is (and its looping sound).
    void Stop();
    // The value under the pointer now.
    int GetValue() const;
    // The value for a pointer position.
    static int ValueAt(float x);

    bool IsPlaying() const;

    Engine::Node* Ticker = nullptr;
    Engine::Text* Value = nullptr;

private:
    void BuildSweep();

    std::shared_ptr<Engine::Sequence> _sequence;
};
