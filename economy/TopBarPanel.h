#pragma once
#include "engine/scene/Node.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

// The strip along the top of the screen with the player's coins and gems and
// the menu control. Screens choose its layout: the default one, or the game
// layout used while a question is on screen.
class TopBarPanel : public Engine::Node {
public:
    TopBarPanel();

    // Reads the balances for the first time (after the player record is loaded).
    void Initialize();
    void ShowAsDefault();
    void ShowAsGame();
    // Shows the current balances of the player record.
    void Refresh();

    Engine::Node* CoinValue = nullptr;
    Engine::Node* GemValue = nullptr;
    Engine::Button* MenuButton = nullptr;

private:
    Engine::Text* coinText_ = nullptr;
    Engine::Text* gemText_ = nullptr;
    bool initialized_ = false;
};
