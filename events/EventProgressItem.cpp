/*
 * Shows one reward step as a fill, a closed and an open chest and a level label.
 * Overlay->fillAmount holds the progress: Init clears it, Load sets it from a score,
 * CloseChestAnim and ShowOpenChest force it to full, and Layout turns it into a width and an
 * opacity. The shake started by CloseChestAnim lasts until Init or ShowOpenChest stops it, or a
 * repeated call replaces it.
 */
#include "events/EventProgressItem.h"

#include <algorithm>

#include "engine/scene/Button.h"
#include "engine/scene/Image.h"
#include "engine/scene/NodeTweens.h"
#include "engine/scene/Text.h"
#include "engine/tween/Tween.h"
#include "foundation/log/Debug.h"
#include "shell/Style.h"

namespace {
constexpr float FillHeight = 44;
// The fill's rounded ends: a narrower fill fades instead of squeezing them.
constexpr float MinFillWidth = 44;
constexpr float ChestSize = 170;
constexpr float ChestY = 110;
constexpr float LabelY = -70;

// Indexes 1 to 3 pick entries 0 to 2; an index outside that range takes the nearest entry instead
// of reading past the arrays.
const char* ChestPicture(int index, bool open) {
    static const char* closed[] = {"Textures/UI/chests/0/0", "Textures/UI/chests/1/0", "Textures/UI/chests/2/0"};
    static const char* opened[] = {"Textures/UI/chests/0/16", "Textures/UI/chests/1/16", "Textures/UI/chests/2/16"};
    const int i = std::clamp(index - 1, 0, 2);
    return open ? opened[i] : closed[i];
}
}  // namespace

EventProgressItem::EventProgressItem(std::string name, float left, float right)
    : Engine::Node(std::move(name)), width_(right - left) {
    pivot = {0, 0.5f};
    anchoredPosition = {left, 0};
    sizeDelta = {width_, FillHeight};

    auto overlay = AddNew<Engine::Button>("Overlay");
    overlay->SetSprite("Textures/UI/event_bar_fill");
    overlay->drawMode = Engine::Image::DrawMode::Sliced;
    overlay->anchorMin = overlay->anchorMax = {0, 0.5f};
    overlay->pivot = {0, 0.5f};
    overlay->sizeDelta = {width_, FillHeight};
    overlay->pressedScale = 1.0f;
    // A fill that takes no taps looks the same as one that does.
    overlay->disabledTint = Engine::Color::White();
    overlay->interactable = false;
    Overlay = overlay.get();

    auto closeChest = AddNew<Engine::Image>("CloseChest");
    closeChest->preserveAspect = true;
    closeChest->hideWithoutSprite = true;
    // Both chests are anchored to the segment's right end, where MaxLimit is reached, so changing
    // which one is active swaps the picture in place.
    closeChest->anchorMin = closeChest->anchorMax = {1, 0.5f};
    closeChest->sizeDelta = {ChestSize, ChestSize};
    closeChest->anchoredPosition = {0, ChestY};
    CloseChest = closeChest.get();
    auto openChest = AddNew<Engine::Image>("OpenChest");
    openChest->preserveAspect = true;
    openChest->hideWithoutSprite = true;
    openChest->anchorMin = openChest->anchorMax = {1, 0.5f};
    openChest->sizeDelta = {ChestSize, ChestSize};
    openChest->anchoredPosition = {0, ChestY};
    OpenChest = openChest.get();

    auto value = AddNew<Engine::Text>("Value", "0", Style::BodySize, true);
    value->anchorMin = value->anchorMax = {1, 0.5f};
    value->sizeDelta = {160, 60};
    value->anchoredPosition = {0, LabelY};
    value->color = Style::TextLight;
    value->shadowColor = Style::TextShadow;
    Value = value.get();
}

void EventProgressItem::Init(int index, int min, int max) {
    StopShake();
    Index = index;
    MinLimit = min;
    MaxLimit = max;
    CloseChest->SetSprite(ChestPicture(index, false));
    OpenChest->SetSprite(ChestPicture(index, true));
    Overlay->fillAmount = 0;
    Overlay->interactable = false;
    Value->SetText(std::to_string(max));
    Overlay->SetActive(true);
    CloseChest->SetActive(true);
    OpenChest->SetActive(false);
}

// With limits 5 and 10, a score of 7 fills (7 - 5) / 5 = 0.4. A full step returns early, so a
// later, lower score cannot drain it. A range without levels counts as full rather than dividing
// by zero.
void EventProgressItem::Load(int score) {
    if (score <= MinLimit) return;
    if (Overlay->fillAmount >= 1.0f) return;
    const float span = static_cast<float>(MaxLimit - MinLimit);
    Overlay->fillAmount = span > 0 ? std::clamp((score - MinLimit) / span, 0.0f, 1.0f) : 1.0f;
}

void EventProgressItem::CloseChestAnim() {
    // The waiting chest stays in view and shakes, so the player sees what to claim.
    Overlay->fillAmount = 1;
    // Without this, a repeated call would overwrite shake_ while the first endless shake still
    // ran, and StopShake could no longer reach it.
    StopShake();
    shake_ = Engine::NodeTweens::ShakeScale(*CloseChest, 0.3f, 1.0f, 5, 90, true)
                 ->SetLoops(-1)
                 ->SetEase(Engine::Ease::Linear);
    Overlay->interactable = true;
}

void EventProgressItem::ShowOpenChest() {
    Debug::Log("Show open chest");
    StopShake();
    // The fill stays, so the bar keeps showing the levels played; it takes no more taps.
    Overlay->fillAmount = 1;
    Overlay->interactable = false;
    CloseChest->SetActive(false);
    OpenChest->SetActive(true);
}

bool EventProgressItem::Shaking() const { return shake_ && shake_->IsActive(); }

// A shake can be cut off at any size, so the chest's scale is put back to 1 after the tween is
// killed.
void EventProgressItem::StopShake() {
    if (shake_) shake_->Kill();
    shake_.reset();
    CloseChest->scale = {1, 1};
}

void EventProgressItem::Layout() {
    // The fill grows from the segment's left end.
    const float width = Overlay->fillAmount * width_;
    Overlay->sizeDelta.x = std::max(width, MinFillWidth);
    // On a segment 186.7 wide, a fill of 0.1 is 18.7 units: it is drawn 44 wide with an opacity of
    // 18.7 / 44 = 0.42. An empty fill is fully transparent.
    Overlay->SetAlpha(std::clamp(width / MinFillWidth, 0.0f, 1.0f));
}
