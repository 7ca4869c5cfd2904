/*
 * Routes button presses and direct calls through SetIsOn, which updates the state and the
 * pictures.
 */
#include "engine/scene/Toggle.h"

namespace Engine {

Toggle::Toggle(std::string name) : Button(std::move(name)) {
    AddListener([this] { SetIsOn(!isOn_); });
}

void Toggle::SetIsOn(bool on, bool notify) {
    isOn_ = on;
    Refresh();
    // Runs last, so the handler sees the new state.
    if (notify && onValueChanged) onValueChanged(on);
}

void Toggle::Refresh() {
    if (onGraphic) onGraphic->SetActive(isOn_);
    if (offGraphic) offGraphic->SetActive(!isOn_);
}

}  // namespace Engine
