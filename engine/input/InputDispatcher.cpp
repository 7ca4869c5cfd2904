/*
 * Routes one pointer at a time to nodes of the scene tree. A press picks its target by hit test,
 * and later moves and the release go to that target wherever the pointer is, until a long enough
 * drag hands the press over to an enclosing scroll view. The target is held weakly, so a node
 * destroyed during a press simply stops receiving events.
 */
#include "engine/input/InputDispatcher.h"

#include "engine/scene/Node.h"
#include "engine/scene/ScrollView.h"

namespace Engine {

namespace {
// Searches depth first with the last child first, so later siblings win over earlier ones and
// children win over their parent. A child may be hit outside its parent's bounds unless the parent
// clips. An inactive or fully faded node hides its whole subtree.
std::shared_ptr<Node> HitNode(const std::shared_ptr<Node>& node, Vec2 point) {
    if (!node->ActiveSelf() || node->Alpha() <= 0.001f) return nullptr;
    const bool inside = node->ContainsCanvasPoint(point);
    if (node->clipsChildren && !inside) return nullptr;
    const auto& children = node->Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (auto hit = HitNode(*it, point)) return hit;
    if (inside && node->TakesPointer()) return node;
    return nullptr;
}

ScrollView* EnclosingScroll(Node* node) {
    for (; node; node = node->Parent())
        if (auto* scroll = dynamic_cast<ScrollView*>(node)) return scroll;
    return nullptr;
}
}  // namespace

InputDispatcher& InputDispatcher::Instance() {
    static InputDispatcher dispatcher;
    return dispatcher;
}

void InputDispatcher::SetEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled) {
        if (auto target = target_.lock()) target->OnPointerUp(event_, false);
        target_.reset();
    }
}

std::shared_ptr<Node> InputDispatcher::HitTest(Vec2 canvasPosition) const {
    if (!root_) return nullptr;
    return HitNode(root_, canvasPosition);
}

void InputDispatcher::PointerDown(Vec2 position) {
    if (!enabled_) return;
    auto target = HitTest(position);
    event_ = {position, position, {0, 0}};
    dragging_ = false;
    target_ = target;
    if (target) target->OnPointerDown(event_);
}

void InputDispatcher::PointerMove(Vec2 position) {
    auto target = target_.lock();
    if (!enabled_ || !target) return;
    event_.delta = position - event_.position;
    event_.position = position;
    // The distance is measured from the press, not from the last move: three steps of 10 in one
    // direction start the drag at 30. Once started, it stays a drag even if the pointer returns.
    if (!dragging_ && (position - event_.pressPosition).Length() > DragThreshold) {
        dragging_ = true;
        // A drag that starts on a control inside a scroll view scrolls it.
        if (!dynamic_cast<ScrollView*>(target.get())) {
            if (ScrollView* scroll = EnclosingScroll(target->Parent())) {
                // The control is released with false before the scroll view gets its press, so
                // only one node holds the pointer. The same move then reaches the scroll view as
                // its first drag.
                target->OnPointerUp(event_, false);
                auto scrollNode = scroll->shared_from_this();
                target_ = scrollNode;
                target = scrollNode;
                target->OnPointerDown(event_);
            }
        }
    }
    if (dragging_) target->OnPointerDrag(event_);
}

void InputDispatcher::PointerUp(Vec2 position) {
    auto target = target_.lock();
    // Cleared before the callback and even while disabled, so PointerHeld is already false inside
    // OnPointerUp. The local pointer keeps the node alive for the call.
    target_.reset();
    if (!enabled_ || !target) return;
    event_.delta = position - event_.position;
    event_.position = position;
    target->OnPointerUp(event_, target->ActiveInHierarchy() && target->ContainsCanvasPoint(position));
}

}  // namespace Engine
