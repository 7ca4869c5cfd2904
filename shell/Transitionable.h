#pragma once
#include <string>

#include "engine/scene/Node.h"

namespace Engine {
class Image;
class Text;
}

// The base of every full-screen scene: a panel over the whole canvas that
// exists from launch and is switched on and off as the player moves around.
// Scenes override the focus operations to pause or resume what they run
// while a dialog covers them.
class Transitionable : public Engine::Node {
public:
    explicit Transitionable(std::string name);

    // Brings the panel to the front of its siblings, then switches it on.
    virtual void Show();
    // Switches the panel off.
    virtual void Hide();
    // The scene got the player's attention back: the top bar in its default layout.
    virtual void OnFocusEnable();
    // The scene lost the player's attention to a dialog.
    virtual void OnFocusDisable();

protected:
    // Builds the scene's background picture, stretched over the panel.
    Engine::Image* AddBackground(const std::string& resourcePath);
    // A large centred title near the top of the scene.
    Engine::Text* AddTitle(const std::string& nodeName, const std::string& text, float y);
};
