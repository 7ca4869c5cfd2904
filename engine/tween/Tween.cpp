/*
 * Plays a tween along one time position that counts all its rounds. Step spends the delay, fires
 * OnPlay and hands the new position to MoveTo, which draws the rounds crossed through RenderLoop
 * and Apply and then fires the callbacks due. Complete and a parent sequence go through the same
 * MoveTo. Restart and completion requests made during drawing are stored and run afterwards,
 * because MoveTo writes position and loop count at its end and would overwrite their result.
 * EndLife clears the active flag, which the drawing loops and control calls check.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/time/TimeTolerance.h"
#include "engine/tween/TweenManager.h"

namespace Engine {

namespace {
constexpr double kEndless = std::numeric_limits<double>::infinity();
}  // namespace

std::shared_ptr<Tween> Tween::Register(std::shared_ptr<Tween> tween) {
    TweenManager::Instance().Register(tween);
    return tween;
}

std::shared_ptr<Tween> Tween::SetDelay(float seconds) {
    delay_ = std::max(0.0, static_cast<double>(seconds));
    return shared_from_this();
}

std::shared_ptr<Tween> Tween::SetLoops(int count, LoopType type) {
    loops_ = count < 0 ? -1 : std::max(1, count);
    loopType_ = type;
    return shared_from_this();
}

std::shared_ptr<Tween> Tween::SetEase(Ease ease) {
    ease_ = ease;
    return shared_from_this();
}

std::shared_ptr<Tween> Tween::SetAutoKill(bool autoKill) {
    autoKill_ = autoKill;
    return shared_from_this();
}

std::shared_ptr<Tween> Tween::SetId(std::string id) {
    id_ = std::move(id);
    return shared_from_this();
}

std::shared_ptr<Tween> Tween::SetLink(std::weak_ptr<void> target) {
    // Read before the move below; the address is null when the target is already gone.
    linkTarget_ = target.lock().get();
    link_ = std::move(target);
    // Tells a dead link from no link, since an empty weak_ptr also reports expired.
    hasLink_ = true;
    return shared_from_this();
}

std::shared_ptr<Tween> Tween::OnStart(Callback callback) {
    onStart_ = std::move(callback);
    return shared_from_this();
}

std::shared_ptr<Tween> Tween::OnPlay(Callback callback) {
    onPlay_ = std::move(callback);
    return shared_from_this();
}

std::shared_ptr<Tween> Tween::OnUpdate(Callback callback) {
    onUpdate_ = std::move(callback);
    return shared_from_this();
}

std::shared_ptr<Tween> Tween::OnStepComplete(Callback callback) {
    onStepComplete_ = std::move(callback);
    return shared_from_this();
}

std::shared_ptr<Tween> Tween::OnComplete(Callback callback) {
    onComplete_ = std::move(callback);
    return shared_from_this();
}

std::shared_ptr<Tween> Tween::OnKill(Callback callback) {
    onKill_ = std::move(callback);
    return shared_from_this();
}

void Tween::Pause() {
    if (!active_ || parent_) return;
    playing_ = false;
}

void Tween::Play() {
    if (!active_ || parent_ || playing_ || completed_) return;
    playing_ = true;
    playCallbackDue_ = true;
}

void Tween::Restart(bool includeDelay) {
    if (!active_ || parent_) return;
    if (rendering_) {
        deferred_ = includeDelay ? DeferredControl::Restart : DeferredControl::RestartWithoutDelay;
        return;
    }
    auto keepAlive = weak_from_this().lock();
    if (!IsLinkAlive()) {
        EndLife();
        return;
    }
    // Before the first showing OnFirstRender has not run, so it has read no start values to go
    // back to.
    if (started_) RewindTimeline();
    position_ = 0.0;
    completedLoops_ = 0;
    completed_ = false;
    if (includeDelay) elapsedDelay_ = 0.0;
    playing_ = true;
    playCallbackDue_ = true;
}

void Tween::Kill(bool complete) {
    if (!active_ || parent_) return;
    if (rendering_) {
        // Stop drawing now; the jump to the end waits for the drawing to end.
        if (complete) {
            deferred_ = DeferredControl::KillCompleted;
            return;
        }
        EndLife();
        return;
    }
    auto keepAlive = weak_from_this().lock();
    if (complete) CompleteNow();
    EndLife();
}

void Tween::Complete() {
    if (!active_ || parent_ || completed_) return;
    if (rendering_) {
        deferred_ = DeferredControl::Complete;
        return;
    }
    auto keepAlive = weak_from_this().lock();
    CompleteNow();
    RunDeferredControl();
    if (active_ && completed_ && autoKill_) EndLife();
}

void Tween::CompleteNow() {
    if (completed_) return;
    if (!IsLinkAlive()) {
        EndLife();
        return;
    }
    elapsedDelay_ = delay_;
    const double loop = LoopDuration();
    if (loop <= 0.0) {
        MoveTo(0.0, true);
        return;
    }
    // Finish this round with its callbacks, then land on the last round's end
    // without replaying the rounds in between.
    double roundEnd = std::max(1.0, std::ceil(position_ / loop - kTimeTolerance)) * loop;
    // With 2-second rounds, position 5 goes to 6 and position 0 to 2. The tolerance keeps position
    // 4 at 4 even when rounding has put it a hair higher.
    MoveTo(std::min(roundEnd, FullDuration()), true);
    if (!active_ || completed_) return;
    // This move is silent and marks the tween complete without OnComplete, which is why that fires
    // below. An endless tween is marked by hand, because MoveTo does not treat it as ended.
    if (loops_ > 0) MoveTo(FullDuration(), false);
    completed_ = true;
    playing_ = false;
    Fire(onComplete_);
}

void Tween::Step(double delta) {
    if (!active_ || !playing_ || completed_ || parent_) return;
    // A callback may drop the last outside handle; this one keeps the object alive until the step
    // returns.
    auto keepAlive = weak_from_this().lock();
    if (!IsLinkAlive()) {
        EndLife();
        return;
    }
    if (elapsedDelay_ < delay_) {
        elapsedDelay_ += delta;
        if (elapsedDelay_ < delay_ - kTimeTolerance) return;
        // Time left after the delay goes into playing: 0.45 already spent of a 0.5 delay plus a
        // 0.1 step leaves 0.05.
        delta = elapsedDelay_ - delay_;
        elapsedDelay_ = delay_;
    }
    if (playCallbackDue_) {
        playCallbackDue_ = false;
        Fire(onPlay_);
        if (!active_ || !playing_) return;
    }
    MoveTo(position_ + delta, true);
    RunDeferredControl();
    if (active_ && completed_ && autoKill_) EndLife();
}

void Tween::RunDeferredControl() {
    DeferredControl control = deferred_;
    deferred_ = DeferredControl::None;
    switch (control) {
    case DeferredControl::None: break;
    case DeferredControl::Complete: Complete(); break;
    case DeferredControl::KillCompleted: Kill(true); break;
    case DeferredControl::Restart: Restart(true); break;
    case DeferredControl::RestartWithoutDelay: Restart(false); break;
    }
}

double Tween::Elapsed(bool includeLoops) const {
    if (includeLoops) return position_;
    const double loop = LoopDuration();
    if (loop <= 0.0) return 0.0;
    return position_ - LoopContaining(position_) * loop;
}

double Tween::Duration(bool includeLoops) const {
    return includeLoops ? FullDuration() : LoopDuration();
}

double Tween::FullDuration() const {
    if (loops_ < 0) return LoopDuration() > 0.0 ? kEndless : 0.0;
    return LoopDuration() * loops_;
}

// Used for tweens without length, where an endless count would keep the drawing loop from ending.
int Tween::PlayedLoops() const { return loops_ < 0 ? 1 : loops_; }

int Tween::LoopContaining(double position) const {
    // A round's end belongs to that round, so a tween resting on it shows
    // its end value rather than the next round's start.
    if (position <= 0.0) return 0;
    // With 2-second rounds, 4.0 gives 1 and 4.1 gives 2. The division needs a round longer than
    // zero, which callers check first.
    int index = static_cast<int>(std::ceil(position / LoopDuration())) - 1;
    return loops_ < 0 ? index : std::min(index, loops_ - 1);
}

int Tween::LoopsFinishedAt(double position) const {
    // With 2-second rounds, 4.0 gives 2 here while LoopContaining gives 1: the second round is
    // over but still the one shown.
    int finished = static_cast<int>(std::floor(position / LoopDuration()));
    return loops_ < 0 ? finished : std::min(finished, loops_);
}

double Tween::SnapToLoopBoundary(double position) const {
    const double loop = LoopDuration();
    // Summed frame times can stop just short of a round's end, and rounding down would then miss
    // the finished round.
    double nearest = std::round(position / loop) * loop;
    return std::abs(position - nearest) < kTimeTolerance ? nearest : position;
}

void Tween::MoveTo(double position, bool fireCallbacks) {
    const double loop = LoopDuration();
    const double full = FullDuration();
    if (!started_) {
        started_ = true;
        OnFirstRender();
        if (fireCallbacks) Fire(onStart_);
        if (!active_) return;
    }

    int roundsFinished = 0;
    rendering_ = true;
    if (loop <= 0.0) {
        // Without length every round plays at once.
        for (int round = completedLoops_; round < PlayedLoops() && active_; ++round) {
            if (round > 0) BeginLoop(round);
            RenderLoop(round, 0.0, fireCallbacks);
            ++roundsFinished;
        }
        completedLoops_ = PlayedLoops();
        position = 0.0;
    } else {
        position = std::clamp(SnapToLoopBoundary(position), 0.0, full);
        if (position >= position_) {
            int fromRound = LoopContaining(position_);
            int toRound = LoopContaining(position);
            // From 0.8 to 2.3 with 1-second rounds this shows the ends of rounds 0 and 1, then
            // round 2 at 0.3, and counts two rounds finished. A long frame thus still shows the
            // ends it crosses.
            for (int round = fromRound; round < toRound && active_; ++round) {
                RenderLoop(round, loop, fireCallbacks);
                if (active_) BeginLoop(round + 1);
            }
            if (active_) RenderLoop(toRound, position - toRound * loop, fireCallbacks);
            roundsFinished = LoopsFinishedAt(position) - LoopsFinishedAt(position_);
        } else {
            int toRound = LoopContaining(position);
            RenderLoop(toRound, position - toRound * loop, false);
            fireCallbacks = false;
        }
        completedLoops_ = LoopsFinishedAt(position);
    }
    rendering_ = false;
    if (!active_) return;
    // Stored before the callbacks, so they read the new position and a Restart inside one is not
    // overwritten.
    position_ = position;

    if (fireCallbacks) {
        Fire(onUpdate_);
        for (int i = 0; i < roundsFinished && active_; ++i) Fire(onStepComplete_);
    }
    bool atEnd = loops_ > 0 && position_ >= full;
    if (!atEnd) {
        // A child moved back from its end can complete again in the parent's next round.
        completed_ = false;
    } else if (!completed_ && active_) {
        completed_ = true;
        playing_ = false;
        if (fireCallbacks) Fire(onComplete_);
    }
}

void Tween::RenderLoop(int loopIndex, double localTime, bool fireCallbacks) {
    const double loop = LoopDuration();
    double fraction = loop > 0.0 ? std::clamp(localTime / loop, 0.0, 1.0) : 1.0;
    // Mirrored before easing, so a backward round retraces the same curve: a quarter of the way
    // in, it shows the ease at 0.75.
    if (loopType_ == LoopType::Yoyo && loopIndex % 2 == 1) fraction = 1.0 - fraction;
    // Linear skips the float conversion and keeps a sequence's time in double precision.
    double progress = ease_ == Ease::Linear ? fraction : EvaluateEase(ease_, static_cast<float>(fraction));
    Apply(loopIndex, progress, fireCallbacks);
}

void Tween::RewindTimeline() { Apply(0, 0.0, false); }

void Tween::EndLife() {
    if (!active_) return;
    // Cleared first, so a Kill made from an OnKill callback returns at once. Children end before
    // this tween's own OnKill fires.
    active_ = false;
    playing_ = false;
    KillChildren();
    Fire(onKill_);
}

void Tween::Fire(const Callback& callback) {
    if (!callback) return;
    // A copy, so a callback that replaces itself does not destroy the code
    // that is running.
    Callback running = callback;
    running();
}

}  // namespace Engine
