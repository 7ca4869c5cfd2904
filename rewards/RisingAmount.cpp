/*
 * Builds a small icon-and-number node and drives it with tweens. Create leaves it hidden, Show
 * resets it, raises it and counts the number up, and FlyInto moves it to a field and hides it
 * again, so one element can be shown many times. No state is kept here: Show finds the icon and
 * number again by child name, and callers chain the steps through the callbacks.
 */
#include "rewards/RisingAmount.h"

#include "economy/WorldSpace.h"
#include "engine/scene/Image.h"
#include "engine/scene/NodeTweens.h"
#include "engine/scene/Text.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "play/NodeAnimations.h"
#include "shell/Style.h"
#include "shell/Widgets.h"

namespace {
constexpr float IconSize = 112;
constexpr Engine::Color ClearWhite{1, 1, 1, 0};
}  // namespace

std::shared_ptr<Engine::Node> RisingAmount::Create(Engine::Node& parent, const std::string& name,
                                                   const std::string& iconSprite) {
    auto element = parent.AddNew<Engine::Node>(name);
    element->sizeDelta = {260, IconSize};
    auto icon = element->AddNew<Engine::Image>("Icon");
    icon->SetSprite(iconSprite);
    icon->preserveAspect = true;
    icon->sizeDelta = {IconSize, IconSize};
    icon->anchoredPosition = {-60, 0};
    auto text = element->AddNew<Engine::Text>("Text", "0", Style::NumberSize + 16, true);
    text->sizeDelta = {170, IconSize};
    text->anchoredPosition = {70, 0};
    text->hAlign = Engine::Text::HAlign::Left;
    text->shadowColor = Style::TextShadow;
    Widgets::Rim(*text);
    element->SetActive(false);
    return element;
}

// Looks the child up by the name Create gave it; null when there is none or it is not an Image,
// which Show allows for.
Engine::Image* RisingAmount::IconOf(Engine::Node& element) {
    return dynamic_cast<Engine::Image*>(element.FindChild("Icon"));
}

Engine::Text* RisingAmount::TextOf(Engine::Node& element) {
    return dynamic_cast<Engine::Text*>(element.FindChild("Text"));
}

void RisingAmount::Show(Engine::Node& element, Engine::Vec2 position, int value, std::function<void()> onComplete) {
    NodeAnimations::Stop(element);
    Engine::Image* icon = IconOf(element);
    Engine::Text* text = TextOf(element);
    element.anchoredPosition = {0, 0};
    // FlyInto leaves the element at 0.45 of its size, so showing it again needs the full scale
    // back.
    element.scale = {1, 1};
    if (icon) icon->color = ClearWhite;
    if (text) {
        text->color = ClearWhite;
        text->SetText("0");
    }
    element.SetActive(true);
    Engine::NodeTweens::Move(element, position, RiseSeconds);
    if (icon) Engine::NodeTweens::FadeColor(*icon, 1.0f, RiseSeconds);

    // Weak, because the number may be gone before the count ends; a step that finds it gone does
    // nothing.
    std::weak_ptr<Engine::Node> weakText = text ? text->weak_from_this() : std::weak_ptr<Engine::Node>();
    auto show = [weakText](int count) {
        if (auto node = std::static_pointer_cast<Engine::Text>(weakText.lock())) node->SetText(std::to_string(count));
    };
    // The delay equals the rise, so the count starts as the element arrives and ends 0.5 + 0.25 =
    // 0.75 s after the call. It runs even without a number, so onComplete is still reached.
    Engine::Tween::Value<int>(0, value, CountSeconds, show)
        ->SetDelay(RiseSeconds)
        ->SetEase(Engine::Ease::Linear)
        ->SetLink(element.LifetimeToken())
        ->OnStart([weakText] {
            if (auto node = std::static_pointer_cast<Engine::Text>(weakText.lock())) node->color = Engine::Color::White();
        })
        ->OnComplete([show, value, onComplete] {
            show(value);
            if (onComplete) onComplete();
        });
}

void RisingAmount::FlyInto(Engine::Node& element, const Engine::Node* field, std::function<void()> onArrive) {
    std::weak_ptr<Engine::Node> weak = element.weak_from_this();
    auto arrive = [weak, onArrive] {
        if (auto node = weak.lock()) node->SetActive(false);
        if (onArrive) onArrive();
    };
    // With nowhere to fly, onArrive runs inside this call, before FlyInto returns.
    if (!field || !element.Parent() || !field->ActiveInHierarchy()) {
        arrive();
        return;
    }
    // Worked out once, in the coordinates of the element's parent; a field that moves later is not
    // followed.
    const Engine::Vec2 target = WorldSpace::AnchoredPositionIn(*element.Parent(), WorldSpace::PositionOf(*field));
    Engine::NodeTweens::Move(element, target, FlySeconds)->SetEase(Engine::Ease::InBack)->OnComplete(arrive);
    Engine::NodeTweens::Scale(element, 0.45f, FlySeconds)->SetEase(Engine::Ease::InQuad);
}
