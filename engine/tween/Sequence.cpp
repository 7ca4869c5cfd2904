/*
 * Builds a timeline of child tweens and callbacks, then plays it by turning the base tween's
 * progress into a time and comparing that with the time shown last. Edits end in a sorted entry
 * list whose furthest end or added interval sets the length of one round. Playback walks the list
 * forwards or backwards and moves the children it passes to their own local time. Editing has to
 * be over before the first showing.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/time/TimeTolerance.h"

namespace Engine {

namespace {
constexpr double kBeforeStart = -1.0;
}  // namespace

std::shared_ptr<Sequence> Sequence::Create() {
    std::shared_ptr<Sequence> sequence(new Sequence());
    Register(sequence);
    return sequence;
}

Sequence::Sequence() { ease_ = Ease::Linear; }

bool Sequence::CanEdit(const char* operation) const {
    if (!locked_ && IsActive()) return true;
    Log::Warning(std::string("Sequence::") + operation + " ignored: the sequence has already started or was killed");
    return false;
}

bool Sequence::CanPlace(const std::shared_ptr<Tween>& tween) const {
    if (!tween) {
        Log::Warning("Sequence: no tween to place");
        return false;
    }
    if (tween.get() == this || tween->IsNested() || !tween->IsActive()) {
        Log::Warning("Sequence: a tween that is this sequence, already in a sequence or killed cannot be placed");
        return false;
    }
    return true;
}

std::shared_ptr<Sequence> Sequence::Append(std::shared_ptr<Tween> tween) {
    if (CanEdit("Append") && CanPlace(tween)) Place(duration_, std::move(tween));
    return Self();
}

std::shared_ptr<Sequence> Sequence::Join(std::shared_ptr<Tween> tween) {
    if (CanEdit("Join") && CanPlace(tween)) Place(lastPlacedAt_, std::move(tween));
    return Self();
}

std::shared_ptr<Sequence> Sequence::Insert(float atTime, std::shared_ptr<Tween> tween) {
    if (CanEdit("Insert") && CanPlace(tween)) Place(std::max(0.0f, atTime), std::move(tween));
    return Self();
}

std::shared_ptr<Sequence> Sequence::Prepend(std::shared_ptr<Tween> tween) {
    if (!CanEdit("Prepend") || !CanPlace(tween)) return Self();
    // Measured before Place, which clears the delay and turns endless loops into one round. A
    // tween with delay 0.5 and two 1-second rounds shifts everything by 2.5.
    double length = tween->Delay() + tween->LoopDuration() * std::max(1, tween->Loops());
    ShiftAll(length);
    Place(0.0, std::move(tween));
    return Self();
}

std::shared_ptr<Sequence> Sequence::AppendInterval(float seconds) {
    if (CanEdit("AppendInterval")) duration_ += std::max(0.0f, seconds);
    return Self();
}

std::shared_ptr<Sequence> Sequence::PrependInterval(float seconds) {
    if (CanEdit("PrependInterval")) ShiftAll(std::max(0.0f, seconds));
    return Self();
}

std::shared_ptr<Sequence> Sequence::AppendCallback(Callback callback) {
    if (CanEdit("AppendCallback")) AddEntry({duration_, 0.0, nullptr, std::move(callback)});
    return Self();
}

std::shared_ptr<Sequence> Sequence::InsertCallback(float atTime, Callback callback) {
    if (CanEdit("InsertCallback")) AddEntry({std::max(0.0f, atTime), 0.0, nullptr, std::move(callback)});
    return Self();
}

void Sequence::Place(double atTime, std::shared_ptr<Tween> tween) {
    // The tween's delay becomes part of its place; endless loops play once.
    double start = atTime + tween->delay_;
    tween->delay_ = 0.0;
    tween->elapsedDelay_ = 0.0;
    if (tween->loops_ < 0) tween->loops_ = 1;
    // From here the child's own Step and control calls return early, leaving its movement to this
    // sequence.
    tween->parent_ = this;
    tween->autoKill_ = false;
    double length = tween->FullDuration();
    // Taken before the delay is added: after appending at 1.0 with a delay of 0.5, the tween
    // starts at 1.5 but a Join still lines up with 1.0.
    lastPlacedAt_ = atTime;
    AddEntry({start, length, std::move(tween), nullptr});
}

void Sequence::AddEntry(Entry entry) {
    duration_ = std::max(duration_, entry.start + entry.length);
    // Kept in start order; equal starts keep the order they were placed in.
    auto after = std::upper_bound(entries_.begin(), entries_.end(), entry.start,
                                  [](double start, const Entry& other) { return start < other.start; });
    entries_.insert(after, std::move(entry));
}

void Sequence::ShiftAll(double seconds) {
    for (Entry& entry : entries_) entry.start += seconds;
    duration_ += seconds;
    lastPlacedAt_ += seconds;
}

void Sequence::OnFirstRender() {
    // Positions are divided by the length of a round, so that length must stay put once playing
    // begins. The lock comes before OnStart fires, so edits made there are refused.
    locked_ = true;
    shownTime_ = kBeforeStart;
}

void Sequence::Apply(int, double progress, bool fireCallbacks) {
    RenderTimeline(std::clamp(progress * duration_, 0.0, duration_), fireCallbacks);
}

void Sequence::BeginLoop(int) {
    // Yoyo rounds turn around where the last one ended; the others start over.
    if (GetLoopType() != LoopType::Yoyo) RewindTimeline();
}

void Sequence::RewindTimeline() {
    // Skipped when nothing was shown yet, since going from -1 to 0 would count as forward play and
    // start the children placed at 0. Returning to -1 afterwards lets callbacks at 0 fire in the
    // next round.
    if (shownTime_ > kBeforeStart) RenderTimeline(0.0, false);
    shownTime_ = kBeforeStart;
}

void Sequence::RenderTimeline(double time, bool fireCallbacks) {
    const double from = shownTime_;
    shownTime_ = time;
    if (time >= from) {
        for (size_t i = 0; i < entries_.size() && IsActive(); ++i) RenderEntry(entries_[i], from, time, fireCallbacks);
    } else {
        // Reverse order lets the earliest of several tweens on one property write last, leaving
        // its start value.
        for (size_t i = entries_.size(); i-- > 0 && IsActive();) RenderEntry(entries_[i], from, time, fireCallbacks);
    }
}

void Sequence::RenderEntry(Entry& entry, double from, double to, bool fireCallbacks) {
    const double start = entry.start;
    const double end = entry.start + entry.length;
    const bool forward = to >= from;
    if (!entry.tween) {
        // The side being left is strict and the side being reached is not, so stopping right on a
        // callback at 1.0 fires it once: 0.9 to 1.0 crosses, 1.0 to 1.1 does not.
        bool crossed = forward ? (from < start - kTimeTolerance && to >= start - kTimeTolerance)
                               : (from > start + kTimeTolerance && to <= start + kTimeTolerance);
        if (crossed && fireCallbacks) Fire(entry.callback);
        return;
    }
    Tween& tween = *entry.tween;
    if (!tween.IsActive()) return;
    if (forward && (to < start - kTimeTolerance || from >= end - kTimeTolerance)) return;
    if (!forward && (from <= start + kTimeTolerance || to >= end - kTimeTolerance)) return;
    if (!tween.IsLinkAlive()) {
        // Its target is gone: end it without touching the target.
        tween.EndLife();
        return;
    }
    // A step past the end lands on it: a child over 1.0 to 1.5 shown at 2.0 moves to 0.5.
    tween.MoveTo(std::clamp(to - start, 0.0, entry.length), fireCallbacks && forward);
}

void Sequence::KillChildren() {
    for (Entry& entry : entries_) {
        if (entry.tween) entry.tween->EndLife();
    }
}

}  // namespace Engine
