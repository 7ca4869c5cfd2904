#pragma once
#include <functional>
#include <optional>

#include "shell/CommonDialog.h"

// The in-game consent form: asks a first-time player whether their data may
// be used for personalised ads and shared with the attribution and social
// services. Agree and Decline answer; the close control dismisses it without
// an answer (it is then shown again).
class ConsentPanel : public CommonDialog {
public:
    ConsentPanel();

    // Opens the panel; `onClosed` gets true (agreed), false (declined) or
    // nothing (closed without an answer).
    void Open(std::function<void(std::optional<bool>)> onClosed);

    Engine::Button* AgreeButton = nullptr;
    Engine::Button* DeclineButton = nullptr;
    Engine::Button* CloseButton = nullptr;

private:
    void Close(std::optional<bool> answer);

    std::function<void(std::optional<bool>)> onClosed_;
};
