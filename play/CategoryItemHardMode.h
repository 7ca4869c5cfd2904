#pragma once
#include <string>

#include "engine/core/Color.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

// The hard-mode look of one category tile: on, the tile wears the dark
// hard-mode card and its icon and name turn light; off, the card goes and
// the everyday colours come back. Only colours change; every alpha stays as
// the tile's fades left it.
class CategoryItemHardMode {
public:
    // The icon's colour in the everyday look. White: the icons are
    // full-colour pictures, so they keep their own colours.
    Engine::Color OffColor = Engine::Color::White();
    std::string OnSprite = "Textures/UI/hardmode_rounded";
    Engine::Color OnColor = Engine::Color::White();
    // The name's colour in each look (Ink on the light tile, white on the card).
    Engine::Color OffLabelColor = Engine::Color::FromRgb(0x2B1D5E);
    Engine::Color OnLabelColor = Engine::Color::White();

    Engine::Image* RoundedRect = nullptr;
    Engine::Image* Icon = nullptr;
    Engine::Text* Label = nullptr;

    void Apply(bool on);
    bool IsOn() const { return on_; }

private:
    bool on_ = false;
};
