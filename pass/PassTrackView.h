#pragma once
#include <functional>

#include "engine/scene/ScrollView.h"

// The visible window of the pass track. It is a scroll view so that a drag
// that starts on a card moves the track instead of tapping the card, but it
// does not scroll by itself: it hands each drag and its end to the track,
// which moves its strip sideways and snaps it to a card.
class PassTrackView : public Engine::ScrollView {
public:
    PassTrackView();

    std::function<void(const Engine::PointerEvent&)> onDrag;
    std::function<void(const Engine::PointerEvent&)> onEndDrag;

    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnPointerDrag(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event, bool inside) override;
    void Update(float deltaSeconds) override {}

private:
    bool dragged_ = false;
};
