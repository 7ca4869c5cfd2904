#pragma once
#include <functional>
#include <vector>

#include "engine/scene/Image.h"

namespace Engine {

// A tappable picture. A tap is a press and a release inside it while it is
// interactable and input is on; it then runs its click handlers in order.
// Pressed buttons shrink a little and disabled ones grey out, so every
// control visibly reacts.
class Button : public Image {
public:
    explicit Button(std::string name = "Button");

    using Handler = std::function<void()>;
    // Adds a click handler; returns its id for removal.
    int AddListener(Handler handler);
    void RemoveListener(int id);
    void RemoveAllListeners();
    // Runs the click handlers as a tap would (also from code and tests).
    void Click();

    bool interactable = true;
    Color disabledTint{0.62f, 0.62f, 0.66f, 1.0f};
    float pressedScale = 0.94f;

    bool TakesPointer() const override { return true; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event, bool inside) override;
    void Draw(Renderer& renderer, const Affine& toCanvas, float alpha) override;
    bool Pressed() const { return pressed_; }

private:
    std::vector<std::pair<int, Handler>> handlers_;
    int nextId_ = 1;
    bool pressed_ = false;
};

}  // namespace Engine
