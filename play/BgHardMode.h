#pragma once
#include <string>

namespace Engine {
class Image;
}

// The two backdrops of the level selection: the everyday one and the dark
// ember one shown while hard mode is switched on.
class BgHardMode {
public:
    std::string OffSprite = "Textures/bg/main_bg";
    std::string OnSprite = "Textures/bg/hard_mode";

    // Puts the backdrop of the mode on `background`.
    void Apply(Engine::Image& background, bool on) const;
};
