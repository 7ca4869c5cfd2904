#pragma once
#include <memory>

#include "engine/input/PointerEvent.h"

namespace Engine {

class Node;

// Sends pointer presses, drags and releases to the topmost active node that
// takes the pointer under the press. It can be switched off: while it is off
// nothing reacts (a press that began before is dropped). A press that moves
// far enough inside a scroll view becomes a scroll, not a tap.
class InputDispatcher {
public:
    static InputDispatcher& Instance();

    void SetRoot(std::shared_ptr<Node> root) { root_ = std::move(root); }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    void PointerDown(Vec2 canvasPosition);
    void PointerMove(Vec2 canvasPosition);
    void PointerUp(Vec2 canvasPosition);
    bool PointerHeld() const { return !target_.expired(); }

    // The node a press at this point would reach (nothing when none).
    std::shared_ptr<Node> HitTest(Vec2 canvasPosition) const;

    static constexpr float DragThreshold = 24.0f;

private:
    std::shared_ptr<Node> root_;
    bool enabled_ = true;
    std::weak_ptr<Node> target_;
    PointerEvent event_;
    bool dragging_ = false;
};

}  // namespace Engine
