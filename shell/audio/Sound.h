#pragma once
#include <memory>

#include "shell/audio/AudioManager.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

// One named sound of the game: the name it answers to, its decoded clip and
// the mixer channel it plays on. The list of them is the manager's editor
// data; the channel is given to each entry when the manager is created.
struct Sound {
    AudioManager::Names Name{};
    // The decoded clip; empty when it was missing or could not be decoded.
    std::shared_ptr<Mix_Chunk> Clip;
    // For the long music loop: the file it streams from instead of a decoded clip.
    std::shared_ptr<Mix_Music> Stream;
    // The playback channel, or -1 before the manager has assigned one.
    int Source = -1;
};
