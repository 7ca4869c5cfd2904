/*
 * Times each press against the one before it to build a series of taps, and runs the callback once
 * the series is long enough.
 */
#include "native/ClickCount.h"

#include "engine/time/Clock.h"
#include "foundation/log/Debug.h"

ClickCount::ClickCount(std::string name) : Node(std::move(name)) {}

void ClickCount::OnPointerDown(const Engine::PointerEvent&) {
    Press(static_cast<float>(Engine::Clock::Instance().Time()));
}

void ClickCount::Press(float now) {
    // The limit is strict: at 0.5 seconds, taps at 1.0 and 1.4 join, while taps at 1.0 and 1.5
    // start a new series.
    if (now - lastTouchTime < touchTimeout) ++consecutiveTouchCount;
    else consecutiveTouchCount = 1;
    lastTouchTime = now;
    Debug::Log("OnPointerDown:" + std::to_string(consecutiveTouchCount));
    if (consecutiveTouchCount > 9 && Callback) Callback();
}
