/*
 * Locates the two font files once and opens them on demand, one font per weight and pixel size.
 * Initialize must succeed before Get can return a font. The cache owns the fonts, so pointers from
 * Get end with Shutdown.
 */
#include "engine/render/Fonts.h"

#include <SDL_ttf.h>

#include "engine/core/Log.h"
#include "engine/files/Resources.h"

namespace Engine {

Fonts& Fonts::Instance() {
    static Fonts fonts;
    return fonts;
}

bool Fonts::Initialize(std::string& error) {
    if (!TTF_WasInit() && TTF_Init() != 0) {
        error = std::string("cannot start the font engine: ") + TTF_GetError();
        return false;
    }
    auto regular = Resources::Find("Fonts/Quicksand-Medium");
    auto bold = Resources::Find("Fonts/Quicksand-Bold");
    if (!regular || !bold) {
        error = "missing built-in resource " + std::string(!regular ? "Fonts/Quicksand-Medium" : "Fonts/Quicksand-Bold") +
                " under " + Resources::Root().string();
        return false;
    }
    regularPath_ = regular->string();
    boldPath_ = bold->string();
    return true;
}

TTF_Font* Fonts::Get(bool bold, int pixelSize) {
    // Smaller sizes, zero and negatives included, share the entry for 4.
    if (pixelSize < 4) pixelSize = 4;
    auto key = std::make_pair(bold, pixelSize);
    if (auto it = open_.find(key); it != open_.end()) return it->second;
    const std::string& path = bold ? boldPath_ : regularPath_;
    if (path.empty()) return nullptr;
    TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
    if (!font) Log::Error("cannot open the font " + path + ": " + TTF_GetError());
    // A failed open is stored as null too, so the error is logged once and not on each later call
    // for that size.
    open_[key] = font;
    return font;
}

void Fonts::Shutdown() {
    for (auto& [key, font] : open_)
        if (font) TTF_CloseFont(font);
    open_.clear();
}

}  // namespace Engine
