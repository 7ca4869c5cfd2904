/*
 * Turns a press followed by a release inside into calls of the registered handlers, and adjusts
 * colour and scale around the base class drawing to show the state.
 */
#include "engine/scene/Button.h"

namespace Engine {

Button::Button(std::string name) : Image(std::move(name)) {}

int Button::AddListener(Handler handler) {
    const int id = nextId_++;
    handlers_.emplace_back(id, std::move(handler));
    return id;
}

void Button::RemoveListener(int id) {
    std::erase_if(handlers_, [id](const auto& entry) { return entry.first == id; });
}

void Button::RemoveAllListeners() { handlers_.clear(); }

void Button::Click() {
    if (!interactable) return;
    auto handlers = handlers_;  // a handler may change the list
    // Keeps the button alive if a handler drops the last other reference to it; the button must
    // therefore be owned by a shared_ptr.
    auto self = shared_from_this();
    for (auto& [id, handler] : handlers)
        if (handler) handler();
}

void Button::OnPointerDown(const PointerEvent&) {
    if (interactable) pressed_ = true;
}

void Button::OnPointerUp(const PointerEvent&, bool inside) {
    const bool wasPressed = pressed_;
    // Cleared before Click, so handlers already see the button as released, and a release outside
    // just cancels the press.
    pressed_ = false;
    if (wasPressed && inside) Click();
}

void Button::Draw(Renderer& renderer, const Affine& toCanvas, float alpha) {
    const Color saved = color;
    if (!interactable) color = {color.r * disabledTint.r, color.g * disabledTint.g, color.b * disabledTint.b, color.a};
    Affine m = toCanvas;
    // The scale is applied in local space, whose origin is the pivot, so the picture shrinks
    // towards its pivot.
    if (pressed_) m = toCanvas * Affine::Scale({pressedScale, pressedScale});
    Image::Draw(renderer, m, alpha);
    color = saved;
}

}  // namespace Engine
