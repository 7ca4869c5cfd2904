/*
 * Keeps a tree of nodes, works out their rectangles and transforms from anchors, and walks the
 * tree for activation, updates and layout. Parents own children through shared pointers, while
 * parent_ is a plain back pointer that each detaching path must clear. Sizes and matrices are
 * computed on demand by climbing to the root, so there is no cached geometry to refresh. Callbacks
 * may change the tree, so the activation and update walks go over copies of the child list.
 */
#include "engine/scene/Node.h"

#include <algorithm>

namespace Engine {

Node::Node(std::string name) : name_(std::move(name)) {}

Node::~Node() {
    // Children held elsewhere can outlive this node, so their back pointers must not dangle.
    for (auto& child : children_) child->parent_ = nullptr;
}

void Node::AddChild(const std::shared_ptr<Node>& child) {
    if (!child || child.get() == this) return;
    // Detaching first keeps a node under one parent at most; adding it again to the same parent
    // moves it to the end.
    child->RemoveFromParent();
    child->parent_ = this;
    children_.push_back(child);
}

void Node::RemoveChild(Node* child) {
    auto it = std::find_if(children_.begin(), children_.end(), [&](const auto& c) { return c.get() == child; });
    if (it == children_.end()) return;
    auto keep = *it;  // keeps the child alive until it is detached
    keep->parent_ = nullptr;
    children_.erase(it);
}

void Node::RemoveAllChildren() {
    // The list is emptied before the old children are released, so any destructor that runs sees a
    // consistent node.
    auto old = std::move(children_);
    children_.clear();
    for (auto& child : old) child->parent_ = nullptr;
}

void Node::RemoveFromParent() {
    if (parent_) parent_->RemoveChild(this);
}

void Node::MoveAmongSiblings(bool toFront) {
    if (!parent_) return;
    auto& list = parent_->children_;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == this; });
    if (it == list.end()) return;
    // This copy keeps the node alive between the erase and the insert.
    auto self = *it;
    list.erase(it);
    if (toFront) list.push_back(self);
    else list.insert(list.begin(), self);
}

void Node::SetAsLastSibling() { MoveAmongSiblings(true); }

void Node::SetAsFirstSibling() { MoveAmongSiblings(false); }

int Node::SiblingIndex() const {
    if (!parent_) return 0;
    const auto& list = parent_->children_;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return -1;
}

Node* Node::FindChild(const std::string& name) const {
    for (const auto& child : children_)
        if (child->name_ == name) return child.get();
    return nullptr;
}

// Walks down one name at a time, taking the first match at each level. Empty parts are skipped, so
// "a//b" equals "a/b", and a path with no names gives null rather than this node.
Node* Node::Find(const std::string& path) const {
    const Node* current = this;
    size_t start = 0;
    while (current && start <= path.size()) {
        const size_t slash = path.find('/', start);
        const std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (!part.empty()) current = current->FindChild(part);
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<Node*>(current == this ? nullptr : current);
}

std::string Node::Path() const {
    if (!parent_) return name_;
    // For a root holding Panel holding Ok, the result is "Panel/Ok", the form that Find on the
    // root accepts.
    if (!parent_->parent_) return name_;  // the root's name is not part of a path
    return parent_->Path() + "/" + name_;
}

bool Node::ActiveInHierarchy() const {
    for (const Node* node = this; node; node = node->parent_)
        if (!node->active_) return false;
    return true;
}

void Node::SetActive(bool active) {
    if (active_ == active) return;
    // Callbacks follow the effective state: switching a node under an inactive parent just stores
    // the flag, and OnEnable comes when the parent is activated.
    const bool parentsActive = !parent_ || parent_->ActiveInHierarchy();
    active_ = active;
    if (parentsActive) NotifyActive(active);
}

void Node::NotifyActive(bool active) {
    if (active) OnEnable();
    else OnDisable();
    auto children = children_;
    // Children switched off themselves stay inactive whatever the parent does, so their branches
    // get no callback.
    for (auto& child : children)
        if (child->active_) child->NotifyActive(active);
}

void Node::StretchToParent(float left, float bottom, float right, float top) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    pivot = {0.5f, 0.5f};
    // In a parent 100 wide, margins of 10 left and 30 right give a delta of -40 and an offset of
    // -10: a width of 60, spanning 10 to 70.
    sizeDelta = {-(left + right), -(bottom + top)};
    anchoredPosition = {(left - right) * 0.5f, (bottom - top) * 0.5f};
}

Vec2 Node::Size() const {
    // A root has nothing to stretch against, so its delta is its size.
    if (!parent_) return sizeDelta;
    const Vec2 parentSize = parent_->Size();
    return {(anchorMax.x - anchorMin.x) * parentSize.x + sizeDelta.x,
            (anchorMax.y - anchorMin.y) * parentSize.y + sizeDelta.y};
}

Rect Node::LocalRect() const {
    const Vec2 size = Size();
    // The local origin is the pivot: a width of 200 with pivot 0.5 spans -100 to 100. Rotation and
    // scale therefore turn around the pivot.
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Affine Node::LocalMatrix(Vec2 parentSize, Vec2 parentPivot) const {
    const Vec2 parentMin{-parentPivot.x * parentSize.x, -parentPivot.y * parentSize.y};
    // The offset is measured from a point between the anchors chosen by the pivot; for anchors 0
    // and 1 with pivot 0.5 that is the middle of the parent.
    const Vec2 reference{anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x,
                         anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y};
    const Vec2 position{parentMin.x + reference.x * parentSize.x + anchoredPosition.x,
                        parentMin.y + reference.y * parentSize.y + anchoredPosition.y};
    // The rightmost factor acts first, so points are scaled, then rotated, then moved; another
    // order would distort or shift rotated nodes.
    Affine m = Affine::Translation(position);
    if (rotation != 0) m = m * Affine::Rotation(rotation);
    if (scale.x != 1 || scale.y != 1) m = m * Affine::Scale(scale);
    return m;
}

Affine Node::MatrixInParent() const {
    if (!parent_) {
        // Without a parent the anchors have no meaning, and the position counts from the canvas
        // origin.
        Affine m = Affine::Translation(anchoredPosition);
        if (rotation != 0) m = m * Affine::Rotation(rotation);
        return m * Affine::Scale(scale);
    }
    return LocalMatrix(parent_->Size(), parent_->pivot);
}

Affine Node::LocalToCanvas() const {
    if (!parent_) return MatrixInParent();
    return parent_->LocalToCanvas() * MatrixInParent();
}

Vec2 Node::CanvasCenter() const { return LocalToCanvas().Apply(LocalRect().Center()); }

bool Node::ContainsCanvasPoint(Vec2 point) const {
    // Bringing the point into local space lets a plain rectangle test work for rotated and scaled
    // nodes.
    return LocalRect().Contains(LocalToCanvas().Inverse().Apply(point));
}

void Node::UpdateTree(float deltaSeconds) {
    if (!active_) return;
    // Needs the node to be owned by a shared_ptr.
    auto self = shared_from_this();  // a node may remove itself while updating
    Update(deltaSeconds);
    auto children = children_;
    // Skips children detached earlier in this pass; children added during it wait for the next
    // one.
    for (auto& child : children)
        if (child->parent_ == this) child->UpdateTree(deltaSeconds);
}

void Node::LayoutTree() {
    if (!active_) return;
    // Parents go first, because a layout sets the sizes and positions its children's own layouts
    // read. The loop uses the live list, so a layout must not add or remove its siblings.
    Layout();
    for (auto& child : children_) child->LayoutTree();
}

}  // namespace Engine
