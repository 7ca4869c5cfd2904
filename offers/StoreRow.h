#pragma once
#include <string>

#include "engine/scene/Button.h"
#include "offers/IButtonStatus.h"

namespace Engine {
class Text;
}

// The look every store row shares: a card the width of the store with a
// picture on the left, a title and a line below it, and a badge on the right
// saying what a tap costs. Tapping the card runs the row's action.
class StoreRow : public Engine::Button, public IButtonStatus {
public:
    static constexpr float Width = 940;
    static constexpr float Height = 250;

    explicit StoreRow(std::string name);

protected:
    // One face of the row (its picture and two lines) under `parent`.
    static Engine::Node* AddFace(Engine::Node& parent, const std::string& name, const std::string& icon,
                                 const std::string& title, const std::string& line);
    // The badge on the right with its text.
    Engine::Text* AddBadge(const std::string& text, const std::string& icon = "");
};
