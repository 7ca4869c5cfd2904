/*
 * Resolves a resource path to one shared sprite, remembering failures as well as successes. The
 * first lookup that gets past both caches loads the border table, so borders are known before a
 * sprite is stored.
 */
#include "engine/render/SpriteLibrary.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/files/Resources.h"

namespace Engine {

SpriteLibrary& SpriteLibrary::Instance() {
    static SpriteLibrary library;
    return library;
}

void SpriteLibrary::LoadSlices() {
    // Set before reading, so an absent or broken table is not read again at each lookup.
    slicesLoaded_ = true;
    std::string text;
    if (!Resources::ReadText("Textures/UI/slices", text)) return;
    // With exceptions off, bad JSON comes back as a discarded value, tested next.
    auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        Log::Error("the resource Textures/UI/slices is not a JSON object; pictures are drawn unsliced");
        return;
    }
    for (auto it = json.begin(); it != json.end(); ++it) {
        const auto& v = it.value();
        if (v.is_array() && v.size() == 4 && v[0].is_number() && v[1].is_number() && v[2].is_number() &&
            v[3].is_number())
            slices_[it.key()] = {v[0].get<int>(), v[1].get<int>(), v[2].get<int>(), v[3].get<int>()};
    }
}

std::shared_ptr<Sprite> SpriteLibrary::Get(const std::string& path) {
    // Recorded before the cache checks, so missing pictures count as requested too.
    requested_.insert(path);
    if (auto it = sprites_.find(path); it != sprites_.end()) return it->second;
    if (missing_.count(path)) return nullptr;
    if (!slicesLoaded_) LoadSlices();
    auto file = Resources::Find(path);
    std::shared_ptr<Sprite> sprite = file ? Sprite::OpenFile(file->string()) : nullptr;
    if (!sprite) {
        // Logs just the unfound path; when a file exists but cannot be opened as a picture,
        // OpenFile has already logged it.
        if (!file) Log::Error("missing built-in picture " + path);
        missing_.insert(path);
        return nullptr;
    }
    // The border is set on the shared object, so every holder of this sprite sees it.
    if (auto it = slices_.find(path); it != slices_.end()) sprite->border = it->second;
    sprites_[path] = sprite;
    return sprite;
}

void SpriteLibrary::Clear() {
    sprites_.clear();
    missing_.clear();
    requested_.clear();
    // Makes the next uncached lookup read the border table again.
    slicesLoaded_ = false;
    slices_.clear();
}

}  // namespace Engine
