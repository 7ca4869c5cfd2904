/*
 * Finds a sound in the resources and hands it to SDL_mixer, either decoded whole or opened for
 * streaming. Both methods log a failure and return an empty pointer, so callers must check the
 * result before playing it.
 */
#include "shell/audio/SoundClipLoader.h"

#include <SDL_mixer.h>

#include "engine/core/Log.h"
#include "engine/files/Resources.h"

std::shared_ptr<Mix_Chunk> SoundClipLoader::Load(const std::string& path) {
    const auto file = Engine::Resources::Find(path);
    if (!file) {
        Engine::Log::Error("Sound clip \"" + path + "\" is missing from the resources in " +
                           Engine::Resources::Root().string() + "; it will stay silent");
        return nullptr;
    }
    // Converts the samples to the format the mixer was opened with, so the audio device must be
    // open before this call.
    Mix_Chunk* chunk = Mix_LoadWAV(file->string().c_str());
    if (!chunk) {
        Engine::Log::Error("Sound clip \"" + path + "\" (" + file->string() + ") could not be decoded: " +
                           Mix_GetError() + "; it will stay silent");
        return nullptr;
    }
    // The deleter makes the last shared owner release the chunk through SDL_mixer, which allocated
    // it; a plain delete would be wrong.
    return std::shared_ptr<Mix_Chunk>(chunk, Mix_FreeChunk);
}

std::shared_ptr<Mix_Music> SoundClipLoader::LoadStream(const std::string& path) {
    const auto file = Engine::Resources::Find(path);
    if (!file) {
        Engine::Log::Error("Sound clip \"" + path + "\" is missing from the resources in " +
                           Engine::Resources::Root().string() + "; it will stay silent");
        return nullptr;
    }
    Mix_Music* music = Mix_LoadMUS(file->string().c_str());
    if (!music) {
        Engine::Log::Error("Sound clip \"" + path + "\" (" + file->string() + ") could not be opened: " +
                           Mix_GetError() + "; it will stay silent");
        return nullptr;
    }
    // Music has its own release function, which must not be swapped with the one for chunks.
    return std::shared_ptr<Mix_Music>(music, Mix_FreeMusic);
}
