/*
 * Fades or recolours a group of texts and images together. The group holds weak pointers, so it
 * does not keep its nodes alive, and entries whose node is gone are skipped. Each fade or colour
 * change first calls Stop, so that an earlier tween does not go on writing to the same colours. It
 * then either writes the result at once or starts a tween per live entry and records it in
 * running_.
 */
#include "economy/Opacity.h"

#include "engine/scene/Image.h"
#include "engine/scene/NodeTweens.h"
#include "engine/scene/Text.h"
#include "engine/tween/Tween.h"

namespace {
// Whether a fade is animated, and for how long.
bool Animated(bool animate, float duration) { return animate || duration > 0; }
// FadeIn(true, 0) lasts DefaultDuration, while FadeIn(false, 0.3f) is still animated and lasts
// 0.3, because a positive duration is enough by itself.
float LengthOf(float duration) { return duration > 0 ? duration : Opacity::DefaultDuration; }
}  // namespace

void Opacity::Add(Engine::Text& text) {
    // The text must already be owned by a shared_ptr, or shared_from_this throws.
    TextArray.push_back(std::static_pointer_cast<Engine::Text>(text.shared_from_this()));
}

void Opacity::Add(Engine::Image& image) {
    ImageArray.push_back(std::static_pointer_cast<Engine::Image>(image.shared_from_this()));
}

void Opacity::Stop() {
    for (auto& tween : running_)
        if (tween) tween->Kill();
    // Finished tweens are dropped here too, since nothing else in this code takes them out of the
    // list.
    running_.clear();
}

void Opacity::SetAlpha(float alpha) {
    for (auto& weak : TextArray)
        if (auto text = weak.lock()) text->color.a = alpha;
    for (auto& weak : ImageArray)
        if (auto image = weak.lock()) image->color.a = alpha;
}

// This only adds tweens, so callers run Stop first; otherwise two tweens could drive the same
// alpha.
void Opacity::AnimateAlpha(float endValue, float duration, float delay) {
    for (auto& weak : TextArray) {
        auto text = weak.lock();
        if (!text) continue;
        std::weak_ptr<Engine::Text> target = text;
        // The accessors hold the text weakly and look it up on each use. If it is gone, reading
        // gives 0 and writing does nothing.
        auto tween = Engine::Tween::To<float>([target] { auto t = target.lock(); return t ? t->color.a : 0.0f; },
                                              [target](float a) { if (auto t = target.lock()) t->color.a = a; },
                                              endValue, duration);
        tween->SetLink(text->LifetimeToken())->SetDelay(delay);
        running_.push_back(tween);
    }
    for (auto& weak : ImageArray) {
        auto image = weak.lock();
        if (!image) continue;
        running_.push_back(Engine::NodeTweens::FadeColor(*image, endValue, duration)->SetDelay(delay));
    }
}

void Opacity::FadeToLimit(float limit, bool animate, float duration, float delay) {
    Stop();
    if (Animated(animate, duration)) AnimateAlpha(limit, LengthOf(duration), delay);
    else SetAlpha(limit);
}

void Opacity::FadeIn(bool animate, float duration, float delay) { FadeToLimit(MaxLimit, animate, duration, delay); }

void Opacity::FadeOut(bool animate, float duration, float delay) { FadeToLimit(MinLimit, animate, duration, delay); }

// Without animation fromValue is ignored and the nodes go straight to toValue.
void Opacity::FadeValue(float fromValue, float toValue, bool animate, float duration, float delay) {
    Stop();
    if (!Animated(animate, duration)) {
        SetAlpha(toValue);
        return;
    }
    // The start value is written at once, even with a delay, so the nodes wait at fromValue until
    // the fade begins.
    SetAlpha(fromValue);
    AnimateAlpha(toValue, LengthOf(duration), delay);
}

void Opacity::FadeTo(float endValue, float duration, float delay) {
    Stop();
    // There is no default length here, unlike in FadeToLimit: a duration of 0 sets the value
    // immediately and ignores the delay.
    if (duration > 0) AnimateAlpha(endValue, duration, delay);
    else SetAlpha(endValue);
}

void Opacity::ColorTo(Engine::Color endColor, float duration, float delay) {
    Stop();
    // The immediate path replaces the whole colour, alpha included, and does not use the delay.
    if (duration <= 0) {
        for (auto& weak : TextArray)
            if (auto text = weak.lock()) text->color = endColor;
        for (auto& weak : ImageArray)
            if (auto image = weak.lock()) image->color = endColor;
        return;
    }
    for (auto& weak : TextArray)
        if (auto text = weak.lock()) running_.push_back(Engine::NodeTweens::TextColor(*text, endColor, duration)->SetDelay(delay));
    for (auto& weak : ImageArray)
        if (auto image = weak.lock()) running_.push_back(Engine::NodeTweens::Tint(*image, endColor, duration)->SetDelay(delay));
}
