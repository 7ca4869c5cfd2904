#include "foundation/presets/GamePreset.h"

#include <SDL.h>

#include "foundation/log/Debug.h"
#include "foundation/presets/PresetFile.h"

GamePreset* GamePreset::registered = nullptr;

GamePreset& GamePreset::Instance() {
    if (!registered) Create(FromResources());
    return *registered;
}

GamePreset& GamePreset::Create(const GamePreset& preset) {
    if (!registered) registered = new GamePreset(preset);
    Debug::Active = preset.DISPLAY_LOG;
    return *registered;
}

GamePreset GamePreset::FromResources() { return PresetFile::Resource().Preset; }

void GamePreset::Start() const {
    // Screen sleep is a window-system setting; without a video system
    // (headless runs) there is no screen to keep awake.
    if (NeverSleep && SDL_WasInit(SDL_INIT_VIDEO)) SDL_DisableScreenSaver();
}
