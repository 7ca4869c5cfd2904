#pragma once

namespace Engine {
class Node;
}

// Stops the animations bound to one node (tweens linked to it), leaving its
// properties where the animations left them.
namespace NodeAnimations {
int Stop(Engine::Node& node);
}  // namespace NodeAnimations
