#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Rect.h"
#include "engine/render/DrawVertex.h"

struct SDL_Texture;

namespace Engine {

class Sprite;

// One recorded draw call of a frame: what to draw, where it may land (its
// bounds on the canvas, in canvas pixels with the top-left origin, already cut
// by its clip) and a hash of everything that decides its pixels.
struct DrawCommand {
    enum class Kind { Triangles, TextureQuad };
    Kind kind = Kind::Triangles;
    Sprite* sprite = nullptr;
    SDL_Texture* texture = nullptr;
    std::vector<DrawVertex> vertices;
    bool clipped = false;
    Rect clip;    // canvas pixels, top-left origin
    Rect bounds;  // canvas pixels, top-left origin; empty when nothing shows
    uint64_t hash = 0;
};

// The draw calls of one frame in order. Comparing a frame's list with the
// previous one tells what part of the canvas changed: nothing (the frame need
// not be drawn or shown at all), or the old and new bounds of the calls that
// differ, as a few separate areas.
class DrawList {
public:
    void Clear() { commands_.clear(); }
    void Add(DrawCommand command) { commands_.push_back(std::move(command)); }
    const std::vector<DrawCommand>& Commands() const { return commands_; }

    // The canvas area that differs between `previous` and this list (empty
    // when they draw the same). Calls are matched by position from the start
    // and from the end, so an added or removed call only damages its own area.
    Rect DamageSince(const DrawList& previous) const;
    // The same damage as at most `maxAreas` separate areas that do not
    // overlap: calls that changed far apart are redrawn apart.
    std::vector<Rect> DamageAreasSince(const DrawList& previous, size_t maxAreas = 8) const;

    // Joins areas that overlap or touch, then the closest ones until at most
    // `maxAreas` are left.
    static std::vector<Rect> MergeAreas(std::vector<Rect> areas, size_t maxAreas);

private:
    std::vector<DrawCommand> commands_;
};

}  // namespace Engine
