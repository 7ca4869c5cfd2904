#pragma once
#include <optional>
#include <string>

#include "engine/scene/Image.h"

namespace Engine {
class Text;
}

// One field of the top bar: a rounded holder pill with its icon overlapping
// the left end and a bold number (or time) with a soft shadow beside it.
class IconValue : public Engine::Image {
public:
    static constexpr float Width = 280;
    static constexpr float Height = 84;

    IconValue(std::string name, const std::string& iconSprite);

    // Writes a whole number.
    void SetNumber(int value);
    // The whole number the text shows, or nothing when it holds anything else.
    std::optional<int> ShownNumber() const;

    Engine::Image* Icon = nullptr;
    Engine::Text* Value = nullptr;
};
