/*
 * Counts down on an endlessly looping sequence, while _running decides whether a beat changes the
 * value. Init must come before StartTimer for new numbers to take effect, as the interval is read
 * when the sequence is built. Listeners follow the count through the static handler lists.
 */
#include "play/TickTimer.h"

#include "engine/tween/Sequence.h"

TickTimer::TickTimer() : Engine::Node("TickTimer") {
    sizeDelta = {0, 0};
    PlaySound = [](AudioManager::Names name) { AudioManager::Instance().Play(name, false); };
    StopSound = [](AudioManager::Names name) { AudioManager::Instance().Stop(name); };
}

TickTimer::~TickTimer() { StopRoutine(); }

void TickTimer::Init(int start, int step, int interval) {
    _start = start;
    _value = start;
    _step = step;
    _interval = interval;
    _running = false;
    _started = false;
}

void TickTimer::StartTimer() {
    _running = true;
    _started = true;
    _value = _start;
    // The old sequence goes first, or two beats would count the value down together.
    StopRoutine();
    // The beat: wait one interval, tick, again, until stopped.
    _timeCoroutine = Engine::Sequence::Create()
                         ->AppendInterval(static_cast<float>(_interval))
                         ->AppendCallback([this] { Tick(); })
                         ->SetLoops(-1)
                         ->SetLink(LifetimeToken());
    OnStart.Raise();
}

void TickTimer::StopTimer() {
    _running = false;
    _started = false;
    StopRoutine();
    StopSound(AudioManager::Names::Timer_Tick);
    StopSound(AudioManager::Names::Timer_Tock);
}

void TickTimer::StopRoutine() {
    if (_timeCoroutine) _timeCoroutine->Kill();
    _timeCoroutine.reset();
}

void TickTimer::Tick() {
    if (!_running) return;
    _value -= _step;
    if (_value <= 0) {
        _value = 0;
        // The flags are cleared before the raise, so handlers see a stopped timer. The sequence
        // itself loops on, its later beats returning at the first check.
        _running = false;
        _started = false;
        OnComplete.Raise();
        return;
    }
    if (_value <= SoundFrom) PlaySound(_value % 2 == 1 ? AudioManager::Names::Timer_Tock : AudioManager::Names::Timer_Tick);
    OnTick.Raise();
}
