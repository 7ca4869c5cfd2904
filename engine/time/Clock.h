#pragma once
#include <chrono>
#include <cstdint>

namespace Engine {

// The game's one source of time. The app loop calls BeginFrame once per frame
// with the real time that passed; everything else reads the frame's delta, the
// virtual time and the UTC now from here. Tests and the script driver make a
// run repeatable by setting a fixed frame step and a fixed UTC now, which then
// advances only by the frame deltas.
class Clock {
public:
    using UtcTime = std::chrono::system_clock::time_point;

    static Clock& Instance();

    // Starts a frame: the frame delta becomes the fixed step when one is set,
    // otherwise the real delta (never negative, at most MaxDelta).
    void BeginFrame(double realDeltaSeconds);

    // Sets the fixed frame step in seconds; 0 switches it off.
    void SetFixedStep(double seconds);
    double FixedStep() const { return fixedStep_; }

    // Caps a real frame delta so a stalled window does not make every tween
    // and timer jump; the fixed step is never capped.
    void SetMaxDelta(double seconds);
    double MaxDelta() const { return maxDelta_; }

    float DeltaTime() const { return static_cast<float>(delta_); }
    double DeltaTimeExact() const { return delta_; }
    double Time() const { return time_; }
    uint64_t FrameCount() const { return frameCount_; }

    // The current UTC time: the system clock, or the fixed instant given to
    // SetUtcNow plus the virtual time that passed since.
    UtcTime UtcNow() const;
    void SetUtcNow(UtcTime now);
    // Goes back to reading the system clock.
    void UseSystemUtc();
    bool IsUtcFixed() const { return utcFixed_; }

    // Back to the state of a fresh start: no frames, no fixed step, system UTC.
    void ResetForTests();

private:
    Clock() = default;

    double fixedStep_ = 0.0;
    double maxDelta_ = 1.0 / 3.0;
    double delta_ = 0.0;
    double time_ = 0.0;
    uint64_t frameCount_ = 0;
    bool utcFixed_ = false;
    UtcTime utcBase_{};
    // The frame deltas since SetUtcNow, each rounded to whole clock ticks, so
    // the fixed UTC does not drift with the rounding of a running sum.
    std::chrono::system_clock::duration utcAdvance_{};
};

}  // namespace Engine
