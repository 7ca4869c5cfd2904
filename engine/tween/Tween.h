#pragma once
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Vec2.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

namespace Engine {

class Sequence;

// A timed change, played by the TweenManager one frame at a time: a property
// tween, a punch or shake, or a Sequence of other tweens. It owns its timing
// (delay, loops, ease), its callbacks and its control (pause, play, restart,
// kill, complete). Tweens are made through the factories below, which hand
// them to the TweenManager; they start on its next Update unless paused.
//
// Setters return the tween's handle so they chain and can be kept:
//   auto t = Tween::To<float>(get, set, 1.0f, 0.25f)->SetEase(Ease::OutBack)->OnComplete(done);
// A tween placed in a Sequence is played by that sequence: configure it
// before adding it; its own control calls are then ignored.
//
// Callbacks of one frame come in this order: OnPlay, OnStart, OnUpdate,
// OnStepComplete (once per finished loop), OnComplete, then OnKill when the
// finished tween is removed.
class Tween : public std::enable_shared_from_this<Tween> {
public:
    using Callback = std::function<void()>;
    template <class T>
    using Getter = std::function<T()>;
    template <class T>
    using Setter = std::function<void(T)>;

    // For float, int, Vec2 and Color.
    // From the current value (read when the tween starts) to `end`.
    template <class T>
    static std::shared_ptr<Tween> To(Getter<T> get, Setter<T> set, T end, float duration);
    // From `start` (set at once) to the value the property has now.
    template <class T>
    static std::shared_ptr<Tween> From(Getter<T> get, Setter<T> set, T start, float duration);
    // From the current value (read when the tween starts) by `change`.
    template <class T>
    static std::shared_ptr<Tween> By(Getter<T> get, Setter<T> set, T change, float duration);
    // From `from` to `to`, handed to `set`; nothing is read.
    template <class T>
    static std::shared_ptr<Tween> Value(T from, T to, float duration, Setter<T> set);

    // A jolt towards `punch` that swings back and forth around the start,
    // losing strength, and ends exactly at the start. `vibrato` is the number
    // of swings per second; `elasticity` (0..1) how far each swing goes past
    // the start on the way back.
    static std::shared_ptr<Tween> Punch(Getter<Vec2> get, Setter<Vec2> set, Vec2 punch, float duration,
                                        int vibrato = 10, float elasticity = 1.0f);
    static std::shared_ptr<Tween> Punch(Getter<float> get, Setter<float> set, float punch, float duration,
                                        int vibrato = 10, float elasticity = 1.0f);
    // Random jumps around the start, up to `strength` on each axis, ending
    // exactly at the start. `vibrato` is jumps per second, `randomness`
    // (0..180 degrees) how far each jump turns from straight back, `fadeOut`
    // whether the jumps shrink towards the end. Draws from Engine::Random.
    static std::shared_ptr<Tween> Shake(Getter<Vec2> get, Setter<Vec2> set, Vec2 strength, float duration,
                                        int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);
    static std::shared_ptr<Tween> Shake(Getter<Vec2> get, Setter<Vec2> set, float strength, float duration,
                                        int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);
    static std::shared_ptr<Tween> Shake(Getter<float> get, Setter<float> set, float strength, float duration,
                                        int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);
    // Calls `callback` once after `delay` seconds.
    static std::shared_ptr<Tween> DelayedCall(float delay, Callback callback);

    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // Settings.
    std::shared_ptr<Tween> SetDelay(float seconds);
    // `count` rounds, -1 for endless.
    std::shared_ptr<Tween> SetLoops(int count, LoopType type = LoopType::Restart);
    std::shared_ptr<Tween> SetEase(Ease ease);
    // Whether the tween is removed once complete (default true); keep it to
    // Restart it later.
    std::shared_ptr<Tween> SetAutoKill(bool autoKill);
    std::shared_ptr<Tween> SetId(std::string id);
    // Ties the tween to a target's lifetime: once the target is gone the
    // tween is killed without being played again.
    std::shared_ptr<Tween> SetLink(std::weak_ptr<void> target);

    std::shared_ptr<Tween> OnStart(Callback callback);
    std::shared_ptr<Tween> OnPlay(Callback callback);
    std::shared_ptr<Tween> OnUpdate(Callback callback);
    std::shared_ptr<Tween> OnStepComplete(Callback callback);
    std::shared_ptr<Tween> OnComplete(Callback callback);
    std::shared_ptr<Tween> OnKill(Callback callback);

    // Control.
    // Holds the tween where it is; it stays in the manager.
    void Pause();
    // Resumes a paused tween (OnPlay fires at its next step); a completed
    // tween needs Restart instead.
    void Play();
    // Back to the start values and playing again (with the delay again when
    // `includeDelay`); the callbacks of the new run fire again, OnStart not.
    void Restart(bool includeDelay = true);
    // Stops the tween for good; with `complete` it first jumps to the end.
    void Kill(bool complete = false);
    // Jumps to the end (an endless tween to the end of its current round),
    // firing the callbacks still due in this round once, then OnComplete.
    void Complete();

    // The manager's per-frame advance by `delta` seconds.
    void Step(double delta);

    // State.
    bool IsActive() const { return active_; }
    bool IsPlaying() const { return active_ && playing_ && !completed_; }
    bool IsComplete() const { return completed_; }
    bool IsNested() const { return parent_ != nullptr; }
    bool IsLinkAlive() const { return !hasLink_ || !link_.expired(); }
    const void* LinkTarget() const { return linkTarget_; }
    const std::string& Id() const { return id_; }
    float Delay() const { return static_cast<float>(delay_); }
    int Loops() const { return loops_; }
    LoopType GetLoopType() const { return loopType_; }
    Ease GetEase() const { return ease_; }
    int CompletedLoops() const { return completedLoops_; }
    // Seconds played after the delay, over all rounds or in this round only.
    double Elapsed(bool includeLoops = true) const;
    // Seconds of one round, or of all rounds (infinite when endless).
    double Duration(bool includeLoops = false) const;

protected:
    Tween() = default;

    // Puts a new tween in the manager's hands.
    static std::shared_ptr<Tween> Register(std::shared_ptr<Tween> tween);

    // The length of one round.
    virtual double LoopDuration() const = 0;
    // Called once before the first change, to read start values.
    virtual void OnFirstRender() {}
    // Shows round `loopIndex` at the eased `progress` (0 start, 1 end).
    virtual void Apply(int loopIndex, double progress, bool fireCallbacks) = 0;
    // Called when a new round begins, before it is shown.
    virtual void BeginLoop(int loopIndex) {}
    // Shows the very start again, as before the first round.
    virtual void RewindTimeline();
    // Called when the tween is killed, to end what it holds.
    virtual void KillChildren() {}

    // Moves to `position` seconds (after the delay, all rounds counted),
    // showing every round end crossed on the way.
    void MoveTo(double position, bool fireCallbacks);
    // Ends the tween's life: no more changes, OnKill fires.
    void EndLife();
    void Fire(const Callback& callback);

private:
    friend class Sequence;

    // What a control call asked for while the tween was drawing itself; it
    // runs once the drawing is over.
    enum class DeferredControl { None, Complete, KillCompleted, Restart, RestartWithoutDelay };

    double FullDuration() const;
    int PlayedLoops() const;
    int LoopContaining(double position) const;
    int LoopsFinishedAt(double position) const;
    double SnapToLoopBoundary(double position) const;
    void RenderLoop(int loopIndex, double localTime, bool fireCallbacks);
    void RunDeferredControl();
    void CompleteNow();

    double delay_ = 0.0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    Ease ease_ = kDefaultEase;
    bool autoKill_ = true;
    std::string id_;
    std::weak_ptr<void> link_;
    const void* linkTarget_ = nullptr;
    bool hasLink_ = false;

    Callback onStart_;
    Callback onPlay_;
    Callback onUpdate_;
    Callback onStepComplete_;
    Callback onComplete_;
    Callback onKill_;

    Sequence* parent_ = nullptr;
    bool active_ = true;
    bool playing_ = true;
    bool playCallbackDue_ = true;
    bool started_ = false;
    bool completed_ = false;
    bool rendering_ = false;
    DeferredControl deferred_ = DeferredControl::None;
    double elapsedDelay_ = 0.0;
    double position_ = 0.0;
    int completedLoops_ = 0;
};

}  // namespace Engine
