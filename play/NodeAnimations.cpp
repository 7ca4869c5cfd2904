/*
 * Kills a node's tweens by using the node's address as the link to find them.
 */
#include "play/NodeAnimations.h"

#include "engine/scene/Node.h"
#include "engine/tween/TweenManager.h"

namespace NodeAnimations {
int Stop(Engine::Node& node) { return Engine::TweenManager::Instance().KillByLink(static_cast<const Engine::Node*>(&node)); }
}  // namespace NodeAnimations
