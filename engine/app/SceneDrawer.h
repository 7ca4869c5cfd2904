#pragma once

namespace Engine {

class Node;
class Renderer;

// Draws a scene graph: parents before children, siblings in order, alpha
// multiplied down the tree and clipping for nodes that clip their children.
class SceneDrawer {
public:
    static void DrawTree(Renderer& renderer, Node& root);
};

}  // namespace Engine
