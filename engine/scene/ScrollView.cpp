/*
 * Scrolls a content node by its anchored y, which runs from 0 at the top to MaxOffset() at the
 * bottom. Drag events move it directly and record a velocity; once the pointer is up, Update()
 * glides on that velocity and pulls the content back when it lies outside the range.
 */
#include "engine/scene/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/input/PointerEvent.h"

namespace Engine {

ScrollView::ScrollView(std::string name) : Node(std::move(name)) {
    clipsChildren = true;
    content_ = AddNew<Node>("Content");
    // Anchored and pivoted at the top edge, so y = 0 shows the top and a larger y lifts the
    // content; its width follows the view.
    content_->anchorMin = {0, 1};
    content_->anchorMax = {1, 1};
    content_->pivot = {0.5f, 1};
    content_->sizeDelta = {0, 0};
}

float ScrollView::MaxOffset() const { return std::max(0.0f, content_->Size().y - Size().y); }

float ScrollView::NormalizedPosition() const {
    const float max = MaxOffset();
    return max <= 0 ? 0 : std::clamp(content_->anchoredPosition.y / max, 0.0f, 1.0f);
}

void ScrollView::SetNormalizedPosition(float position) {
    content_->anchoredPosition.y = std::clamp(position, 0.0f, 1.0f) * MaxOffset();
    velocity_ = 0;
}

void ScrollView::OnPointerDown(const PointerEvent&) {
    dragging_ = true;
    velocity_ = 0;
}

void ScrollView::OnPointerDrag(const PointerEvent& event) {
    float y = content_->anchoredPosition.y + event.delta.y;
    const float max = MaxOffset();
    if (y < 0 || y > max) y = content_->anchoredPosition.y + event.delta.y * 0.4f;  // resists past the ends
    content_->anchoredPosition.y = y;
    // Treats the last drag step as one sixtieth of a second of movement, giving units per second.
    velocity_ = event.delta.y * 60.0f;
}

void ScrollView::OnPointerUp(const PointerEvent&, bool) { dragging_ = false; }

void ScrollView::Update(float dt) {
    if (dragging_ || dt <= 0) return;
    float y = content_->anchoredPosition.y;
    const float max = MaxOffset();
    if (std::fabs(velocity_) > 1) {
        y += velocity_ * dt;
        velocity_ *= std::pow(0.135f, dt);  // slows to ~13% each second
    } else {
        velocity_ = 0;
    }
    // Closes part of the gap each frame: at y = -50 and dt = 1/60 it covers a fifth, to -40. The
    // cap at 1 stops a long frame from overshooting.
    if (y < 0) { y += (0 - y) * std::min(1.0f, dt * 12); velocity_ = 0; }
    if (y > max) { y += (max - y) * std::min(1.0f, dt * 12); velocity_ = 0; }
    if (std::fabs(y) < 0.5f) y = std::max(0.0f, y);
    content_->anchoredPosition.y = y;
}

}  // namespace Engine
