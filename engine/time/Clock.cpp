/*
 * BeginFrame settles one delta per frame and adds it to both the virtual time and the fixed UTC's
 * advance.
 */
#include "engine/time/Clock.h"

#include <algorithm>

namespace Engine {

Clock& Clock::Instance() {
    static Clock clock;
    return clock;
}

void Clock::BeginFrame(double realDeltaSeconds) {
    if (fixedStep_ > 0.0) {
        delta_ = fixedStep_;
    } else {
        delta_ = std::clamp(realDeltaSeconds, 0.0, maxDelta_);
    }
    time_ += delta_;
    ++frameCount_;
    auto ticks = std::chrono::round<std::chrono::system_clock::duration>(std::chrono::duration<double>(delta_));
    utcAdvance_ += ticks;
}

// A negative step becomes 0, which means off.
void Clock::SetFixedStep(double seconds) { fixedStep_ = std::max(0.0, seconds); }

void Clock::SetMaxDelta(double seconds) { maxDelta_ = std::max(0.0, seconds); }

Clock::UtcTime Clock::UtcNow() const {
    if (!utcFixed_) return std::chrono::system_clock::now();
    return utcBase_ + utcAdvance_;
}

void Clock::SetUtcNow(UtcTime now) {
    utcFixed_ = true;
    utcBase_ = now;
    // Frames add ticks even under the system clock, so the sum restarts to make UtcNow begin
    // exactly at `now`.
    utcAdvance_ = {};
}

void Clock::UseSystemUtc() { utcFixed_ = false; }

void Clock::ResetForTests() { *this = Clock(); }

}  // namespace Engine
