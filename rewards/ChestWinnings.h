#pragma once
#include "engine/scene/Node.h"

namespace Engine {
class ParticleBurst;
class Text;
}  // namespace Engine

// What an opened chest gave, kept on screen until the player goes on: a
// burst of sparkles as the lid opens, then a dark holder under the chest with
// the coin and gem amounts (the amounts themselves have already been paid and
// saved; their rising copies fly into the top bar).
class ChestWinnings : public Engine::Node {
public:
    ChestWinnings();

    // The burst from the chest's mouth (`mouth` in this node's parent's space).
    void Burst(Engine::Vec2 mouth);
    // Shows the amounts; a zero amount's half stays hidden.
    void Show(int coins, int gems);
    // Hides everything (a closed chest is shown again).
    void Clear();

    Engine::ParticleBurst* Sparkles = nullptr;
    Engine::Node* Holder = nullptr;
    Engine::Node* CoinPart = nullptr;
    Engine::Node* GemPart = nullptr;
    Engine::Text* CoinText = nullptr;
    Engine::Text* GemText = nullptr;
};
