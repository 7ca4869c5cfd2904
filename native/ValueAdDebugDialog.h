#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "shell/CommonDialog.h"

namespace Engine {
class Text;
}

// The testers' value dialog: a whole number typed on its keypad (it may be
// negative) is added to the player's gems or coins, saved at once and shown
// in the top bar. Opened from the home screen's +Values control in debug
// builds.
class ValueAdDebugDialog : public CommonDialog {
public:
    ValueAdDebugDialog();

    void Show();
    void Hide();
    void UpdateGem();
    void UpdateCoin();
    // A keypad key: a digit, '-' (sign, only first) or '<' (delete the last character).
    void Type(char key);
    // The typed text as a whole number, or nothing when it is not one.
    std::optional<int> TypedValue() const;

    Engine::Text* valueTxt = nullptr;

private:
    // Adds the typed number to `balance` (kept within 0 and the largest
    // balance); false when the text is not a whole number.
    bool AddTyped(std::int32_t& balance);
};
