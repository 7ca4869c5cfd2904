#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Vec2.h"

namespace Engine {
class Node;
class Button;
class Image;
class Text;
}  // namespace Engine

// Builders for the game's standard controls in the house style, so every
// screen's buttons, labels and panels look alike and click alike.
namespace Widgets {
// A primary button with a label; `onClick` may be empty.
std::shared_ptr<Engine::Button> LabelButton(Engine::Node& parent, const std::string& name, const std::string& label,
                                            Engine::Vec2 position, Engine::Vec2 size,
                                            const std::string& sprite = "Textures/UI/button_primary",
                                            std::function<void()> onClick = {});
// A round icon button.
std::shared_ptr<Engine::Button> IconButton(Engine::Node& parent, const std::string& name, const std::string& icon,
                                           Engine::Vec2 position, float size, std::function<void()> onClick = {});
std::shared_ptr<Engine::Text> Label(Engine::Node& parent, const std::string& name, const std::string& text,
                                    Engine::Vec2 position, Engine::Vec2 size, float fontSize, bool bold = false);
// A picture at its native size (or the given one).
std::shared_ptr<Engine::Image> Picture(Engine::Node& parent, const std::string& name, const std::string& sprite,
                                       Engine::Vec2 position, Engine::Vec2 size = {0, 0});
// A dialog's panel, named "Content": the sliced panel picture (or the panel
// colour when it is missing) that catches the taps on it.
std::shared_ptr<Engine::Image> DialogPanel(Engine::Node& dialog, Engine::Vec2 size);
// Gives an image (or button) the pill look, stretched over its parent: the
// sliced "pill" picture, or the holder colour when it is missing.
void PillLook(Engine::Image& image);
// A progress track: a node "Track" of `length` by `barHeight` holding its
// sliced bar picture (20 longer at each end) and an "Origin" node at the
// bar's left end, which is returned: markers and items are placed from it.
Engine::Node* ProgressTrack(Engine::Node& parent, float length, float barHeight, const std::string& barSprite);
// The text label of a labelled button.
Engine::Text* ButtonLabel(Engine::Button& button);
// Gives light lettering the Night rim, so it stays readable on any colour.
void Rim(Engine::Text& text, float width = 4);
}  // namespace Widgets
