/*
 * Decodes picture bytes held in memory into tightly packed RGBA bitmaps. Decode looks for a WebP
 * signature and sends the data either to libwebp or to SDL_image, whose surface is then converted
 * and copied row by row. Both routes hold width and height to MaxSide and report failure as a null
 * bitmap with a reason. SDL streams and surfaces are released by hand, so a new early return must
 * free what is open at that point.
 */
#include "engine/image/ImageDecoder.h"

#include <cstring>

#include <SDL.h>
#include <SDL_image.h>
#include <webp/decode.h>

namespace Engine {

namespace {

// Reads the width and height from a PNG header (IHDR comes first by format),
// so an absurd size is refused before libpng reserves memory for it.
bool PngHeaderSize(std::span<const uint8_t> bytes, uint32_t& width, uint32_t& height) {
    // The two sizes fill bytes 16–23, after the 8-byte signature, the chunk length and the chunk
    // type. Shorter data is left to the decoder to judge.
    if (bytes.size() < 24) return false;
    auto readBigEndian = [&](size_t at) {
        // PNG stores the most significant byte first: 00 00 04 38 reads as 4 × 256 + 56 = 1080.
        return (uint32_t(bytes[at]) << 24) | (uint32_t(bytes[at + 1]) << 16) | (uint32_t(bytes[at + 2]) << 8) |
               uint32_t(bytes[at + 3]);
    };
    width = readBigEndian(16);
    height = readBigEndian(20);
    return true;
}

// Copies an SDL surface, converted to byte-order RGBA, into a bitmap.
DecodeResult BitmapFromSurface(SDL_Surface* surface) {
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!converted) return {nullptr, std::string("cannot convert the picture to RGBA: ") + SDL_GetError()};
    auto bitmap = std::make_shared<Bitmap>();
    bitmap->width = converted->w;
    bitmap->height = converted->h;
    // At the MaxSide limit in both directions this reaches 16384 × 16384 × 4 bytes, 1 GiB.
    bitmap->rgba.resize(size_t(converted->w) * size_t(converted->h) * 4);
    SDL_LockSurface(converted);
    const size_t rowBytes = size_t(converted->w) * 4;
    for (int row = 0; row < converted->h; ++row) {
        // Source rows are pitch bytes apart, which may include padding, while the bitmap's rows
        // have no gaps; one single copy could skew the picture.
        const auto* source = static_cast<const uint8_t*>(converted->pixels) + size_t(row) * size_t(converted->pitch);
        std::memcpy(bitmap->rgba.data() + size_t(row) * rowBytes, source, rowBytes);
    }
    SDL_UnlockSurface(converted);
    SDL_FreeSurface(converted);
    return {bitmap, ""};
}

void InitializeImageLibrary() {
    // The static's initialiser runs once, even when several threads arrive together.
    static const bool initialized = [] {
        IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
        return true;
    }();
    (void)initialized;
}

}  // namespace

DecodeResult ImageDecoder::DecodeEncoded(std::span<const uint8_t> bytes) {
    if (bytes.empty()) return {nullptr, "no picture data"};
    InitializeImageLibrary();
    // The stream reads the caller's memory without copying it, so the bytes must stay valid until
    // it is closed.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream) return {nullptr, std::string("cannot read the picture data: ") + SDL_GetError()};

    SDL_Surface* surface = nullptr;
    // The format tests put the stream back where it was, so the loader still starts at the first
    // byte.
    if (IMG_isPNG(stream)) {
        uint32_t width = 0, height = 0;
        if (PngHeaderSize(bytes, width, height) && (width > MaxSide || height > MaxSide)) {
            SDL_RWclose(stream);
            return {nullptr, "PNG picture is larger than " + std::to_string(MaxSide) + " pixels"};
        }
        surface = IMG_LoadPNG_RW(stream);
    } else if (IMG_isJPG(stream)) {
        surface = IMG_LoadJPG_RW(stream);
    } else {
        SDL_RWclose(stream);
        return {nullptr, "not a PNG or JPEG picture"};
    }
    SDL_RWclose(stream);
    if (!surface) return {nullptr, std::string("cannot decode the picture: ") + IMG_GetError()};
    // For a JPEG this is the first size check, made on the decoded surface.
    if (surface->w > MaxSide || surface->h > MaxSide) {
        SDL_FreeSurface(surface);
        return {nullptr, "picture is larger than " + std::to_string(MaxSide) + " pixels"};
    }
    DecodeResult result = BitmapFromSurface(surface);
    SDL_FreeSurface(surface);
    return result;
}

DecodeResult ImageDecoder::DecodeWebp(std::span<const uint8_t> bytes) {
    WebPBitstreamFeatures features;
    VP8StatusCode status = WebPGetFeatures(bytes.data(), bytes.size(), &features);
    if (status != VP8_STATUS_OK) return {nullptr, WebpStatusName(status)};
    // Sizes outside the limit borrow a libwebp status name, so that error keeps to the same
    // vocabulary as real decoder failures.
    if (features.width <= 0 || features.height <= 0 || features.width > MaxSide || features.height > MaxSide)
        return {nullptr, WebpStatusName(VP8_STATUS_UNSUPPORTED_FEATURE)};

    // The advanced decoding call (the one behind WebPDecodeRGBA) is used so a
    // failure in the picture data, not only in its header, has a status name.
    auto bitmap = std::make_shared<Bitmap>();
    bitmap->width = features.width;
    bitmap->height = features.height;
    bitmap->rgba.resize(size_t(features.width) * size_t(features.height) * 4);

    WebPDecoderConfig config;
    if (!WebPInitDecoderConfig(&config)) return {nullptr, WebpStatusName(VP8_STATUS_INVALID_PARAM)};
    config.output.colorspace = MODE_RGBA;
    // libwebp writes straight into the bitmap's vector, which must therefore have its final size
    // already and not be resized before WebPDecode returns.
    config.output.is_external_memory = 1;
    config.output.u.RGBA.rgba = bitmap->rgba.data();
    config.output.u.RGBA.stride = features.width * 4;
    config.output.u.RGBA.size = bitmap->rgba.size();
    status = WebPDecode(bytes.data(), bytes.size(), &config);
    // Leaves the pixels alone, since is_external_memory marks them as owned by the vector.
    WebPFreeDecBuffer(&config.output);
    if (status != VP8_STATUS_OK) return {nullptr, WebpStatusName(status)};
    return {bitmap, ""};
}

bool ImageDecoder::LooksLikeWebp(std::span<const uint8_t> bytes) {
    // The length test comes first to keep both comparisons in range; bytes 4–7 hold the RIFF size
    // and are skipped.
    return bytes.size() >= 12 && std::memcmp(bytes.data(), "RIFF", 4) == 0 &&
           std::memcmp(bytes.data() + 8, "WEBP", 4) == 0;
}

DecodeResult ImageDecoder::Decode(std::span<const uint8_t> bytes) {
    return LooksLikeWebp(bytes) ? DecodeWebp(bytes) : DecodeEncoded(bytes);
}

std::string ImageDecoder::WebpStatusName(int status) {
    switch (static_cast<VP8StatusCode>(status)) {
        case VP8_STATUS_OK: return "VP8_STATUS_OK";
        case VP8_STATUS_OUT_OF_MEMORY: return "VP8_STATUS_OUT_OF_MEMORY";
        case VP8_STATUS_INVALID_PARAM: return "VP8_STATUS_INVALID_PARAM";
        case VP8_STATUS_BITSTREAM_ERROR: return "VP8_STATUS_BITSTREAM_ERROR";
        case VP8_STATUS_UNSUPPORTED_FEATURE: return "VP8_STATUS_UNSUPPORTED_FEATURE";
        case VP8_STATUS_SUSPENDED: return "VP8_STATUS_SUSPENDED";
        case VP8_STATUS_USER_ABORT: return "VP8_STATUS_USER_ABORT";
        case VP8_STATUS_NOT_ENOUGH_DATA: return "VP8_STATUS_NOT_ENOUGH_DATA";
    }
    // Reached by values outside the enumerators above: 42 gives "VP8_STATUS_42".
    return "VP8_STATUS_" + std::to_string(status);
}

}  // namespace Engine
