#pragma once
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenValue.h"

namespace Engine {

// A tween that walks a value through offsets from where it started, one
// offset per equal slice of the duration, and lands exactly on the start
// again at the end. Punch and shake are built on it.
template <class T>
class OffsetPathTween final : public Tween {
public:
    // `offsets` are the points visited after the start; the path returns to
    // the start after the last one. `segmentEase` shapes each slice.
    OffsetPathTween(Getter<T> get, Setter<T> set, std::vector<T> offsets, float duration, Ease segmentEase)
        : get_(std::move(get)), set_(std::move(set)), offsets_(std::move(offsets)),
          duration_(duration > 0.0f ? duration : 0.0f), segmentEase_(segmentEase) {}

protected:
    double LoopDuration() const override { return duration_; }

    void OnFirstRender() override {
        if (get_) origin_ = get_();
    }

    void Apply(int, double progress, bool) override {
        if (!set_) return;
        // Overshooting eases go past the ends; the path holds still there.
        progress = std::clamp(progress, 0.0, 1.0);
        // Slices: start -> offset 0 -> ... -> last offset -> start. The last
        // slice ends on a zero offset exactly, so the end is the start.
        const size_t slices = offsets_.size() + 1;
        double slicePosition = progress * static_cast<double>(slices);
        size_t slice = std::min(static_cast<size_t>(slicePosition), slices - 1);
        double within = slicePosition - static_cast<double>(slice);
        T from = slice == 0 ? TweenValue<T>::Zero() : offsets_[slice - 1];
        T to = slice < offsets_.size() ? offsets_[slice] : TweenValue<T>::Zero();
        double eased = EvaluateEase(segmentEase_, static_cast<float>(within));
        set_(origin_ + TweenValue<T>::Interpolate(from, to, eased));
    }

private:
    Getter<T> get_;
    Setter<T> set_;
    std::vector<T> offsets_;
    double duration_;
    Ease segmentEase_;
    T origin_ = TweenValue<T>::Zero();
};

}  // namespace Engine
