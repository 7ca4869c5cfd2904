#pragma once
#include <deque>
#include <string>

#include "engine/scene/Node.h"

namespace Engine {
class Text;
}

// The testers' log panel: the newest lines of the game log over the screen,
// opened from the home screen's Log control in debug builds. It shows and
// hides at once, without animation.
class CustomDebugDialog : public Engine::Node {
public:
    CustomDebugDialog();

    // Appends a line (and a line end) to the panel; only the newest lines stay.
    void AddLog(const std::string& str);
    void Show();
    void Hide();

    Engine::Text* LogLabel = nullptr;
    static constexpr size_t MaxLines = 36;

private:
    std::deque<std::string> lines_;
};
