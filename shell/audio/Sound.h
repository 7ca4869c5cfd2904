#pragma once
#include <memory>

#include "shell/audio/AudioManager.h"

struct Mix_Chunk;

// One named sound of the game: the name it answers to, its decoded clip and
// the mixer channel it plays on. The list of them is the manager's editor
// data; the channel is given to each entry when the manager is created.
struct Sound {
    AudioManager::Names Name{};
    // The decoded clip; empty when it was missing or could not be decoded.
    std::shared_ptr<Mix_Chunk> Clip;
    // The playback channel, or -1 before the manager has assigned one.
    int Source = -1;
};
