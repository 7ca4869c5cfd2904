#pragma once
#include "shell/CommonDialog.h"

// The in-game menu: back home and the sound and music switches. Opening it takes the focus from the current scene; closing it
// gives it back.
class MenuDialog : public CommonDialog {
public:
    MenuDialog();

    void Show();
    void Hide();
    void OnHomeClick();
    void OnSoundClick();
    void OnMusicClick();

    Engine::Node* SoundTick = nullptr;
    Engine::Node* MusicTick = nullptr;
};
