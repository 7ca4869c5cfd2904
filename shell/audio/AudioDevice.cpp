#include "shell/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <string>

#include "engine/core/Log.h"

namespace {
bool deviceOpen = false;

// One attempt with the driver SDL currently chooses; `error` says why not.
bool TryOpen(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return false;
    }
    if (Mix_OpenAudio(AudioDevice::Frequency, MIX_DEFAULT_FORMAT, AudioDevice::Channels, 1024) != 0) {
        error = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}
}  // namespace

bool AudioDevice::Open() {
    if (deviceOpen) return true;
    std::string error;
    if (!TryOpen(error)) {
        Engine::Log::Warning("No audio device could be opened (" + error +
                             "); sounds play on SDL's silent dummy driver");
        // The hint must win over an SDL_AUDIODRIVER set in the environment,
        // and the audio subsystem must restart for a new driver to be used.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        while (SDL_WasInit(SDL_INIT_AUDIO) != 0) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        if (!TryOpen(error)) {
            Engine::Log::Error("The audio mixer could not be opened even on the dummy driver: " + error);
            return false;
        }
    }
    // Ogg Vorbis chunks decode without it on most builds; asking keeps the
    // decoder loaded for the whole run where it is a plug-in.
    if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0)
        Engine::Log::Warning(std::string("The Ogg Vorbis decoder could not be initialised: ") + Mix_GetError());
    deviceOpen = true;
    return true;
}

bool AudioDevice::IsOpen() { return deviceOpen; }
