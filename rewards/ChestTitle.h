#pragma once
#include <string>

namespace Engine {
class Node;
class Text;
}  // namespace Engine

// The pink ribbon with a title across the top of the chest screens.
class ChestTitle {
public:
    static constexpr float RibbonY = 640;

    // Adds the ribbon to `scene`; returns its text.
    static Engine::Text* Add(Engine::Node& scene, const std::string& text);
    // The title of a grade's chest ("Gold Chest!").
    static std::string ForGrade(int grade);
};
