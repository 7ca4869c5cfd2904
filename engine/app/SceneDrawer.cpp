/*
 * Walks the node tree depth first, passing matrix and alpha down from the root. An inactive or
 * practically transparent node ends the walk for its whole subtree.
 */
#include "engine/app/SceneDrawer.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace Engine {

namespace {
// Takes the extremes over all four transformed corners, since a rotated rectangle reaches past its
// own min and max: a 100 × 100 square turned by 45° needs a box about 141 wide.
Rect CanvasBounds(const Node& node, const Affine& m) {
    const Rect r = node.LocalRect();
    const Vec2 corners[4] = {m.Apply(r.Min()), m.Apply(r.Max()), m.Apply({r.x, r.y + r.height}),
                             m.Apply({r.x + r.width, r.y})};
    float x0 = corners[0].x, y0 = corners[0].y, x1 = x0, y1 = y0;
    for (const auto& c : corners) {
        x0 = std::min(x0, c.x); y0 = std::min(y0, c.y);
        x1 = std::max(x1, c.x); y1 = std::max(y1, c.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

void DrawNode(Renderer& renderer, Node& node, const Affine& parent, float parentAlpha) {
    if (!node.ActiveSelf()) return;
    const float alpha = parentAlpha * node.Alpha();
    if (alpha <= 0.001f) return;
    const Affine m = parent * node.MatrixInParent();
    node.Draw(renderer, m, alpha);
    if (node.Children().empty()) return;
    // Pushed after the node has drawn itself, so the clip limits only its descendants.
    if (node.clipsChildren) renderer.PushClip(CanvasBounds(node, m));
    for (const auto& child : node.Children()) DrawNode(renderer, *child, m, alpha);
    if (node.clipsChildren) renderer.PopClip();
}
}  // namespace

void SceneDrawer::DrawTree(Renderer& renderer, Node& root) { DrawNode(renderer, root, Affine{}, 1.0f); }

}  // namespace Engine
