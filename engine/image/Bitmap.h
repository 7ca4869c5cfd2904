#pragma once
#include <cstdint>
#include <vector>

namespace Engine {

// A decoded picture in memory: straight-alpha RGBA bytes, row-major, top row
// first, four bytes per pixel. The renderer turns it into a texture; the game
// passes it around as std::shared_ptr<Bitmap> (its "sprite").
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
};

}  // namespace Engine
