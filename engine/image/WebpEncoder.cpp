/*
 * Turns an RGBA bitmap into WebP bytes in memory. The pixels are imported into libwebp's own
 * picture, that copy is scaled down if needed, and the encoder writes into a growing memory
 * buffer. The caller's vector is replaced only at the very end, so a failed call leaves it
 * unchanged.
 */
#include "engine/image/WebpEncoder.h"

#include <algorithm>
#include <cmath>

#include <webp/encode.h>

namespace Engine {

namespace {
// Frees the encoder's picture and output buffer however Encode returns.
struct EncoderBuffers {
    WebPPicture picture;
    WebPMemoryWriter writer;
    // Both members are initialised before Encode can return early, because the destructor frees
    // them on every path.
    EncoderBuffers() {
        WebPPictureInit(&picture);
        WebPMemoryWriterInit(&writer);
    }
    ~EncoderBuffers() {
        WebPPictureFree(&picture);
        WebPMemoryWriterClear(&writer);
    }
};
}  // namespace

bool WebpEncoder::Encode(const Bitmap& bitmap, float quality, int maxLongSide, std::vector<uint8_t>& webp,
                         std::string& error) {
    if (bitmap.width <= 0 || bitmap.height <= 0 ||
        bitmap.rgba.size() != size_t(bitmap.width) * size_t(bitmap.height) * 4) {
        error = "the picture has no pixels or a wrong pixel count";
        return false;
    }
    WebPConfig config;
    if (!WebPConfigInit(&config)) {
        error = "the WebP encoder library does not match its header";
        return false;
    }
    config.quality = std::clamp(quality, 0.0f, 100.0f);
    config.method = 6;  // slowest, smallest: pictures are encoded once, at build time

    EncoderBuffers buffers;
    WebPPicture& picture = buffers.picture;
    // Must be set before the import: it makes libwebp keep the pixels as ARGB instead of
    // converting them to YUV at once.
    picture.use_argb = 1;
    picture.width = bitmap.width;
    picture.height = bitmap.height;
    if (!WebPPictureImportRGBA(&picture, bitmap.rgba.data(), bitmap.width * 4)) {
        error = "the WebP encoder cannot take the picture (out of memory)";
        return false;
    }
    const int longSide = std::max(bitmap.width, bitmap.height);
    if (maxLongSide > 0 && longSide > maxLongSide) {
        const double scale = double(maxLongSide) / double(longSide);
        // A 2000 by 1000 picture with a limit of 500 has scale 0.25 and becomes 500 by 250. The
        // floor of 1 matters for very thin pictures: 3000 by 2 would otherwise round to a height
        // of 0.
        const int width = std::max(1, int(std::lround(bitmap.width * scale)));
        const int height = std::max(1, int(std::lround(bitmap.height * scale)));
        if (!WebPPictureRescale(&picture, width, height)) {
            error = "the WebP encoder cannot scale the picture";
            return false;
        }
    }
    picture.writer = WebPMemoryWrite;
    picture.custom_ptr = &buffers.writer;
    if (!WebPEncode(&config, &picture)) {
        error = "WebP encoding failed (error " + std::to_string(int(picture.error_code)) + ")";
        return false;
    }
    // The bytes are copied because the writer's memory is freed when buffers goes out of scope.
    webp.assign(buffers.writer.mem, buffers.writer.mem + buffers.writer.size);
    return true;
}

}  // namespace Engine
