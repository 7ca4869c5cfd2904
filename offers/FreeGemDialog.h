#pragma once
#include "shell/CommonDialog.h"

namespace Engine {
class Button;
}

// Twenty gems for a rewarded video, offered from the between-question screen.
class FreeGemDialog : public CommonDialog {
public:
    static constexpr int Gems = 20;
    static constexpr const char* Placement = "FREE_GEMS";

    FreeGemDialog();
    void Show();
    void Hide();
    void OnWatchVideoClick();
    void Update(float deltaSeconds) override;

    Engine::Button* WatchButton = nullptr;
};
