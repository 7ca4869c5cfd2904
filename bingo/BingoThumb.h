#pragma once
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace Engine {
class Button;
class Image;
}  // namespace Engine
class BingoThumbCell;
class Transitionable;

// The small picture of today's bingo board on the home, level-select and
// category-select screens: a 5 × 5 grid of filled and empty mini cells, or
// a chest once the board has a full line. A tap opens the board screen,
// which returns to the screen the thumbnail sits on. Hidden while the bingo
// feature is off or there is no board.
class BingoThumb : public Engine::Node {
public:
    static constexpr float Size = 190;

    explicit BingoThumb(std::string name = "BingoThumb");
    ~BingoThumb() override;

    // Shows the thumbnail for `scene` (the screen it sits on).
    void Load(Transitionable* scene);
    // Draws the board's state.
    void Setup();
    // The tap: opens the board screen.
    void OnClick();

    Engine::Node* Board = nullptr;
    Engine::Image* Chest = nullptr;
    Engine::Button* Button = nullptr;
    std::vector<std::vector<BingoThumbCell*>> _board;
    Transitionable* _scene = nullptr;

private:
    int rerollListener_ = 0;
};
