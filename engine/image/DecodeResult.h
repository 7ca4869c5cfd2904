#pragma once
#include <memory>
#include <string>

#include "engine/image/Bitmap.h"

namespace Engine {

// The outcome of decoding one picture: the bitmap, or no bitmap and the
// reason. For WebP data `error` is the decoder's own status name (for example
// "VP8_STATUS_BITSTREAM_ERROR") so callers can log it as it stands.
struct DecodeResult {
    std::shared_ptr<Bitmap> bitmap;
    std::string error;

    explicit operator bool() const { return bitmap != nullptr; }
};

}  // namespace Engine
