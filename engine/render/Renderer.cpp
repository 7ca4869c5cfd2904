/*
 * Draws the scene onto a canvas texture of fixed size and then shows it scaled in a window, or
 * keeps it off screen in headless mode. Callers use coordinates with the origin in the canvas
 * centre and y pointing up, which are converted here to SDL's top-left origin with y down. After
 * Open, a frame runs from BeginFrame through the draw and clip calls to Present. Sprite and text
 * textures are made on first use and belong to this renderer, so Close releases them before it.
 */
#include "engine/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "engine/render/Sprite.h"

namespace Engine {

namespace {
// Moves the origin and flips y: (0, 0) lands in the middle of the canvas, and the top-left corner
// (-CanvasWidth / 2, CanvasHeight / 2) lands on (0, 0). Colour channels are clamped and rounded,
// so 0.5 becomes 128.
SDL_Vertex ToSdl(const DrawVertex& v) {
    SDL_Vertex out;
    out.position.x = v.position.x + Renderer::CanvasWidth * 0.5f;
    out.position.y = Renderer::CanvasHeight * 0.5f - v.position.y;
    out.tex_coord.x = v.uv.x;
    out.tex_coord.y = v.uv.y;
    auto channel = [](float c) { return static_cast<Uint8>(std::clamp(c, 0.0f, 1.0f) * 255.0f + 0.5f); };
    out.color = {channel(v.color.r), channel(v.color.g), channel(v.color.b), channel(v.color.a)};
    return out;
}
}  // namespace

Renderer::~Renderer() { Close(); }

// A failure may leave some of the objects created; Close, which the destructor also calls, frees
// whatever exists.
bool Renderer::Open(bool headless, int windowWidth, int windowHeight, const std::string& title, std::string& error) {
    headless_ = headless;
    if (headless) {
        headlessSurface_ = SDL_CreateRGBSurfaceWithFormat(0, CanvasWidth, CanvasHeight, 32, SDL_PIXELFORMAT_RGBA32);
        if (!headlessSurface_) {
            error = std::string("cannot make the off-screen canvas: ") + SDL_GetError();
            return false;
        }
        renderer_ = SDL_CreateSoftwareRenderer(headlessSurface_);
    } else {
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
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC |
                                                        SDL_RENDERER_TARGETTEXTURE);
        // Falls back to software drawing when no accelerated renderer is available.
        if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    }
    if (!renderer_) {
        error = std::string("cannot make a renderer: ") + SDL_GetError();
        return false;
    }
    // SDL reads this hint when a texture is created, so it has to precede the canvas and the later
    // sprite and text textures.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    canvas_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, CanvasWidth, CanvasHeight);
    if (!canvas_) {
        error = std::string("cannot make the canvas texture: ") + SDL_GetError();
        return false;
    }
    return true;
}

// The order follows ownership: textures before their renderer, the renderer before the window or
// surface it draws to. Pointers are reset so that the destructor can run this again after an
// explicit Close.
void Renderer::Close() {
    for (auto& [key, cached] : textCache_) SDL_DestroyTexture(cached.texture);
    textCache_.clear();
    Sprite::ReleaseAllTextures();
    if (canvas_) SDL_DestroyTexture(canvas_);
    canvas_ = nullptr;
    if (renderer_) SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
    if (headlessSurface_) SDL_FreeSurface(headlessSurface_);
    headlessSurface_ = nullptr;
}

void Renderer::BeginFrame(Color clear) {
    ++frame_;
    SDL_SetRenderTarget(renderer_, canvas_);
    // Clips left over from the last frame are dropped, so a missing PopClip cannot cut off the
    // next one.
    clips_.clear();
    SDL_RenderSetClipRect(renderer_, nullptr);
    auto channel = [](float c) { return static_cast<Uint8>(std::clamp(c, 0.0f, 1.0f) * 255.0f); };
    SDL_SetRenderDrawColor(renderer_, channel(clear.r), channel(clear.g), channel(clear.b), 255);
    SDL_RenderClear(renderer_);
    // Drop text pictures unused for a while so the cache does not grow without end.
    if (frame_ % 120 == 0) {
        // An entry last used in frame 100 survives the pass at 240, being 140 frames old, and goes
        // at 360. Text drawn regularly stays, since TextTexture renews lastUse.
        for (auto it = textCache_.begin(); it != textCache_.end();) {
            if (frame_ - it->second.lastUse > 240) {
                SDL_DestroyTexture(it->second.texture);
                it = textCache_.erase(it);
            } else {
                ++it;
            }
        }
    }
}

void Renderer::Present() {
    // There is no window to scale into; the picture stays in the canvas, where SavePng reads it.
    if (headless_) {
        SDL_RenderPresent(renderer_);
        return;
    }
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(renderer_, &outW, &outH);
    // The smaller ratio makes the whole canvas fit, and the rest stays black. An output twice as
    // wide as the canvas but equally high gives scale 1 and a bar of half a canvas width on each
    // side. WindowToCanvas repeats this calculation and must change with it.
    const float scale = std::min(outW / static_cast<float>(CanvasWidth), outH / static_cast<float>(CanvasHeight));
    SDL_Rect dest{static_cast<int>((outW - CanvasWidth * scale) / 2), static_cast<int>((outH - CanvasHeight * scale) / 2),
                  static_cast<int>(CanvasWidth * scale), static_cast<int>(CanvasHeight * scale)};
    SDL_RenderCopy(renderer_, canvas_, nullptr, &dest);
    SDL_RenderPresent(renderer_);
}

// Uploads the pixels on first use and stores the texture in the sprite, so later draws reuse it.
// Null means drawing in plain colour. A failed creation is not remembered and is tried again at
// the next draw.
SDL_Texture* Renderer::TextureOf(Sprite* sprite) {
    if (!sprite) return nullptr;
    if (sprite->Texture()) return sprite->Texture();
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, sprite->Width(), sprite->Height());
    if (!texture) return nullptr;
    SDL_UpdateTexture(texture, nullptr, sprite->Pixels().data(), sprite->Width() * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    sprite->SetTexture(texture);
    return texture;
}

// Whether six vertices are one axis-aligned quad in the order pictures use
// (bottom-left, bottom-right, top-right, bottom-left, top-right, top-left),
// all of one colour; such quads are drawn with the renderer's fast copy.
static bool IsAxisAlignedQuad(const DrawVertex* v) {
    const DrawVertex &bl = v[0], &br = v[1], &tr = v[2], &tl = v[5];
    if (!(v[3].position == bl.position && v[4].position == tr.position)) return false;
    if (bl.position.y != br.position.y || tl.position.y != tr.position.y) return false;
    if (bl.position.x != tl.position.x || br.position.x != tr.position.x) return false;
    // Quads without area, or with their corners swapped, are left to the triangle path.
    if (br.position.x <= bl.position.x || tl.position.y <= bl.position.y) return false;
    for (int i = 1; i < 6; ++i)
        if (!(v[i].color == bl.color)) return false;
    // The texture coordinates must run along the edges as well, because a rectangle copy cannot
    // show a turned or skewed picture.
    return bl.uv.x == tl.uv.x && br.uv.x == tr.uv.x && bl.uv.y == br.uv.y && tl.uv.y == tr.uv.y;
}

void Renderer::DrawTriangles(const std::vector<DrawVertex>& vertices, Sprite* sprite) {
    if (vertices.empty()) return;
    if (vertices.size() % 6 == 0) {
        bool allQuads = true;
        // All or nothing: one quad that does not qualify sends the whole batch through the
        // triangle path, still in its original order.
        for (size_t i = 0; i < vertices.size() && allQuads; i += 6) allQuads = IsAxisAlignedQuad(&vertices[i]);
        if (allQuads) {
            SDL_Texture* texture = TextureOf(sprite);
            for (size_t i = 0; i < vertices.size(); i += 6) DrawQuadFast(texture, sprite, &vertices[i]);
            return;
        }
    }
    std::vector<SDL_Vertex> out;
    out.reserve(vertices.size());
    for (const auto& v : vertices) out.push_back(ToSdl(v));
    // Applies to untextured triangles; with a texture, SDL uses the blend mode set on the texture.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_, TextureOf(sprite), out.data(), static_cast<int>(out.size()), nullptr, 0);
}

void Renderer::DrawQuadFast(SDL_Texture* texture, Sprite* sprite, const DrawVertex* quad) {
    const DrawVertex &bl = quad[0], &tr = quad[2];
    // SDL wants the top-left corner, so y comes from the quad's top edge. A quad from (0, 0) to
    // (10, 20) starts at y = CanvasHeight / 2 - 20 and is 10 wide and 20 high.
    const SDL_FRect dest{bl.position.x + CanvasWidth * 0.5f, CanvasHeight * 0.5f - tr.position.y,
                         tr.position.x - bl.position.x, tr.position.y - bl.position.y};
    auto channel = [](float c) { return static_cast<Uint8>(std::clamp(c, 0.0f, 1.0f) * 255.0f + 0.5f); };
    const Color& c = bl.color;
    if (!texture) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, channel(c.r), channel(c.g), channel(c.b), channel(c.a));
        SDL_RenderFillRectF(renderer_, &dest);
        return;
    }
    int w = 0, h = 0;
    if (sprite) {
        w = sprite->Width();
        h = sprite->Height();
    } else {
        // Textures drawn through DrawTextureQuad come without a sprite, so their size is asked
        // from SDL.
        SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    }
    // The picture's top-left uv is at the quad's top-left corner (tl = quad[5]).
    const DrawVertex& tl = quad[5];
    // Turns texture coordinates into pixels: with a width of 64, u from 0.25 to 0.75 gives x 16
    // and width 32. The minimum of 1 lets a strip whose coordinates coincide still sample one
    // column or row.
    const SDL_Rect source{static_cast<int>(tl.uv.x * w + 0.5f), static_cast<int>(tl.uv.y * h + 0.5f),
                          std::max(1, static_cast<int>((tr.uv.x - tl.uv.x) * w + 0.5f)),
                          std::max(1, static_cast<int>((bl.uv.y - tl.uv.y) * h + 0.5f))};
    // SDL keeps these on the texture, so they are set for each copy; otherwise the tint of an
    // earlier draw would carry over.
    SDL_SetTextureColorMod(texture, channel(c.r), channel(c.g), channel(c.b));
    SDL_SetTextureAlphaMod(texture, channel(c.a));
    SDL_RenderCopyF(renderer_, texture, &source, &dest);
}

// Returns the cached picture of a text or renders it once. The cache owns the texture and may
// destroy it in a later BeginFrame, so callers should ask again each frame instead of keeping it.
// A null font or empty text gives null and leaves the sizes alone.
SDL_Texture* Renderer::TextTexture(TTF_Font* font, const std::string& text, int& width, int& height) {
    if (!font || text.empty()) return nullptr;
    // A TTF_Font stands for one face at one size, so its address together with the text identifies
    // the picture.
    std::string key = std::to_string(reinterpret_cast<uintptr_t>(font)) + "|" + text;
    if (auto it = textCache_.find(key); it != textCache_.end()) {
        it->second.lastUse = frame_;
        width = it->second.width;
        height = it->second.height;
        return it->second.texture;
    }
    // Rendered in white so that the vertex colour can tint it; one cached picture serves every
    // colour.
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surface) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    width = surface->w;
    height = surface->h;
    SDL_FreeSurface(surface);
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    textCache_[key] = {texture, width, height, frame_};
    return texture;
}

void Renderer::DrawTextureQuad(SDL_Texture* texture, const DrawVertex corners[4]) {
    // Corners come as top-left, top-right, bottom-right, bottom-left.
    const DrawVertex asQuad[6] = {corners[3], corners[2], corners[1], corners[3], corners[1], corners[0]};
    // The corners were reordered to bottom-left, bottom-right, top-right, bottom-left, top-right,
    // top-left, as the quad test expects. Unrotated text and pictures thus take the fast copy.
    if (IsAxisAlignedQuad(asQuad)) {
        DrawQuadFast(texture, nullptr, asQuad);
        return;
    }
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) v[i] = ToSdl(corners[i]);
    // Two triangles that share the diagonal from top-left to bottom-right.
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, texture, v, 4, indices, 6);
}

// Stores the overlap with the enclosing clip, so the top entry alone is the effective area and
// popping it restores the outer one. An outer range of 0 to 100 and a new one of 80 to 140 leave
// 80 to 100. Areas that do not meet get size 0 instead of a negative one.
void Renderer::PushClip(const Rect& canvasRect) {
    Rect clip = canvasRect;
    if (!clips_.empty()) {
        const Rect& outer = clips_.back();
        const float x0 = std::max(clip.x, outer.x), y0 = std::max(clip.y, outer.y);
        const float x1 = std::min(clip.x + clip.width, outer.x + outer.width);
        const float y1 = std::min(clip.y + clip.height, outer.y + outer.height);
        clip = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    clips_.push_back(clip);
    ApplyClip();
}

void Renderer::PopClip() {
    if (!clips_.empty()) clips_.pop_back();
    ApplyClip();
}

void Renderer::ApplyClip() {
    if (clips_.empty()) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const Rect& c = clips_.back();
    // A Rect starts at its bottom edge, so y plus height is the top edge that SDL needs after the
    // flip.
    SDL_Rect r{static_cast<int>(c.x + CanvasWidth * 0.5f), static_cast<int>(CanvasHeight * 0.5f - (c.y + c.height)),
               static_cast<int>(c.width), static_cast<int>(c.height)};
    SDL_RenderSetClipRect(renderer_, &r);
}

bool Renderer::SavePng(const std::string& path, std::string& error) {
    // Present leaves the window as the target, so the canvas is selected again before reading. The
    // picture therefore has the canvas size, whatever the window's size.
    SDL_SetRenderTarget(renderer_, canvas_);
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, CanvasWidth, CanvasHeight, 32, SDL_PIXELFORMAT_RGBA32);
    if (!shot) {
        error = SDL_GetError();
        return false;
    }
    bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) == 0;
    if (ok) ok = IMG_SavePNG(shot, path.c_str()) == 0;
    // The error text is taken before the surface is freed, while it still describes the failed
    // step.
    if (!ok) error = "cannot write the screenshot " + path + ": " + SDL_GetError();
    SDL_FreeSurface(shot);
    return ok;
}

// Undoes the placement done by Present and then the flip in ToSdl, so the window's centre gives
// (0, 0). It uses the window size rather than the output size in pixels, because x and y are in
// window units, which differ on high-density displays. Points on the black bars are not clamped
// and fall outside the canvas range.
Vec2 Renderer::WindowToCanvas(int x, int y) const {
    int outW = CanvasWidth, outH = CanvasHeight;
    if (window_) SDL_GetWindowSize(window_, &outW, &outH);
    const float scale = std::min(outW / static_cast<float>(CanvasWidth), outH / static_cast<float>(CanvasHeight));
    const float left = (outW - CanvasWidth * scale) / 2, top = (outH - CanvasHeight * scale) / 2;
    const float cx = (x - left) / scale, cy = (y - top) / scale;
    return {cx - CanvasWidth * 0.5f, CanvasHeight * 0.5f - cy};
}

}  // namespace Engine
