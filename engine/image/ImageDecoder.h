#pragma once
#include <cstdint>
#include <span>
#include <string>

#include "engine/image/DecodeResult.h"

namespace Engine {

// Turns encoded picture bytes into straight-alpha RGBA bitmaps: PNG and JPEG
// through SDL_image, WebP through libwebp directly so that a failure carries
// the decoder's own status name. Safe to call before any window exists.
class ImageDecoder {
public:
    // Decodes PNG or JPEG bytes (whatever SDL_image recognises).
    static DecodeResult DecodeEncoded(std::span<const uint8_t> bytes);

    // Decodes WebP bytes; on failure `error` is the VP8StatusCode name.
    static DecodeResult DecodeWebp(std::span<const uint8_t> bytes);

    // Picks the decoder from the leading bytes: WebP ("RIFF....WEBP") or the
    // SDL_image formats otherwise.
    static DecodeResult Decode(std::span<const uint8_t> bytes);

    // Whether the bytes start like a WebP file.
    static bool LooksLikeWebp(std::span<const uint8_t> bytes);

    // The symbolic name of a libwebp VP8StatusCode value.
    static std::string WebpStatusName(int status);

    // The largest width or height accepted, so a hostile header cannot make
    // the decoder reserve gigabytes.
    static constexpr int MaxSide = 16384;
};

}  // namespace Engine
