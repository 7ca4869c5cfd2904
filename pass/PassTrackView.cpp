#include "pass/PassTrackView.h"

#include "engine/input/PointerEvent.h"

PassTrackView::PassTrackView() : Engine::ScrollView("View") {
    // The strip runs left to right from the window's left edge.
    Engine::Node* strip = Content();
    strip->anchorMin = strip->anchorMax = {0, 0.5f};
    strip->pivot = {0, 0.5f};
}

void PassTrackView::OnPointerDown(const Engine::PointerEvent& event) {
    // A drag handed over from a card arrives as a press already moved away.
    dragged_ = (event.position - event.pressPosition).Length() > 0;
}

void PassTrackView::OnPointerDrag(const Engine::PointerEvent& event) {
    dragged_ = true;
    if (onDrag) onDrag(event);
}

void PassTrackView::OnPointerUp(const Engine::PointerEvent& event, bool) {
    if (!dragged_) return;
    dragged_ = false;
    if (onEndDrag) onEndDrag(event);
}
