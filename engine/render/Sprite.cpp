#include "engine/render/Sprite.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstring>
#include <unordered_set>

#include "engine/core/Log.h"

namespace Engine {

namespace {
std::shared_ptr<Sprite> FromSurface(SDL_Surface* loaded) {
    if (!loaded) return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return nullptr;
    std::vector<uint8_t> pixels(static_cast<size_t>(rgba->w) * rgba->h * 4);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
        std::copy(row, row + rgba->w * 4, pixels.begin() + static_cast<size_t>(y) * rgba->w * 4);
    }
    SDL_UnlockSurface(rgba);
    auto sprite = std::make_shared<Sprite>(rgba->w, rgba->h, std::move(pixels));
    SDL_FreeSurface(rgba);
    return sprite;
}
}  // namespace

namespace {
uint64_t nextSpriteId = 1;

std::unordered_set<Sprite*>& Textured() {
    static std::unordered_set<Sprite*> sprites;
    return sprites;
}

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
    if (sourceFile_.empty() || !pendingFile_.empty()) return;
    pendingFile_ = sourceFile_;
    std::vector<uint8_t>().swap(rgba_);
}

void Sprite::ReleaseTexturesDrawnBefore(unsigned long long frame) {
    auto sprites = Textured();
    for (Sprite* sprite : sprites)
        if (sprite->lastDrawn_ < frame) sprite->SetTexture(nullptr);
}

size_t Sprite::TextureBytes() {
    size_t bytes = 0;
    for (Sprite* sprite : Textured()) bytes += static_cast<size_t>(sprite->width_) * sprite->height_ * 4;
    return bytes;
}

size_t Sprite::DecodedBytes() {
    size_t bytes = 0;
    for (Sprite* sprite : All()) bytes += sprite->rgba_.capacity();
    return bytes;
}

void Sprite::SetTexture(SDL_Texture* texture) {
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = texture;
    if (texture_) Textured().insert(this);
    else Textured().erase(this);
}

void Sprite::ReleaseAllTextures() {
    auto sprites = Textured();
    for (Sprite* sprite : sprites) sprite->SetTexture(nullptr);
}

std::shared_ptr<Sprite> Sprite::LoadFile(const std::string& path) {
    auto sprite = FromSurface(IMG_Load(path.c_str()));
    if (!sprite) Log::Error("cannot decode the picture " + path + ": " + IMG_GetError());
    return sprite;
}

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
        pendingFile_.clear();
        auto decoded = LoadFile(path);
        if (decoded && decoded->Width() == width_ && decoded->Height() == height_) rgba_ = decoded->Pixels();
        else rgba_.assign(static_cast<size_t>(width_) * height_ * 4, 0);  // logged by LoadFile; drawn clear
    }
    return rgba_;
}

std::shared_ptr<Sprite> Sprite::FromEncoded(const std::vector<unsigned char>& bytes) {
    if (bytes.empty()) return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    return FromSurface(IMG_Load_RW(rw, 1));
}

}  // namespace Engine
