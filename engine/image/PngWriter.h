#pragma once
#include <string>

#include "engine/image/Bitmap.h"

namespace Engine {

// Writes bitmaps as PNG files (through SDL_image), keeping their alpha.
class PngWriter {
public:
    // False with `error` when the file cannot be written.
    static bool WriteFile(const Bitmap& bitmap, const std::string& path, std::string& error);
};

}  // namespace Engine
