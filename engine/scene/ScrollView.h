#pragma once
#include <memory>

#include "engine/scene/Node.h"

namespace Engine {

// A vertically scrolling window onto a taller content node. Dragging moves the
// content (also when the drag starts on a button inside it), a flick keeps
// gliding and slows down, and the content springs back inside its bounds.
class ScrollView : public Node {
public:
    explicit ScrollView(std::string name = "ScrollView");

    // The node whose children scroll; its height is the scrollable height.
    Node* Content() const { return content_.get(); }
    // 0 = top, 1 = bottom.
    float NormalizedPosition() const;
    void SetNormalizedPosition(float position);
    void StopMovement() { velocity_ = 0; }

    bool TakesPointer() const override { return true; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event, bool inside) override;
    void Update(float deltaSeconds) override;

private:
    float MaxOffset() const;

    std::shared_ptr<Node> content_;
    float velocity_ = 0;
    bool dragging_ = false;
};

}  // namespace Engine
