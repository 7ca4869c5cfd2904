#pragma once
#include <memory>
#include <string>

#include "engine/core/Vec2.h"
#include "engine/scene/Node.h"
#include "shell/DialogMotion.h"

namespace Engine {
class Image;
}  // namespace Engine

// The frame of a remote-configured dialog: the game's dialog dim
// (Style::DialogDim) over the whole screen that catches taps, and the
// content panel. It opens with a 0.5 s fade of the overlay and a 0.25 s pop
// of the panel, and closes in 0.1 s.
class CustomBaseDialog : public Engine::Node {
public:
    CustomBaseDialog(std::string name, Engine::Vec2 panelSize);

    // Opens with the overlay fading in to the dialog dim and the panel scaling up.
    void Show();
    // Fades and scales out, then switches the dialog off.
    void Hide();
    // Shown, and not on its way out.
    bool IsOpen() const { return ActiveSelf() && !closing_; }

    Engine::Image* Overlay = nullptr;
    Engine::Image* Content = nullptr;

private:
    DialogMotion motion_;
    bool closing_ = false;
};
