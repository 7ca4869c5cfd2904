#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Affine.h"
#include "engine/core/Rect.h"
#include "engine/core/Vec2.h"

namespace Engine {

class Renderer;
struct PointerEvent;

// One element of the scene graph: a named, anchored rectangle with children.
// Its rectangle follows its parent's by anchors (fractions of the parent's
// size), an anchored position of its pivot and a size delta, the same model
// as a phone UI toolkit, so layout numbers carry over. Nodes are always owned
// by shared pointers; a tween or routine bound to a node holds a weak one and
// stops when the node goes.
class Node : public std::enable_shared_from_this<Node> {
public:
    explicit Node(std::string name = "Node");
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    template <typename T = Node, typename... Args>
    static std::shared_ptr<T> Create(Args&&... args) {
        return std::make_shared<T>(std::forward<Args>(args)...);
    }

    // --- identity and tree ---
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    Node* Parent() const { return parent_; }
    const std::vector<std::shared_ptr<Node>>& Children() const { return children_; }
    template <typename T>
    std::shared_ptr<T> Add(std::shared_ptr<T> child) {
        AddChild(child);
        return child;
    }
    // Creates a child of type T (constructed from `args`) and returns it.
    template <typename T = Node, typename... Args>
    std::shared_ptr<T> AddNew(Args&&... args) {
        return Add(std::make_shared<T>(std::forward<Args>(args)...));
    }
    void AddChild(const std::shared_ptr<Node>& child);
    void RemoveChild(Node* child);
    void RemoveAllChildren();
    void RemoveFromParent();
    void SetAsLastSibling();
    void SetAsFirstSibling();
    int SiblingIndex() const;
    // A direct child by name, or a descendant by a '/'-separated path of names.
    Node* FindChild(const std::string& name) const;
    Node* Find(const std::string& path) const;
    // The names from the root down to this node, joined with '/'.
    std::string Path() const;
    std::weak_ptr<void> LifetimeToken() { return weak_from_this(); }

    // --- state ---
    bool ActiveSelf() const { return active_; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);
    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = alpha; }

    // --- rectangle ---
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0, 0};
    Vec2 sizeDelta{100, 100};
    Vec2 scale{1, 1};
    float rotation = 0;  // degrees, counter-clockwise

    // Stretches the node over its parent with the given margins.
    void StretchToParent(float left = 0, float bottom = 0, float right = 0, float top = 0);
    void SetSize(Vec2 size) { sizeDelta = size; }
    void SetPosition(Vec2 position) { anchoredPosition = position; }
    // The node's own size after anchoring.
    Vec2 Size() const;
    // The rectangle in the node's own space (pivot at the origin).
    Rect LocalRect() const;
    // From the node's own space to the canvas (centre origin, y up).
    Affine LocalToCanvas() const;
    // From the node's own space to its parent's space.
    Affine MatrixInParent() const;
    // The node's rectangle centre on the canvas.
    Vec2 CanvasCenter() const;
    // Whether a canvas point falls inside the node's rectangle.
    bool ContainsCanvasPoint(Vec2 point) const;

    // --- behaviour ---
    // Called once per frame on every active node, parents first.
    virtual void Update(float deltaSeconds) {}
    // Called before drawing and hit tests, so layout groups can place children.
    virtual void Layout() {}
    // Draws this node's own content (children are drawn after it).
    virtual void Draw(Renderer& renderer, const Affine& toCanvas, float alpha) {}
    // Called when the node or an ancestor is switched on or off.
    virtual void OnEnable() {}
    virtual void OnDisable() {}

    // Input: a node that takes pointer events answers true here.
    virtual bool TakesPointer() const { return blocksPointer; }
    virtual void OnPointerDown(const PointerEvent& event) {}
    virtual void OnPointerDrag(const PointerEvent& event) {}
    virtual void OnPointerUp(const PointerEvent& event, bool inside) {}
    // Children outside this node's rectangle are not drawn or hit (scroll views).
    bool clipsChildren = false;
    // Takes pointer events without reacting (a modal overlay).
    bool blocksPointer = false;

    // Walks the tree: updates, lays out.
    void UpdateTree(float deltaSeconds);
    void LayoutTree();

private:
    Affine LocalMatrix(Vec2 parentSize, Vec2 parentPivot) const;
    void NotifyActive(bool active);
    // Moves this node to the end (drawn last, on top) or the start of its siblings.
    void MoveAmongSiblings(bool toFront);

    std::string name_;
    Node* parent_ = nullptr;
    std::vector<std::shared_ptr<Node>> children_;
    bool active_ = true;
    float alpha_ = 1.0f;
};

}  // namespace Engine
