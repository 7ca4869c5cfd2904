/*
 * Keeps stretched and tinted textures keyed by picture, source part, size and colour, so that
 * repeated drawings become plain copies. Find looks up the key, judges whether the picture is
 * moving, makes room in the budget and lets Make render the copy. An entry may exist without a
 * texture: it then only remembers when the drawing was last asked for. `bytes_` counts just the
 * entries that hold a texture, so each place that creates or destroys one must adjust it.
 */
#include "engine/render/PreparedCopies.h"

#include <SDL.h>

#include <iterator>

namespace Engine {

// BGR888 keeps its channel order and gains alpha in its unused byte; other layouts without alpha
// become ARGB8888.
uint32_t PreparedCopies::WithAlpha(uint32_t format) {
    if (SDL_ISPIXELFORMAT_ALPHA(format)) return format;
    if (format == SDL_PIXELFORMAT_BGR888) return SDL_PIXELFORMAT_ABGR8888;
    return SDL_PIXELFORMAT_ARGB8888;
}

namespace {

size_t BytesOf(const PreparedCopies::Key& key) { return static_cast<size_t>(key.width) * key.height * 4; }
}  // namespace

size_t PreparedCopies::KeyHash::operator()(const Key& k) const {
    uint64_t h = k.picture * 0x9E3779B97F4A7C15ull;
    for (uint64_t part : {uint64_t(k.sx), uint64_t(k.sy), uint64_t(k.sw), uint64_t(k.sh), uint64_t(k.width),
                          uint64_t(k.height), uint64_t(k.color)})
        h = (h ^ part) * 0x100000001B3ull;
    return static_cast<size_t>(h ^ (h >> 29));
}

SDL_Texture* PreparedCopies::Find(SDL_Renderer* renderer, uint32_t canvasFormat, const Key& key, SDL_Texture* source,
                                  unsigned long long frame, bool& opaque) {
    auto [it, isNew] = entries_.try_emplace(key);
    Entry& entry = it->second;
    const bool sourceOpaque = opaque;
    const unsigned long long previousUse = entry.lastUse;
    entry.lastUse = frame;
    if (entry.texture) {
        opaque = entry.opaque;
        return entry.texture;
    }
    // A picture asked for at a new size or colour in the frame before as
    // well is moving (a tween): it is drawn the plain way until it rests for
    // two frames. Otherwise its copy is made at once, so a picture shown
    // still is drawn the same way from its first frame on.
    unsigned long long& lastNewSize = lastNewSizeFrame_[key.picture];
    // Example: size A is new in frame 10 and is copied at once. Size B is new in frame 11, and 10
    // + 1 == 11, so it counts as moving. B again in frame 12 has a previous use of 11, so it is at
    // rest and gets its copy.
    const bool moving = isNew ? lastNewSize + 1 == frame && frame > 0 : previousUse + 1 != frame;
    if (isNew) lastNewSize = frame;
    if (moving) return nullptr;
    // `entry` stays valid through MakeRoom, which frees textures but erases no entries, and passes
    // over this one because its last use is already `frame`.
    if (BytesOf(key) > budget_ || !MakeRoom(BytesOf(key), frame)) return nullptr;
    entry.opaque = sourceOpaque && (key.color & 0xFF) == 0xFF;
    entry.texture = Make(renderer, canvasFormat, key, source, entry.opaque);
    if (!entry.texture) return nullptr;
    bytes_ += BytesOf(key);
    opaque = entry.opaque;
    return entry.texture;
}

SDL_Texture* PreparedCopies::Make(SDL_Renderer* renderer, uint32_t canvasFormat, const Key& key, SDL_Texture* source,
                                  bool opaque) {
    SDL_Texture* copy =
        SDL_CreateTexture(renderer, WithAlpha(canvasFormat), SDL_TEXTUREACCESS_TARGET, key.width, key.height);
    if (!copy) return nullptr;
    // Drawn into the copy without blending: the stretched, tinted pixels
    // themselves, alpha included, as the plain path would blend them.
    SDL_Texture* previousTarget = SDL_GetRenderTarget(renderer);
    // The source texture is shared with the plain drawing path, so its blend mode and tint are
    // saved here and put back below, on failure too.
    SDL_BlendMode sourceBlend = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(source, &sourceBlend);
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_GetTextureColorMod(source, &r, &g, &b);
    SDL_GetTextureAlphaMod(source, &a);
    bool ok = SDL_SetRenderTarget(renderer, copy) == 0;
    if (ok) {
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
        SDL_RenderClear(renderer);
        SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
        // The colour unpacks from the top byte down: 0xFF804080 gives red 255, green 128, blue 64
        // and alpha 128.
        SDL_SetTextureColorMod(source, key.color >> 24, (key.color >> 16) & 0xFF, (key.color >> 8) & 0xFF);
        SDL_SetTextureAlphaMod(source, key.color & 0xFF);
        const SDL_Rect part{key.sx, key.sy, key.sw, key.sh};
        ok = SDL_RenderCopy(renderer, source, &part, nullptr) == 0;
    }
    SDL_SetRenderTarget(renderer, previousTarget);
    SDL_SetTextureBlendMode(source, sourceBlend);
    SDL_SetTextureColorMod(source, r, g, b);
    SDL_SetTextureAlphaMod(source, a);
    if (!ok) {
        SDL_DestroyTexture(copy);
        return nullptr;
    }
    SDL_SetTextureBlendMode(copy, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    return copy;
}

// Copies used in `frame` are never freed, since they may be drawn again in it; when only those are
// left the result is false and the caller draws the plain way.
bool PreparedCopies::MakeRoom(size_t needed, unsigned long long frame) {
    while (bytes_ + needed > budget_) {
        auto oldest = entries_.end();
        for (auto it = entries_.begin(); it != entries_.end(); ++it)
            if (it->second.texture && it->second.lastUse < frame &&
                (oldest == entries_.end() || it->second.lastUse < oldest->second.lastUse))
                oldest = it;
        if (oldest == entries_.end()) return false;
        SDL_DestroyTexture(oldest->second.texture);
        oldest->second.texture = nullptr;
        bytes_ -= BytesOf(oldest->first);
    }
    return true;
}

void PreparedCopies::ReleaseUsedBefore(unsigned long long frame) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.lastUse < frame) {
            if (it->second.texture) {
                SDL_DestroyTexture(it->second.texture);
                bytes_ -= BytesOf(it->first);
            }
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = lastNewSizeFrame_.begin(); it != lastNewSizeFrame_.end();)
        it = it->second < frame ? lastNewSizeFrame_.erase(it) : std::next(it);
}

void PreparedCopies::Clear() {
    for (auto& [key, entry] : entries_)
        if (entry.texture) SDL_DestroyTexture(entry.texture);
    entries_.clear();
    lastNewSizeFrame_.clear();
    bytes_ = 0;
}

}  // namespace Engine
