#pragma once
#include "shell/CommonDialog.h"

// The in-game menu: back home, the store, the sound and music switches and support. Opening it takes the focus from the
// current scene; closing it gives it back.
class MenuDialog : public CommonDialog {
public:
    MenuDialog();

    void Show();
    void Hide();
    void OnHomeClick();
    // Closes the menu and opens the store panel.
    void OnStoreClick();
    void OnSoundClick();
    void OnMusicClick();
    void OnSupportClick();

    Engine::Node* SoundTick = nullptr;
    Engine::Node* MusicTick = nullptr;
};
