#include "engine/render/Sprite.h"

#include <SDL.h>
#include <SDL_image.h>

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

Sprite::Sprite(int width, int height, std::vector<uint8_t> rgba)
    : width_(width), height_(height), rgba_(std::move(rgba)) {}

namespace {
std::unordered_set<Sprite*>& Textured() {
    static std::unordered_set<Sprite*> sprites;
    return sprites;
}
}  // namespace

Sprite::~Sprite() { SetTexture(nullptr); }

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

std::shared_ptr<Sprite> Sprite::FromEncoded(const std::vector<unsigned char>& bytes) {
    if (bytes.empty()) return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    return FromSurface(IMG_Load_RW(rw, 1));
}

}  // namespace Engine
