#pragma once
#include "engine/scene/Node.h"

namespace Engine {
class Button;
}
class Opacity;

// Keeps a hint available when the player was short of gems for it: the
// button it sits on becomes interactable again and its fade group returns
// to the faded-in look at once. The question screen calls Detect when a
// hint's gem spend fails, so a player who buys gems can use the hint.
class HintGemLow : public Engine::Node {
public:
    HintGemLow(Engine::Button& button, ::Opacity& opacity);

    void Detect();

private:
    Engine::Button* button_;
    ::Opacity* opacity_;
};
