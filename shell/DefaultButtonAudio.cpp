/*
 * Adds a click listener that captures nothing, so it holds no reference to the button.
 */
#include "shell/DefaultButtonAudio.h"

#include "engine/scene/Button.h"
#include "shell/audio/AudioManager.h"

void DefaultButtonAudio::Attach(Engine::Button& button) {
    button.AddListener([] { AudioManager::Instance().Play(AudioManager::Names::Button_Click, false); });
}
