/*
 * Draws one stretch of the star bar as a fill with a tick. Load turns a star count into a fill
 * amount, and Layout later turns that amount into a width and an opacity, so the two meet only in
 * Overlay->fillAmount.
 */
#include "rewards/ChestProgressItem.h"

#include <algorithm>

#include "engine/scene/Image.h"

namespace {
constexpr float FillHeight = 40;
// The fill's rounded ends (star_bar_fill borders 26 + 26): a narrower fill
// fades instead of squeezing them.
constexpr float MinFillWidth = 52;
constexpr float TickSize = 56;
constexpr float StarsPerSegment = 25;
}  // namespace

ChestProgressItem::ChestProgressItem(std::string name, float left, float right, int minLimit, int maxLimit)
    : Engine::Node(std::move(name)), MinLimit(minLimit), MaxLimit(maxLimit), width_(right - left) {
    // With the pivot on the left edge, `left` is directly the segment's start on the bar.
    pivot = {0, 0.5f};
    anchoredPosition = {left, 0};
    sizeDelta = {width_, FillHeight};
    auto overlay = AddNew<Engine::Image>("Overlay");
    overlay->SetSprite("Textures/UI/star_bar_fill");
    overlay->drawMode = Engine::Image::DrawMode::Sliced;
    overlay->anchorMin = overlay->anchorMax = {0, 0.5f};
    overlay->pivot = {0, 0.5f};
    overlay->sizeDelta = {width_, FillHeight};
    Overlay = overlay.get();
    auto tick = AddNew<Engine::Image>("Tick");
    tick->SetSprite("Textures/UI/tick");
    tick->preserveAspect = true;
    tick->anchorMin = tick->anchorMax = {1, 0.5f};
    tick->sizeDelta = {TickSize, TickSize};
    tick->anchoredPosition = {0, -TickSize};
    Tick = tick.get();
    // Needs Overlay and Tick to be set already.
    Init();
}

void ChestProgressItem::Init() {
    Overlay->fillAmount = 0;
    Tick->SetActive(false);
}

void ChestProgressItem::Load(int score) {
    if (score <= MinLimit) return;
    // For a segment starting at 50, 60 stars give 10 / 25 = 0.4. From 75 on the result is exactly
    // 1, which the equality test below relies on.
    Overlay->fillAmount = std::clamp((score - MinLimit) / StarsPerSegment, 0.0f, 1.0f);
    if (Overlay->fillAmount == 1.0f) Tick->SetActive(true);
}

void ChestProgressItem::Layout() {
    // The fill grows from the segment's left end; the segments meet under
    // the chest marks, which hide the joins.
    const float width = Overlay->fillAmount * width_;
    // An 87 unit segment at 0.4 would be 34.8 wide, so it stays 52 wide and is drawn at 34.8 / 52,
    // about 0.67 opacity.
    Overlay->sizeDelta.x = std::max(width, MinFillWidth);
    Overlay->SetAlpha(std::clamp(width / MinFillWidth, 0.0f, 1.0f));
}
