#pragma once
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace Engine {

// A timeline of tweens, intervals and callbacks played as one tween. Tweens
// are placed at a time (Append after everything, Join alongside the last one
// placed, Insert at a given time, Prepend before everything); a placed
// tween's delay becomes a wait before it and an endless one plays once. The
// timeline is fixed once the sequence has started. Its own ease shapes the
// whole timeline and is Linear unless set, so placed times stay true. When a
// Yoyo round plays it backwards, its callbacks fire again as it passes them.
//
//   auto s = Sequence::Create();
//   s->Append(move)->AppendInterval(0.5f)->AppendCallback(done);
class Sequence final : public Tween {
public:
    static std::shared_ptr<Sequence> Create();

    std::shared_ptr<Sequence> Append(std::shared_ptr<Tween> tween);
    std::shared_ptr<Sequence> Join(std::shared_ptr<Tween> tween);
    std::shared_ptr<Sequence> Insert(float atTime, std::shared_ptr<Tween> tween);
    std::shared_ptr<Sequence> Prepend(std::shared_ptr<Tween> tween);
    std::shared_ptr<Sequence> AppendInterval(float seconds);
    std::shared_ptr<Sequence> PrependInterval(float seconds);
    std::shared_ptr<Sequence> AppendCallback(Callback callback);
    std::shared_ptr<Sequence> InsertCallback(float atTime, Callback callback);

    // The shared settings, returning the sequence so chains keep going.
    std::shared_ptr<Sequence> SetDelay(float seconds) {
        Tween::SetDelay(seconds);
        return Self();
    }
    std::shared_ptr<Sequence> SetLoops(int count, LoopType type = LoopType::Restart) {
        Tween::SetLoops(count, type);
        return Self();
    }
    std::shared_ptr<Sequence> SetEase(Ease ease) {
        Tween::SetEase(ease);
        return Self();
    }
    std::shared_ptr<Sequence> SetAutoKill(bool autoKill) {
        Tween::SetAutoKill(autoKill);
        return Self();
    }
    std::shared_ptr<Sequence> SetId(std::string id) {
        Tween::SetId(std::move(id));
        return Self();
    }
    std::shared_ptr<Sequence> SetLink(std::weak_ptr<void> target) {
        Tween::SetLink(std::move(target));
        return Self();
    }
    std::shared_ptr<Sequence> OnStart(Callback callback) {
        Tween::OnStart(std::move(callback));
        return Self();
    }
    std::shared_ptr<Sequence> OnPlay(Callback callback) {
        Tween::OnPlay(std::move(callback));
        return Self();
    }
    std::shared_ptr<Sequence> OnUpdate(Callback callback) {
        Tween::OnUpdate(std::move(callback));
        return Self();
    }
    std::shared_ptr<Sequence> OnStepComplete(Callback callback) {
        Tween::OnStepComplete(std::move(callback));
        return Self();
    }
    std::shared_ptr<Sequence> OnComplete(Callback callback) {
        Tween::OnComplete(std::move(callback));
        return Self();
    }
    std::shared_ptr<Sequence> OnKill(Callback callback) {
        Tween::OnKill(std::move(callback));
        return Self();
    }

protected:
    double LoopDuration() const override { return duration_; }
    void OnFirstRender() override;
    void Apply(int loopIndex, double progress, bool fireCallbacks) override;
    void BeginLoop(int loopIndex) override;
    void RewindTimeline() override;
    void KillChildren() override;

private:
    // One thing on the timeline: a tween over [start, start + length], or a
    // callback at `start`.
    struct Entry {
        double start = 0.0;
        double length = 0.0;
        std::shared_ptr<Tween> tween;
        Callback callback;
    };

    Sequence();
    std::shared_ptr<Sequence> Self() { return std::static_pointer_cast<Sequence>(shared_from_this()); }
    bool CanEdit(const char* operation) const;
    bool CanPlace(const std::shared_ptr<Tween>& tween) const;
    void Place(double atTime, std::shared_ptr<Tween> tween);
    void AddEntry(Entry entry);
    void ShiftAll(double seconds);
    // Shows the timeline at `time`, coming from the time shown last: tweens
    // and callbacks between the two are played in timeline order (in reverse
    // when going back).
    void RenderTimeline(double time, bool fireCallbacks);
    void RenderEntry(Entry& entry, double from, double to, bool fireCallbacks);

    std::vector<Entry> entries_;
    double duration_ = 0.0;
    double lastPlacedAt_ = 0.0;
    // The time shown last; below zero before the first showing of a round, so
    // callbacks at time 0 fire.
    double shownTime_ = -1.0;
    bool locked_ = false;
};

}  // namespace Engine
