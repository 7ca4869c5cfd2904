#pragma once
#include <functional>
#include <memory>

#include "engine/scene/Node.h"
#include "play/HandlerList.h"
#include "shell/audio/AudioManager.h"

namespace Engine {
class Tween;
}

// The question countdown, carried by the top bar. Once started it takes
// `step` off its value every `interval` seconds on a fixed beat; at 8 seconds
// and below each tick sounds (tock on odd values, tick on even ones), and at
// 0 it stops by itself and raises OnComplete (the time-up, without a tick
// sound). Pausing skips the ticks that fall while paused without moving the
// beat, so a pause costs the part of the current second already spent.
// Stopping keeps the value: it is the question's score.
class TickTimer : public Engine::Node {
public:
    // Raised by every timer of the process, in the order handlers were added.
    static inline HandlerList OnStart;
    static inline HandlerList OnTick;
    static inline HandlerList OnComplete;

    // The value from which tick sounds play.
    static constexpr int SoundFrom = 8;

    TickTimer();
    ~TickTimer() override;

    // Sets the four numbers (value = start) and clears both flags.
    void Init(int start, int step, int interval);
    // Counts again from the full start value, dropping any earlier beat.
    void StartTimer();
    // Stops counting and the tick sounds; the value stays.
    void StopTimer();
    void Pause() { _running = false; }
    void Resume() { _running = true; }

    int Value() const { return _value; }
    int StartValue() const { return _start; }
    bool IsRunning() const { return _running; }
    bool IsStarted() const { return _started; }

    // How the timer's sounds are played and stopped (the audio manager, or a
    // recorder in tests).
    std::function<void(AudioManager::Names)> PlaySound;
    std::function<void(AudioManager::Names)> StopSound;

private:
    // One beat of the routine.
    void Tick();
    void StopRoutine();

    int _value = 20;
    int _start = 20;
    int _step = 1;
    int _interval = 1;
    bool _running = false;
    bool _started = false;
    std::shared_ptr<Engine::Tween> _timeCoroutine;
};
