#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/render/Sprite.h"

namespace Engine {

// The built-in pictures by resource path ("Textures/UI/coin"), decoded once
// and shared. A missing picture is logged once and gives nothing, so its slot
// stays empty and the game goes on. Nine-slice borders come from the
// resource "Textures/UI/slices".
class SpriteLibrary {
public:
    static SpriteLibrary& Instance();

    std::shared_ptr<Sprite> Get(const std::string& path);
    // Every path asked for so far (the art check uses it).
    const std::unordered_set<std::string>& Requested() const { return requested_; }
    void Clear();

private:
    void LoadSlices();

    std::unordered_map<std::string, std::shared_ptr<Sprite>> sprites_;
    std::unordered_map<std::string, std::array<int, 4>> slices_;
    std::unordered_set<std::string> missing_;
    std::unordered_set<std::string> requested_;
    bool slicesLoaded_ = false;
};

}  // namespace Engine
