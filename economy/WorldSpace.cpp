#include "economy/WorldSpace.h"

#include "engine/scene/Node.h"

Engine::Vec2 WorldSpace::FromCanvas(Engine::Vec2 canvasPoint) { return canvasPoint / CanvasUnitsPerWorldUnit; }

Engine::Vec2 WorldSpace::ToCanvas(Engine::Vec2 worldPoint) { return worldPoint * CanvasUnitsPerWorldUnit; }

Engine::Vec2 WorldSpace::PositionOf(const Engine::Node& node) { return FromCanvas(node.CanvasCenter()); }

Engine::Vec2 WorldSpace::AnchoredPositionIn(const Engine::Node& parent, Engine::Vec2 worldPoint) {
    const Engine::Vec2 local = parent.LocalToCanvas().Inverse().Apply(ToCanvas(worldPoint));
    // Local space has its origin at the parent's pivot; the child's anchor is the parent's centre.
    const Engine::Vec2 size = parent.Size();
    const Engine::Vec2 centre{(0.5f - parent.pivot.x) * size.x, (0.5f - parent.pivot.y) * size.y};
    return local - centre;
}
