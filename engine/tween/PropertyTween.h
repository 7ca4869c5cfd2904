#pragma once
#include <utility>

#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenValue.h"

namespace Engine {

// A tween of one value reached through a getter and a setter: to a target,
// from a start, by a change, or between two given values.
template <class T>
class PropertyTween final : public Tween {
public:
    enum class Mode { To, From, By, Between };

    // `first` is the target (To), the start (From), the change (By) or the
    // start (Between, with `second` the end).
    PropertyTween(Getter<T> get, Setter<T> set, Mode mode, T first, T second, float duration)
        : get_(std::move(get)), set_(std::move(set)), mode_(mode), duration_(duration > 0.0f ? duration : 0.0f) {
        if (!set_) Log::Error("Tween made without a setter; it will change nothing");
        bool needsGetter = mode != Mode::Between;
        if (needsGetter && !get_) Log::Error("Tween made without a getter; it starts from zero");
        switch (mode) {
        case Mode::To: end_ = first; break;
        case Mode::By: change_ = first; break;
        case Mode::From:
            // The property shows the start at once, so it never flashes its
            // end value before the tween begins.
            start_ = first;
            end_ = Read();
            Write(start_);
            break;
        case Mode::Between:
            start_ = first;
            end_ = second;
            break;
        }
    }

protected:
    double LoopDuration() const override { return duration_; }

    void OnFirstRender() override {
        if (mode_ == Mode::To) start_ = Read();
        if (mode_ == Mode::By) {
            start_ = Read();
            end_ = start_ + change_;
        }
    }

    void Apply(int loopIndex, double progress, bool) override {
        double amount = GetLoopType() == LoopType::Incremental ? loopIndex + progress : progress;
        Write(TweenValue<T>::Interpolate(start_, end_, amount));
    }

private:
    T Read() const { return get_ ? get_() : TweenValue<T>::Zero(); }
    void Write(const T& value) {
        if (set_) set_(value);
    }

    Getter<T> get_;
    Setter<T> set_;
    Mode mode_;
    double duration_;
    T start_ = TweenValue<T>::Zero();
    T end_ = TweenValue<T>::Zero();
    T change_ = TweenValue<T>::Zero();
};

}  // namespace Engine
