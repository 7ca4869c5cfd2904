#pragma once
#include <memory>
#include <vector>

#include "engine/core/Color.h"

namespace Engine {
class Image;
class Text;
class Tween;
}  // namespace Engine

// Fades a group of texts and pictures together (a button with its label and
// icon, a panel): every operation changes the colour alpha of each member,
// or the whole colour for ColorTo, and leaves the rest of the colour alone.
// A new operation stops the one still running. Members that are gone are
// skipped.
class Opacity {
public:
    // The length of an animated fade asked for without a duration.
    static constexpr float DefaultDuration = 0.25f;

    std::vector<std::weak_ptr<Engine::Text>> TextArray;
    std::vector<std::weak_ptr<Engine::Image>> ImageArray;
    float MinLimit = 0.0f;  // alpha of the faded-out state
    float MaxLimit = 1.0f;  // alpha of the faded-in state

    // Adds a member (it must be owned by the scene graph).
    void Add(Engine::Text& text);
    void Add(Engine::Image& image);

    // To MaxLimit / MinLimit: animated when `animate` is set or `duration` is
    // above 0 (over `duration`, or DefaultDuration when it is 0, after
    // `delay`); otherwise at once.
    void FadeIn(bool animate = false, float duration = 0, float delay = 0);
    void FadeOut(bool animate = false, float duration = 0, float delay = 0);
    // Animated: alpha `fromValue` at once, then a fade to `toValue`;
    // otherwise alpha `toValue` at once.
    void FadeValue(float fromValue, float toValue, bool animate = false, float duration = 0, float delay = 0);
    // Animated when `duration` is above 0.
    void FadeTo(float endValue, float duration = 0, float delay = 0);
    void ColorTo(Engine::Color endColor, float duration = 0, float delay = 0);

private:
    void Stop();
    void SetAlpha(float alpha);
    void AnimateAlpha(float endValue, float duration, float delay);
    void FadeToLimit(float limit, bool animate, float duration, float delay);

    std::vector<std::shared_ptr<Engine::Tween>> running_;
};
