#pragma once
#include <functional>

#include "engine/scene/Node.h"

// Counts quick taps on whatever it covers (it sits over a picture and takes
// the presses): taps closer together than `touchTimeout` make one series, and
// from the tenth tap of a series on, every tap runs `Callback`. Hidden
// gestures for testers hang on it.
class ClickCount : public Engine::Node {
public:
    explicit ClickCount(std::string name = "ClickCount");

    std::function<void()> Callback;
    int consecutiveTouchCount = 0;
    float touchTimeout = 0.5f;
    float lastTouchTime = -1000.0f;

    bool TakesPointer() const override { return true; }
    void OnPointerDown(const Engine::PointerEvent& event) override;
    // One press at engine time `now` (the pointer path and tests).
    void Press(float now);
};
