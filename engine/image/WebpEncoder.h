#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/image/Bitmap.h"

namespace Engine {

// Encodes bitmaps as lossy WebP with alpha (libwebp's encoder), scaling them
// down first when their long side is larger than asked.
class WebpEncoder {
public:
    // Encodes `bitmap` at `quality` (0 to 100). When `maxLongSide` > 0 and the
    // picture's long side exceeds it, the picture is first scaled down to
    // that long side, keeping its aspect. False with `error` on failure.
    static bool Encode(const Bitmap& bitmap, float quality, int maxLongSide, std::vector<uint8_t>& webp,
                       std::string& error);
};

}  // namespace Engine
