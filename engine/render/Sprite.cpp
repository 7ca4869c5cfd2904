/*
 * Turns picture files and encoded bytes into RGBA pixels and keeps account of the SDL texture each
 * sprite may own. A sprite opened by header alone knows its size at once and decodes on the first
 * call to Pixels(); DropDecodedPixels() returns it to that waiting state. Every texture change
 * goes through SetTexture(), which keeps the shared set and byte total in step, and the release
 * functions rely on both to choose what to free.
 */
#include "engine/render/Sprite.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstring>
#include <algorithm>
#include <unordered_set>

#include "engine/core/Log.h"

namespace Engine {

namespace {
// Converts a decoded surface to straight RGBA pixels, top row first, and frees it.
bool SurfaceToRgba(SDL_Surface* loaded, int& width, int& height, std::vector<uint8_t>& pixels) {
    if (!loaded) return false;
    SDL_Surface* rgba = loaded->format->format == SDL_PIXELFORMAT_RGBA32
                            ? loaded
                            : SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    // Freed before the null check, so a failed conversion does not leak the decoded surface.
    if (rgba != loaded) SDL_FreeSurface(loaded);
    if (!rgba) return false;
    width = rgba->w;
    height = rgba->h;
    pixels.resize(static_cast<size_t>(rgba->w) * rgba->h * 4);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        // SDL may pad rows, so pitch can exceed width * 4; copying row by row leaves the result
        // tightly packed.
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
        std::copy(row, row + rgba->w * 4, pixels.begin() + static_cast<size_t>(y) * rgba->w * 4);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return true;
}

std::shared_ptr<Sprite> FromSurface(SDL_Surface* loaded) {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;
    if (!SurfaceToRgba(loaded, width, height, pixels)) return nullptr;
    return std::make_shared<Sprite>(width, height, std::move(pixels));
}
}  // namespace

namespace {
uint64_t nextSpriteId = 1;

// Holds exactly the sprites whose texture_ is set.
std::unordered_set<Sprite*>& Textured() {
    static std::unordered_set<Sprite*> sprites;
    return sprites;
}

// Bytes held by the textures of the sprites in Textured(), kept as they come
// and go so the per-frame budget check need not add them up.
size_t texturedBytes = 0;

std::unordered_set<Sprite*>& All() {
    static std::unordered_set<Sprite*> sprites;
    return sprites;
}
}  // namespace

Sprite::Sprite(int width, int height, std::vector<uint8_t> rgba)
    : width_(width), height_(height), rgba_(std::move(rgba)), id_(nextSpriteId++) {
    All().insert(this);
}

Sprite::~Sprite() {
    SetTexture(nullptr);
    All().erase(this);
}

void Sprite::DropDecodedPixels() {
    // Without a source file the pixels could not be decoded again, so they stay; a pending file
    // means they are not decoded yet.
    if (sourceFile_.empty() || !pendingFile_.empty()) return;
    pendingFile_ = sourceFile_;
    // Swapping with an empty vector gives the memory back, where clear() would keep the capacity
    // that DecodedBytes() counts.
    std::vector<uint8_t>().swap(rgba_);
}

void Sprite::ReleaseTexturesDrawnBefore(unsigned long long frame) {
    // Loops over a copy, because SetTexture(nullptr) erases from the set and would invalidate the
    // iterator.
    auto sprites = Textured();
    for (Sprite* sprite : sprites)
        if (sprite->lastDrawn_ < frame) sprite->SetTexture(nullptr);
}

// With a 16777216-byte budget and three 1080 × 1920 textures of 8294400 bytes, the total 24883200
// is over; freeing the oldest leaves 16588800 and the loop stops.
void Sprite::ReleaseOldestTexturesOver(size_t budgetBytes, unsigned long long frame) {
    size_t bytes = TextureBytes();
    if (bytes <= budgetBytes) return;
    std::vector<Sprite*> oldestFirst(Textured().begin(), Textured().end());
    std::sort(oldestFirst.begin(), oldestFirst.end(),
              [](const Sprite* a, const Sprite* b) { return a->lastDrawn_ < b->lastDrawn_; });
    for (Sprite* sprite : oldestFirst) {
        // Sorted by last draw, so the first sprite drawn in `frame` or later ends the search; the
        // total may then stay above the budget.
        if (bytes <= budgetBytes || sprite->lastDrawn_ >= frame) break;
        bytes -= static_cast<size_t>(sprite->width_) * sprite->height_ * 4;
        sprite->SetTexture(nullptr);
    }
}

size_t Sprite::TextureBytes() { return texturedBytes; }

size_t Sprite::DecodedBytes() {
    size_t bytes = 0;
    for (Sprite* sprite : All()) bytes += sprite->rgba_.capacity();
    return bytes;
}

void Sprite::SetTexture(SDL_Texture* texture) {
    // The same product is added and later subtracted, so the size must not change while a texture
    // is held.
    const size_t bytes = static_cast<size_t>(width_) * height_ * 4;
    if (texture_) {
        SDL_DestroyTexture(texture_);
        texturedBytes -= bytes;
    }
    texture_ = texture;
    if (texture_) {
        Textured().insert(this);
        texturedBytes += bytes;
    } else {
        Textured().erase(this);
    }
}

// Belongs before the renderer is destroyed, since SDL frees a renderer's textures with it and the
// pointers here would dangle.
void Sprite::ReleaseAllTextures() {
    auto sprites = Textured();
    for (Sprite* sprite : sprites) sprite->SetTexture(nullptr);
}

bool Sprite::DecodeFile(const std::string& path, int& width, int& height, std::vector<uint8_t>& rgba) {
    if (SurfaceToRgba(IMG_Load(path.c_str()), width, height, rgba)) return true;
    Log::Error("cannot decode the picture " + path + ": " + IMG_GetError());
    return false;
}

std::shared_ptr<Sprite> Sprite::LoadFile(const std::string& path) {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;
    if (!DecodeFile(path, width, height, pixels)) return nullptr;
    return std::make_shared<Sprite>(width, height, std::move(pixels));
}

// Reads only the 24 bytes holding a PNG's signature and size, stored big-endian: 00 00 04 38 gives
// 4 * 256 + 56 = 1080.
std::shared_ptr<Sprite> Sprite::OpenFile(const std::string& path) {
    FILE* file = std::fopen(path.c_str(), "rb");
    unsigned char header[24] = {};
    const size_t got = file ? std::fread(header, 1, sizeof header, file) : 0;
    if (file) std::fclose(file);
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (got == sizeof header && std::memcmp(header, signature, 8) == 0 && std::memcmp(header + 12, "IHDR", 4) == 0) {
        auto readInt = [&](int at) {
            return static_cast<int>((header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3]);
        };
        const int width = readInt(16), height = readInt(20);
        // A set top bit reads as negative and is refused here; such sizes, short files and other
        // formats go to LoadFile(), which decodes at once.
        if (width > 0 && height > 0 && width <= 16384 && height <= 16384) {
            auto sprite = std::make_shared<Sprite>(width, height, std::vector<uint8_t>());
            sprite->pendingFile_ = path;
            sprite->sourceFile_ = path;
            return sprite;
        }
    }
    return LoadFile(path);
}

const std::vector<uint8_t>& Sprite::Pixels() const {
    if (!pendingFile_.empty()) {
        const std::string path = std::move(pendingFile_);
        // Cleared before decoding, so a failed file is not tried again on each call.
        pendingFile_.clear();
        int width = 0, height = 0;
        // Callers can count on width_ * height_ * 4 bytes even if the file fails or its size has
        // changed since the header was read.
        if (!DecodeFile(path, width, height, rgba_) || width != width_ || height != height_)
            rgba_.assign(static_cast<size_t>(width_) * height_ * 4, 0);  // drawn clear
    }
    return rgba_;
}

std::shared_ptr<Sprite> Sprite::FromEncoded(const std::vector<unsigned char>& bytes) {
    if (bytes.empty()) return nullptr;
    // The stream borrows `bytes` without copying; decoding ends before the return, and the 1 makes
    // SDL_image close the stream.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    return FromSurface(IMG_Load_RW(rw, 1));
}

}  // namespace Engine
