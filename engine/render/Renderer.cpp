/*
 * Records the draw calls of a frame, redraws only the canvas areas that differ from the frame
 * before, and copies those areas to the window. BeginFrame opens a frame, the Draw methods pass
 * through Record into `frame_`, EndFrame compares that list with `previousFrame_` and replays the
 * calls touching each damaged area, and Present shows the area EndFrame returned. Callers use
 * coordinates with the origin at the canvas centre and y pointing up, while bounds, clips and
 * damage use whole pixels from the top-left. Textures are made on first use and freed by age or
 * budget at the end of a frame.
 */
#include "engine/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"

namespace Engine {

namespace {
constexpr float W = Renderer::CanvasWidth;
constexpr float H = Renderer::CanvasHeight;

// Moves the origin from the canvas centre to the top-left and flips y, so (0, 0) lands at (W/2,
// H/2). Colours are clamped and rounded: 0.5 becomes 0.5 * 255 + 0.5 = 128.
SDL_Vertex ToSdl(const DrawVertex& v) {
    SDL_Vertex out;
    out.position.x = v.position.x + W * 0.5f;
    out.position.y = H * 0.5f - v.position.y;
    out.tex_coord.x = v.uv.x;
    out.tex_coord.y = v.uv.y;
    auto channel = [](float c) { return static_cast<Uint8>(std::clamp(c, 0.0f, 1.0f) * 255.0f + 0.5f); };
    out.color = {channel(v.color.r), channel(v.color.g), channel(v.color.b), channel(v.color.a)};
    return out;
}

bool IsEmpty(const Rect& r) { return r.width <= 0 || r.height <= 0; }

// Rectangles that do not meet give a size of zero, never a negative one: spans 0 to 10 and 20 to
// 30 give x0 = 20, x1 = 10 and so width 0, which IsEmpty recognises.
Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Neither rectangle may be empty: an empty one at the origin would stretch the result to the
// canvas corner. EndFrame checks this before calling.
Rect Union(const Rect& a, const Rect& b) {
    const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const float x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

// The smallest rectangle of whole pixels around `r`, inside the canvas.
Rect WholePixels(const Rect& r) {
    // A span from 10.2 to 15.7 becomes 10 to 16, so partly covered pixels are included.
    const float x0 = std::floor(r.x), y0 = std::floor(r.y);
    const float x1 = std::ceil(r.x + r.width), y1 = std::ceil(r.y + r.height);
    return Intersect({x0, y0, x1 - x0, y1 - y0}, {0, 0, W, H});
}

// The casts cut off fractions, so the input should already be in whole pixels, as damage areas and
// recorded clips are.
SDL_Rect ToSdlRect(const Rect& r) {
    return {static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.width), static_cast<int>(r.height)};
}

// A 64-bit hash over raw bytes (FNV-1a with a final mix): cheap, and any
// change of position, colour or texture changes it.
struct Hasher {
    uint64_t value = 1469598103934665603ull;
    void Add(const void* data, size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) value = (value ^ bytes[i]) * 1099511628211ull;
    }
    // Hashes the object's raw bytes, so T must have no padding: its undefined bytes could make
    // equal values differ. Values that are equal but stored differently, such as 0.0 and -0.0,
    // only cost a needless redraw.
    template <typename T>
    void Add(const T& v) {
        Add(&v, sizeof v);
    }
    uint64_t Done() const {
        uint64_t h = value;
        h ^= h >> 33;
        h *= 0xff51afd7ed558ccdull;
        h ^= h >> 33;
        return h;
    }
};

// Whether six vertices are one axis-aligned quad in the order pictures use
// (bottom-left, bottom-right, top-right, bottom-left, top-right, top-left),
// all of one colour; such quads are drawn with the renderer's fast copy.
bool IsAxisAlignedQuad(const DrawVertex* v) {
    // The comparisons are exact, so a quad turned by even a tiny angle fails and is drawn as
    // triangles instead.
    const DrawVertex &bl = v[0], &br = v[1], &tr = v[2], &tl = v[5];
    if (!(v[3].position == bl.position && v[4].position == tr.position)) return false;
    if (bl.position.y != br.position.y || tl.position.y != tr.position.y) return false;
    if (bl.position.x != tl.position.x || br.position.x != tr.position.x) return false;
    // Rejects mirrored quads and those without width or height; ReplayTriangles recognises the
    // latter separately through HasNoArea.
    if (br.position.x <= bl.position.x || tl.position.y <= bl.position.y) return false;
    for (int i = 1; i < 6; ++i)
        if (!(v[i].color == bl.color)) return false;
    return bl.uv.x == tl.uv.x && br.uv.x == tr.uv.x && bl.uv.y == br.uv.y && tl.uv.y == tr.uv.y;
}

// Whether both triangles of a quad cover no area (a sliced picture's middle
// row or column when its borders fill it): it draws nothing.
bool HasNoArea(const DrawVertex* v) {
    // The cross product of two edges is twice the signed area: (0,0), (10,0), (10,5) gives 10 * 5
    // - 0 * 10 = 50 for an area of 25. Points on one line give 0.
    auto twiceArea = [](const DrawVertex& a, const DrawVertex& b, const DrawVertex& c) {
        return (b.position.x - a.position.x) * (c.position.y - a.position.y) -
               (b.position.y - a.position.y) * (c.position.x - a.position.x);
    };
    return twiceArea(v[0], v[1], v[2]) == 0 && twiceArea(v[3], v[4], v[5]) == 0;
}
}  // namespace

Renderer::~Renderer() { Close(); }

// A failure returns at once and leaves what was already created in the members, where Close
// releases it.
bool Renderer::Open(bool headless, int windowWidth, int windowHeight, const std::string& title, std::string& error) {
    headless_ = headless;
    Uint32 format = SDL_PIXELFORMAT_RGBA32;
    if (!headless) {
        // The window shows our own pixels: no GPU renderer behind it.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            error = std::string("cannot open the display: ") + SDL_GetError();
            return false;
        }
        window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, windowWidth,
                                   windowHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!window_) {
            error = std::string("cannot open the window: ") + SDL_GetError();
            return false;
        }
        SDL_Surface* shown = SDL_GetWindowSurface(window_);
        if (!shown) {
            error = std::string("cannot draw into the window: ") + SDL_GetError();
            return false;
        }
        // The canvas shares the window's pixel layout, so showing it is a plain scaled copy.
        if (SDL_BITSPERPIXEL(shown->format->format) == 32) format = shown->format->format;
    }
    canvas_ = SDL_CreateRGBSurfaceWithFormat(0, CanvasWidth, CanvasHeight, 32, format);
    if (!canvas_) {
        error = std::string("cannot make the canvas: ") + SDL_GetError();
        return false;
    }
    renderer_ = SDL_CreateSoftwareRenderer(canvas_);
    if (!renderer_) {
        error = std::string("cannot make a renderer: ") + SDL_GetError();
        return false;
    }
    // SDL reads this hint when a texture is created, so it has to be set before the first picture
    // or text is drawn.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // The new canvas holds no earlier frame to compare with, so the first EndFrame must draw all
    // of it.
    invalidated_ = true;
    return true;
}

// The order matters: textures belong to the renderer and go before it, and the renderer draws into
// the canvas surface and goes before that. Both frame lists are emptied because they hold bare
// sprite and texture pointers. Resetting each handle to null lets the destructor call this again
// after an explicit Close.
void Renderer::Close() {
    preparedCopies_.Clear();
    for (auto& [key, cached] : textCache_) SDL_DestroyTexture(cached.texture);
    textCache_.clear();
    textIds_.clear();
    frame_.Clear();
    previousFrame_.Clear();
    Sprite::ReleaseAllTextures();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
    if (canvas_) SDL_FreeSurface(canvas_);
    canvas_ = nullptr;
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
}

// `previousFrame_` is left alone, since EndFrame compares against it. Clearing the clips keeps a
// missing PopClip from cutting the next frame.
void Renderer::BeginFrame(Color clear) {
    clear_ = clear;
    clips_.clear();
    frame_.Clear();
    frameOpen_ = true;
}

// Turns a call into canvas bounds and a hash, the two things the damage comparison works with.
// Whatever affects the pixels must go into the hash, or a change in it would leave the old picture
// on the canvas.
void Renderer::Record(DrawCommand command) {
    // Bounds: the vertices' box on the canvas (top-left origin), one pixel
    // wider for smoothing, cut by the clip.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const auto& v : command.vertices) {
        const float x = v.position.x + W * 0.5f, y = H * 0.5f - v.position.y;
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
    }
    // A box from 10 to 20 becomes 9 to 21, hence the 2 added to the size.
    Rect bounds{x0 - 1, y0 - 1, x1 - x0 + 2, y1 - y0 + 2};
    if (!clips_.empty()) {
        const Rect& c = clips_.back();
        command.clipped = true;
        // The clip's y is its bottom edge in the y-up system, so its top in canvas pixels is H/2 -
        // (y + height). Cutting it to whole pixels here gives the bounds, the hash and the later
        // SDL clip the same numbers.
        command.clip = {static_cast<float>(static_cast<int>(c.x + W * 0.5f)),
                        static_cast<float>(static_cast<int>(H * 0.5f - (c.y + c.height))),
                        static_cast<float>(static_cast<int>(c.width)), static_cast<float>(static_cast<int>(c.height))};
        bounds = Intersect(bounds, command.clip);
    }
    command.bounds = IsEmpty(bounds) ? Rect{} : WholePixels(bounds);
    if (IsEmpty(command.bounds)) return;  // nothing of it shows
    Hasher hash;
    hash.Add(command.kind);
    // The id stands in for the sprite's address, which another sprite could take over after this
    // one is gone and then pass for unchanged.
    hash.Add(command.sprite ? command.sprite->Id() : 0);
    if (command.texture) {
        // Text textures are destroyed and created as texts change, and an address may come back
        // with other contents; the id from `textIds_` does not. Textures without an entry there
        // are told apart by address alone.
        const auto id = textIds_.find(command.texture);
        hash.Add(id == textIds_.end() ? reinterpret_cast<uintptr_t>(command.texture) : id->second);
    }
    hash.Add(command.clipped);
    if (command.clipped) hash.Add(command.clip);
    hash.Add(command.vertices.data(), command.vertices.size() * sizeof(DrawVertex));
    command.hash = hash.Done();
    // Marked when recorded rather than when replayed: on a screen that does not change, nothing is
    // replayed, and the pictures still showing would look unused.
    if (command.sprite) command.sprite->MarkDrawn(frameCount_);
    frame_.Add(std::move(command));
}

// The vertices are copied, but the sprite is only pointed to and must live until EndFrame has
// replayed the call. Afterwards the list serves as the previous frame, of which only hashes and
// bounds are read.
void Renderer::DrawTriangles(const std::vector<DrawVertex>& vertices, Sprite* sprite) {
    if (vertices.empty()) return;
    DrawCommand command;
    command.kind = DrawCommand::Kind::Triangles;
    command.sprite = sprite;
    command.vertices = vertices;
    Record(std::move(command));
}

void Renderer::DrawTextureQuad(SDL_Texture* texture, const DrawVertex corners[4]) {
    DrawCommand command;
    command.kind = DrawCommand::Kind::TextureQuad;
    command.texture = texture;
    command.vertices.assign(corners, corners + 4);
    Record(std::move(command));
}

// Returns one rectangle around all redrawn areas, or an empty one when nothing changed.
// `damageAreas_` keeps the separate areas for Present, so it must survive until then.
Rect Renderer::EndFrame() {
    frameOpen_ = false;
    const bool whole = fullRedraw_ || invalidated_;
    damageAreas_.clear();
    if (whole) {
        damageAreas_.push_back({0, 0, W, H});
    } else {
        for (const Rect& part : frame_.DamageAreasSince(previousFrame_)) {
            const Rect pixels = WholePixels(part);
            if (!IsEmpty(pixels)) damageAreas_.push_back(pixels);
        }
    }
    Rect area;
    for (const Rect& part : damageAreas_) {
        DrawArea(part);
        area = IsEmpty(area) ? part : WholePixels(Union(area, part));
    }
    lastWasWhole_ = whole;
    invalidated_ = false;
    // This frame becomes the one the next is compared with; the older list is then emptied for
    // reuse.
    std::swap(previousFrame_, frame_);
    frame_.Clear();
    // Textures are released only after the areas are drawn, so none disappears between being
    // recorded and being replayed. `frameCount_` still has this frame's number here and moves on
    // in the next line.
    Sprite::ReleaseOldestTexturesOver(PictureTextureBudget, frameCount_);
    if (++frameCount_ % 120 == 0) ReleaseUnusedPictures();
    return area;
}

void Renderer::DrawArea(const Rect& area) {
    const SDL_Rect clip = ToSdlRect(area);
    SDL_RenderSetClipRect(renderer_, &clip);
    auto channel = [](float c) { return static_cast<Uint8>(std::clamp(c, 0.0f, 1.0f) * 255.0f); };
    // Without blending, the background replaces the old pixels outright, and alpha 255 keeps the
    // canvas opaque.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, channel(clear_.r), channel(clear_.g), channel(clear_.b), 255);
    SDL_RenderFillRect(renderer_, &clip);
    // Unchanged calls that reach into the area are replayed too, because the fill has just wiped
    // them. Recorded order is kept so that later calls still cover earlier ones.
    for (const auto& command : frame_.Commands()) {
        if (IsEmpty(Intersect(command.bounds, area))) continue;
        Replay(command, area);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void Renderer::Replay(const DrawCommand& command, const Rect& area) {
    // This cannot come out empty: DrawArea has checked that the bounds meet the area, and the
    // bounds lie inside the clip.
    const SDL_Rect clip = ToSdlRect(command.clipped ? Intersect(command.clip, area) : area);
    SDL_RenderSetClipRect(renderer_, &clip);
    if (command.kind == DrawCommand::Kind::Triangles) {
        ReplayTriangles(command);
        return;
    }
    const DrawVertex* corners = command.vertices.data();
    // Corners come as top-left, top-right, bottom-right, bottom-left.
    const DrawVertex asQuad[6] = {corners[3], corners[2], corners[1], corners[3], corners[1], corners[0]};
    if (IsAxisAlignedQuad(asQuad)) {
        DrawQuadFast(command.texture, nullptr, asQuad);
        return;
    }
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) v[i] = ToSdl(corners[i]);
    // Two triangles, 0-1-2 and 0-2-3, sharing the diagonal from the top-left to the bottom-right
    // corner.
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, command.texture, v, 4, indices, 6);
}

void Renderer::ReplayTriangles(const DrawCommand& command) {
    const auto& vertices = command.vertices;
    if (vertices.size() % 6 == 0) {
        bool allQuads = true;
        // The choice is made for the whole call: a single turned quad sends all its neighbours
        // through the triangle path as well. Quads without area are let through here and skipped
        // when drawing, so an empty middle slice does not rule out the fast path.
        for (size_t i = 0; i < vertices.size() && allQuads; i += 6)
            allQuads = IsAxisAlignedQuad(&vertices[i]) || HasNoArea(&vertices[i]);
        if (allQuads) {
            SDL_Texture* texture = TextureOf(command.sprite);
            for (size_t i = 0; i < vertices.size(); i += 6)
                if (!HasNoArea(&vertices[i])) DrawQuadFast(texture, command.sprite, &vertices[i]);
            return;
        }
    }
    std::vector<SDL_Vertex> out;
    out.reserve(vertices.size());
    for (const auto& v : vertices) out.push_back(ToSdl(v));
    // SDL uses this mode only for geometry without a texture. DrawArea has left it at no blending,
    // with which translucent shapes would overwrite what is below.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_, TextureOf(command.sprite), out.data(), static_cast<int>(out.size()), nullptr, 0);
}

// Fits the canvas into the window with its proportions kept and centres it. A window twice as wide
// as the canvas but equally high gives scale 1, left = (2W - W) / 2 = W/2 and top 0.
void Renderer::Letterbox(int windowWidth, int windowHeight, float& scale, float& left, float& top) const {
    scale = std::min(windowWidth / W, windowHeight / H);
    left = (windowWidth - W * scale) / 2;
    top = (windowHeight - H * scale) / 2;
}

void Renderer::Present(const Rect& area) {
    if (headless_ || !window_ || IsEmpty(area)) return;
    // Asked for anew on each call, because resizing the window makes the earlier surface invalid.
    SDL_Surface* shown = SDL_GetWindowSurface(window_);
    if (!shown) return;
    float scale = 1, left = 0, top = 0;
    Letterbox(shown->w, shown->h, scale, left, top);
    const bool whole = lastWasWhole_ || invalidated_ || (area.width >= W && area.height >= H);
    if (whole) {
        // Paints the bars beside the canvas black; partial updates stay inside the canvas picture
        // and never touch them.
        SDL_FillRect(shown, nullptr, SDL_MapRGB(shown->format, 0, 0, 0));
        SDL_Rect source{0, 0, CanvasWidth, CanvasHeight};
        SDL_Rect target{static_cast<int>(left), static_cast<int>(top), static_cast<int>(W * scale),
                        static_cast<int>(H * scale)};
        // The linear stretch accepts only surfaces of the same 32-bit layout; when it refuses,
        // SDL_BlitScaled does the copy and converts the pixels.
        if (SDL_SoftStretchLinear(canvas_, &source, shown, &target) != 0) SDL_BlitScaled(canvas_, &source, shown, &target);
        SDL_UpdateWindowSurface(window_);
        return;
    }
    // Each area redrawn this frame, or the given one when it was not drawn here.
    std::vector<SDL_Rect> targets;
    SDL_Rect target;
    for (const Rect& part : damageAreas_)
        if (ShowPart(shown, part, scale, left, top, target)) targets.push_back(target);
    if (damageAreas_.empty() && ShowPart(shown, area, scale, left, top, target)) targets.push_back(target);
    if (!targets.empty()) SDL_UpdateWindowSurfaceRects(window_, targets.data(), static_cast<int>(targets.size()));
}

bool Renderer::ShowPart(SDL_Surface* shown, const Rect& area, float scale, float left, float top, SDL_Rect& target) {
    // Whole window pixels around the changed area, one more on each side
    // for the smoothing, and the canvas part that lands on them.
    const int wx0 = std::max(static_cast<int>(std::floor(left + area.x * scale)) - 1, static_cast<int>(left));
    const int wy0 = std::max(static_cast<int>(std::floor(top + area.y * scale)) - 1, static_cast<int>(top));
    const int wx1 = std::min(static_cast<int>(std::ceil(left + (area.x + area.width) * scale)) + 1,
                             static_cast<int>(left + W * scale));
    const int wy1 = std::min(static_cast<int>(std::ceil(top + (area.y + area.height) * scale)) + 1,
                             static_cast<int>(top + H * scale));
    // Nothing of the area lies within the shown canvas. `target` is meaningful only when the
    // result is true.
    if (wx1 <= wx0 || wy1 <= wy0) return false;
    // Back from window pixels to the canvas pixels that feed them. With scale 0.5 and left 0, an
    // area from 101 to 111 covers window pixels 49 to 57 and so reads canvas pixels 98 to 114.
    const int sx0 = std::max(0, static_cast<int>(std::floor((wx0 - left) / scale)));
    const int sy0 = std::max(0, static_cast<int>(std::floor((wy0 - top) / scale)));
    const int sx1 = std::min(CanvasWidth, static_cast<int>(std::ceil((wx1 - left) / scale)));
    const int sy1 = std::min(CanvasHeight, static_cast<int>(std::ceil((wy1 - top) / scale)));
    SDL_Rect source{sx0, sy0, sx1 - sx0, sy1 - sy0};
    // Computed again from the rounded source, so that both rectangles keep the same scale. With
    // scale 1.5 and left 0, window pixel 10 gives source floor(6.67) = 6, and the target then
    // starts at 9 instead of 10.
    target = {static_cast<int>(std::lround(left + sx0 * scale)), static_cast<int>(std::lround(top + sy0 * scale)),
              static_cast<int>(std::lround((sx1 - sx0) * scale)), static_cast<int>(std::lround((sy1 - sy0) * scale))};
    if (source.w <= 0 || source.h <= 0 || target.w <= 0 || target.h <= 0) return false;
    if (SDL_SoftStretchLinear(canvas_, &source, shown, &target) != 0) SDL_BlitScaled(canvas_, &source, shown, &target);
    return true;
}

// Makes the sprite's texture on first use and leaves it with the sprite for later draws. No sprite
// gives nullptr, which the drawing code takes as a plain coloured shape.
SDL_Texture* Renderer::TextureOf(Sprite* sprite) {
    if (!sprite) return nullptr;
    if (sprite->Texture()) return sprite->Texture();
    // In the canvas's own layout (with alpha), so drawing it converts nothing.
    const Uint32 format = PreparedCopies::WithAlpha(canvas_->format->format);
    const bool fromFile = !sprite->PendingFile().empty();
    // FillFromFile writes through SDL_LockTexture, which works only on streaming textures; pixels
    // held in memory are uploaded once, so a static texture is enough.
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, format, fromFile ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC,
                          sprite->Width(), sprite->Height());
    if (!texture) return nullptr;
    bool opaque = false;
    if (fromFile) {
        opaque = FillFromFile(texture, *sprite, format);
    } else {
        const auto& rgba = sprite->Pixels();
        const int pitch = sprite->Width() * 4;
        if (format == SDL_PIXELFORMAT_RGBA32) {
            SDL_UpdateTexture(texture, nullptr, rgba.data(), pitch);
        } else {
            std::vector<uint8_t> converted(rgba.size());
            SDL_ConvertPixels(sprite->Width(), sprite->Height(), SDL_PIXELFORMAT_RGBA32, rgba.data(), pitch, format,
                              converted.data(), pitch);
            SDL_UpdateTexture(texture, nullptr, converted.data(), pitch);
        }
        // A sprite without pixels does not count as opaque. The loop reads each fourth byte, the
        // alpha, and stops at the first that is not 255.
        opaque = !rgba.empty();
        for (size_t i = 3; i < rgba.size() && opaque; i += 4) opaque = rgba[i] == 255;
    }
    sprite->SetOpaque(opaque);
    // DrawQuadFast relies on blending being the texture's resting state: it switches it off for
    // opaque copies and sets it back to this.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    sprite->SetTexture(texture);
    // A picture read from a file keeps only its texture; the file is read again if needed.
    sprite->DropDecodedPixels();
    return texture;
}

namespace {
// Copies a decoded picture into pixels of the given 32-bit layout. Plain
// layouts convert in one step and a palette picture goes through its
// palette, both straight into `pixels`; a picture with a key colour goes
// through SDL's surface conversion (which turns the key transparent) and so
// exists once more, briefly.
bool CopyPicture(SDL_Surface* loaded, Uint32 format, void* pixels, int pitch) {
    const bool indexed = SDL_ISPIXELFORMAT_INDEXED(loaded->format->format);
    if (!SDL_HasColorKey(loaded)) {
        if (!indexed) {
            SDL_LockSurface(loaded);
            const bool done = SDL_ConvertPixels(loaded->w, loaded->h, loaded->format->format, loaded->pixels,
                                                loaded->pitch, format, pixels, pitch) == 0;
            SDL_UnlockSurface(loaded);
            if (done) return true;
        } else if (SDL_Surface* target =
                       SDL_CreateRGBSurfaceWithFormatFrom(pixels, loaded->w, loaded->h, 32, pitch, format)) {
            // Makes the palette's colours replace what `pixels` holds, alpha included, instead of
            // mixing with it.
            SDL_SetSurfaceBlendMode(loaded, SDL_BLENDMODE_NONE);
            const bool done = SDL_BlitSurface(loaded, nullptr, target, nullptr) == 0;
            SDL_FreeSurface(target);
            if (done) return true;
        }
    }
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, format, 0);
    if (!converted) return false;
    SDL_LockSurface(converted);
    // Copied row by row because the two pitches may differ. `pixels` must have room for the whole
    // picture, which FillFromFile makes sure of by comparing sizes first.
    for (int y = 0; y < converted->h; ++y)
        std::memcpy(static_cast<uint8_t*>(pixels) + static_cast<size_t>(y) * pitch,
                    static_cast<const uint8_t*>(converted->pixels) + static_cast<size_t>(y) * converted->pitch,
                    static_cast<size_t>(converted->w) * 4);
    SDL_UnlockSurface(converted);
    SDL_FreeSurface(converted);
    return true;
}

// Whether every pixel of a 32-bit picture in `format` is fully opaque.
bool AllOpaque(const void* pixels, int pitch, int width, int height, Uint32 format) {
    int bits = 0;
    Uint32 red = 0, green = 0, blue = 0, alpha = 0;
    SDL_PixelFormatEnumToMasks(format, &bits, &red, &green, &blue, &alpha);
    // A layout without an alpha mask offers nothing to test; answering false means the picture is
    // blended.
    if (alpha == 0) return false;
    for (int y = 0; y < height; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const uint8_t*>(pixels) + static_cast<size_t>(y) * pitch);
        // A pixel is opaque when all alpha bits are set: with mask 0xFF000000, 0x80FFFFFF leaves
        // 0x80000000 and ends the search.
        for (int x = 0; x < width; ++x)
            if ((row[x] & alpha) != alpha) return false;
    }
    return true;
}
}  // namespace

bool Renderer::FillFromFile(SDL_Texture* texture, const Sprite& sprite, Uint32 format) {
    // Decoded straight into the texture's own pixels: while a picture is read
    // its pixels exist twice (the decoded file and the texture), not more.
    SDL_Surface* loaded = IMG_Load(sprite.PendingFile().c_str());
    void* pixels = nullptr;
    int pitch = 0;
    // The texture was created at the sprite's recorded size, so a file that has since grown would
    // be written past the end of the locked pixels.
    const bool fits = loaded && loaded->w == sprite.Width() && loaded->h == sprite.Height();
    if (!fits || SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) {
        Log::Error("cannot decode the picture " + sprite.PendingFile() + ": " +
                   (loaded && !fits ? std::string("its size changed") : std::string(SDL_GetError())));
        if (loaded) SDL_FreeSurface(loaded);
        // The picture becomes fully transparent. TextureOf still stores the texture, so a broken
        // file is not read and logged again on every draw.
        std::vector<uint8_t> clear(static_cast<size_t>(sprite.Width()) * sprite.Height() * 4, 0);
        SDL_UpdateTexture(texture, nullptr, clear.data(), sprite.Width() * 4);
        return false;
    }
    const bool copied = CopyPicture(loaded, format, pixels, pitch);
    SDL_FreeSurface(loaded);
    if (!copied) {
        Log::Error("cannot convert the picture " + sprite.PendingFile() + ": " + SDL_GetError());
        // Locked pixels start with undefined contents, so after a failed conversion they are
        // cleared rather than shown.
        for (int y = 0; y < sprite.Height(); ++y)
            std::memset(static_cast<uint8_t*>(pixels) + static_cast<size_t>(y) * pitch, 0,
                        static_cast<size_t>(sprite.Width()) * 4);
    }
    // Tested before unlocking, as `pixels` may not be used after that.
    const bool opaque = copied && AllOpaque(pixels, pitch, sprite.Width(), sprite.Height(), format);
    SDL_UnlockTexture(texture);
    return opaque;
}

void Renderer::ReleaseUnusedPictures() {
    // Text pictures unused for a while, picture textures not drawn for about
    // five seconds of frames and prepared copies not used for two, so none
    // grows without end and a screen left behind soon gives its memory back.
    for (auto it = textCache_.begin(); it != textCache_.end();) {
        // This runs every 120 frames, so a text last used in frame 100 survives the check at 240
        // (140 frames) and goes at 360 (260 frames).
        if (frameCount_ - it->second.lastUse > 240) {
            // The id goes along with the texture, or a new texture at the same address would
            // inherit it. Prepared copies made under the id simply age out.
            textIds_.erase(it->second.texture);
            SDL_DestroyTexture(it->second.texture);
            it = textCache_.erase(it);
        } else {
            ++it;
        }
    }
    // The comparison keeps the subtraction from wrapping below zero during the first frames; a
    // limit of 0 then releases nothing by age.
    Sprite::ReleaseTexturesDrawnBefore(frameCount_ > 300 ? frameCount_ - 300 : 0);
    // A copy counts as used only when its area is redrawn, so a still screen loses its copies as
    // well. They are made again at the next redraw, as drawings not seen before.
    preparedCopies_.ReleaseUsedBefore(frameCount_ > 120 ? frameCount_ - 120 : 0);
}

void Renderer::DrawQuadFast(SDL_Texture* texture, Sprite* sprite, const DrawVertex* quad) {
    const DrawVertex &bl = quad[0], &tr = quad[2];
    // Edges on whole pixels, each rounded on its own: quads that share an
    // edge (the nine parts of a sliced picture, two scenes side by side) meet
    // exactly, with no gap and no overlap, at every scale.
    const int x0 = static_cast<int>(std::lround(bl.position.x + W * 0.5f));
    const int x1 = static_cast<int>(std::lround(tr.position.x + W * 0.5f));
    const int y0 = static_cast<int>(std::lround(H * 0.5f - tr.position.y));
    const int y1 = static_cast<int>(std::lround(H * 0.5f - bl.position.y));
    // An edge pair such as 10.1 and 10.4 rounds to the same pixel, and the quad draws nothing.
    if (x1 <= x0 || y1 <= y0) return;
    const SDL_Rect dest{x0, y0, x1 - x0, y1 - y0};
    auto channel = [](float c) { return static_cast<Uint8>(std::clamp(c, 0.0f, 1.0f) * 255.0f + 0.5f); };
    const Color& c = bl.color;
    if (!texture) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, channel(c.r), channel(c.g), channel(c.b), channel(c.a));
        SDL_RenderFillRect(renderer_, &dest);
        return;
    }
    int w = 0, h = 0;
    if (sprite) {
        w = sprite->Width();
        h = sprite->Height();
    } else {
        SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    }
    // The picture's top-left uv is at the quad's top-left corner (tl = quad[5]).
    const DrawVertex& tl = quad[5];
    // For a picture 64 pixels wide, uv from 0.25 to 0.75 gives x = 16 and width 32. The minimum of
    // 1 lets a very narrow uv range still take a whole pixel to stretch.
    const SDL_Rect source{static_cast<int>(tl.uv.x * w + 0.5f), static_cast<int>(tl.uv.y * h + 0.5f),
                          std::max(1, static_cast<int>((tr.uv.x - tl.uv.x) * w + 0.5f)),
                          std::max(1, static_cast<int>((bl.uv.y - tl.uv.y) * h + 0.5f))};
    const Uint8 r = channel(c.r), g = channel(c.g), b = channel(c.b), a = channel(c.a);
    if (a == 0) return;  // fully transparent: nothing to blend
    // The combined value is 255 only when all four channels are, so any tint or translucency rules
    // out the plain copy.
    const bool plainCopy = source.w == dest.w && source.h == dest.h && (r & g & b & a) == 255;
    if (!plainDrawing_ && !plainCopy) {
        uint64_t picture = 0;
        if (sprite) {
            picture = sprite->Id();
        } else if (const auto id = textIds_.find(texture); id != textIds_.end()) {
            // The top bit keeps text ids apart from sprite ids, which are counted separately and
            // could otherwise share a key.
            picture = id->second | (1ull << 63);
        }
        // A texture with neither a sprite nor a text id stays at 0 and is drawn the plain way,
        // since nothing lasting identifies it.
        if (picture) {
            // Red goes into the top byte and alpha into the lowest, as PreparedCopies::Make
            // unpacks them: 255, 128, 0, 255 becomes 0xFF8000FF.
            const PreparedCopies::Key key{picture, source.x, source.y, source.w, source.h, dest.w, dest.h,
                                          (uint32_t(r) << 24) | (uint32_t(g) << 16) | (uint32_t(b) << 8) | a};
            bool opaque = sprite && sprite->Opaque();
            if (SDL_Texture* copy =
                    preparedCopies_.Find(renderer_, canvas_->format->format, key, texture, frameCount_, opaque)) {
                SDL_RenderCopy(renderer_, copy, nullptr, &dest);
                return;
            }
        }
    }
    // Set on every draw, because one texture serves calls of different colours and keeps the tint
    // of the last one.
    SDL_SetTextureColorMod(texture, r, g, b);
    SDL_SetTextureAlphaMod(texture, a);
    if (plainCopy && !plainDrawing_ && sprite && sprite->Opaque()) {
        // An opaque picture at its own size and colour covers what is below: a plain copy.
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(renderer_, texture, &source, &dest);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        return;
    }
    SDL_RenderCopy(renderer_, texture, &source, &dest);
}

// Dropping the copies gives back their memory at once; when plain drawing ends they are built
// again as needed.
void Renderer::SetPlainDrawing(bool plain) {
    plainDrawing_ = plain;
    if (plain) preparedCopies_.Clear();
}

// Returns a texture owned by the cache, found by font address and text. Callers should ask again
// each frame instead of keeping it, since asking is what marks it as used and an idle one is
// destroyed.
SDL_Texture* Renderer::TextTexture(TTF_Font* font, const std::string& text, int& width, int& height) {
    if (!font || text.empty()) return nullptr;
    std::string key = std::to_string(reinterpret_cast<uintptr_t>(font)) + "|" + text;
    if (auto it = textCache_.find(key); it != textCache_.end()) {
        it->second.lastUse = frameCount_;
        width = it->second.width;
        height = it->second.height;
        return it->second.texture;
    }
    // Rendered in white so that the tint set when drawing gives the final colour, and one texture
    // serves the text in every colour.
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surface) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    width = surface->w;
    height = surface->h;
    SDL_FreeSurface(surface);
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    const uint64_t id = nextTextId_++;
    textCache_[key] = {texture, width, height, frameCount_, id};
    textIds_[texture] = id;
    return texture;
}

void Renderer::PushClip(const Rect& canvasRect) {
    Rect clip = canvasRect;
    if (!clips_.empty()) clip = Intersect(clip, clips_.back());
    // An empty intersection is pushed too, so that each PopClip removes its own level; Record then
    // drops whatever is drawn under it.
    clips_.push_back(clip);
}

void Renderer::PopClip() {
    if (!clips_.empty()) clips_.pop_back();
}

bool Renderer::SavePng(const std::string& path, std::string& error) {
    if (frameOpen_) {
        // A screenshot shows the whole frame just recorded.
        invalidated_ = true;
        EndFrame();
    }
    const bool ok = IMG_SavePNG(canvas_, path.c_str()) == 0;
    if (!ok) error = "cannot write the screenshot " + path + ": " + SDL_GetError();
    return ok;
}

// Undoes the letterbox and then moves the origin to the centre with y up. It uses the window size
// in the units of SDL's mouse events, which on high-density displays differ from the pixels
// Present works in. Points on the bars give positions beyond the canvas edges.
Vec2 Renderer::WindowToCanvas(int x, int y) const {
    int outW = CanvasWidth, outH = CanvasHeight;
    if (window_) SDL_GetWindowSize(window_, &outW, &outH);
    float scale = 1, left = 0, top = 0;
    Letterbox(outW, outH, scale, left, top);
    const float cx = (x - left) / scale, cy = (y - top) / scale;
    return {cx - W * 0.5f, H * 0.5f - cy};
}

// Rows are packed without the surface's padding. The bytes keep the canvas's own layout, which
// follows the window's and need not be RGBA. Without an open canvas the result is empty.
std::vector<uint8_t> Renderer::CanvasPixels() const {
    std::vector<uint8_t> pixels;
    if (!canvas_) return pixels;
    pixels.resize(static_cast<size_t>(canvas_->w) * canvas_->h * 4);
    for (int y = 0; y < canvas_->h; ++y)
        std::memcpy(pixels.data() + static_cast<size_t>(y) * canvas_->w * 4,
                    static_cast<const uint8_t*>(canvas_->pixels) + static_cast<size_t>(y) * canvas_->pitch, canvas_->w * 4);
    return pixels;
}

// Counts four bytes for each pixel of a cached text.
size_t Renderer::TextureBytes() const {
    size_t bytes = Sprite::TextureBytes() + preparedCopies_.Bytes();
    for (const auto& [key, cached] : textCache_) bytes += static_cast<size_t>(cached.width) * cached.height * 4;
    return bytes;
}

}  // namespace Engine
