#pragma once
#include <memory>
#include <string>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

// Loads one sound clip from the built-in resources into memory, decoded to
// the mixer's format.
class SoundClipLoader {
public:
    // The clip at resource `path` ("Sounds/Button_Click", any extension), or
    // empty after logging an error when it is missing or cannot be decoded.
    static std::shared_ptr<Mix_Chunk> Load(const std::string& path);
    // The clip at resource `path` opened for streaming: decoded bit by bit
    // while it plays, so a long music loop costs nothing to load.
    static std::shared_ptr<Mix_Music> LoadStream(const std::string& path);
};
