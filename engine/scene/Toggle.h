#pragma once
#include <functional>

#include "engine/scene/Button.h"

namespace Engine {

// An on/off switch: each tap flips it and reports the new state. Its look
// comes from two child pictures, one shown when on and one when off.
class Toggle : public Button {
public:
    explicit Toggle(std::string name = "Toggle");

    bool IsOn() const { return isOn_; }
    // Sets the state; `notify` runs the change handler.
    void SetIsOn(bool on, bool notify = true);
    std::function<void(bool)> onValueChanged;
    // Shown when on / when off (either may be empty).
    Node* onGraphic = nullptr;
    Node* offGraphic = nullptr;

private:
    void Refresh();
    bool isOn_ = false;
};

}  // namespace Engine
