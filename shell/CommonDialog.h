#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Vec2.h"
#include "engine/scene/Node.h"
#include "shell/DialogMotion.h"
#include "shell/ModalRaise.h"

namespace Engine {
class Image;
class Text;
class Button;
}  // namespace Engine

// The base of every modal dialog: an overlay in the game's one dialog dim
// (Style::DialogDim) over the whole screen, top bar included, that catches
// its taps, and the dialog's panel, which pops in with an overshoot and pops
// out again. While open the dialog is drawn in the modal layer (ModalRaise).
class CommonDialog : public Engine::Node {
public:
    explicit CommonDialog(std::string name, Engine::Vec2 panelSize = {900, 900});

    // Fades the overlay in and scales the panel up from nothing.
    virtual void ShowAnim();
    // Fades the overlay out, scales the panel down and then switches the dialog off.
    virtual void HideAnim();

    Engine::Image* Overlay = nullptr;
    Engine::Image* Content = nullptr;

protected:
    // A title at the top of the panel.
    Engine::Text* AddPanelTitle(const std::string& text);
    // A close control in the panel's top right corner that runs `onClose`;
    // a tap on the dimmed screen outside the panel runs it too.
    Engine::Button* AddCloseButton(std::function<void()> onClose);

private:
    Engine::Button* overlayButton_ = nullptr;
    DialogMotion motion_;
    ModalRaise raise_;
};
