#pragma once
#include <memory>
#include <string>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/Vec2.h"
#include "engine/render/DrawList.h"
#include "engine/render/DrawVertex.h"
#include "engine/render/PreparedCopies.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
struct SDL_Rect;
typedef struct _TTF_Font TTF_Font;

namespace Engine {

class Sprite;

// Draws the canvas: one 1080 × 1920 picture (canvas units are its pixels),
// drawn by SDL's software renderer into memory, which a window shows
// letterboxed and screenshots read, so both give the same picture.
//
// A frame's draw calls are recorded first. Ending the frame compares them
// with the previous frame's: when nothing changed nothing is drawn and
// nothing is shown; otherwise only the changed area is cleared and drawn
// again (every call that touches it, in order) and only that area is copied
// into the window. Headless runs, screenshots and full-redraw mode draw the
// whole canvas every time.
class Renderer {
public:
    // Picture textures kept at most, beyond those the current frame draws: the
    // screen's background and pictures with room for a chest's frames; the
    // pictures of screens left behind are decoded again when next drawn.
    static constexpr size_t PictureTextureBudget = 16u << 20;
    static constexpr int CanvasWidth = 1080;
    static constexpr int CanvasHeight = 1920;

    ~Renderer();
    // Opens a resizable window of the given size, or an off-screen canvas.
    bool Open(bool headless, int windowWidth, int windowHeight, const std::string& title, std::string& error);
    void Close();
    bool Headless() const { return headless_; }
    SDL_Window* Window() const { return window_; }

    // Starts recording a frame.
    void BeginFrame(Color clear);
    // Draws what the recorded frame changed into the canvas, as a few
    // separate areas, and returns the rectangle around them (canvas pixels,
    // top-left origin; empty when nothing changed).
    Rect EndFrame();
    // Copies what EndFrame drew (its returned `area`) into the window: each
    // redrawn area on its own.
    void Present(const Rect& area);
    // The separate areas the last EndFrame redrew.
    const std::vector<Rect>& LastDrawnAreas() const { return damageAreas_; }

    // The next frame is drawn and shown whole (window shown, exposed or resized).
    void Invalidate() { invalidated_ = true; }
    // Draws every frame whole, without comparing (for comparison and debugging).
    void SetFullRedraw(bool full) { fullRedraw_ = full; }
    // Draws every picture the plain way, stretched, tinted and blended each
    // time, without prepared copies or plain copies of opaque pictures (for
    // comparing pictures; off by default).
    void SetPlainDrawing(bool plain);

    // Triangles in canvas coordinates (centre origin, y up), textured by `sprite` or plain.
    void DrawTriangles(const std::vector<DrawVertex>& vertices, Sprite* sprite);
    // A white text picture (drawn tinted by vertex colours), cached by font and text.
    SDL_Texture* TextTexture(TTF_Font* font, const std::string& text, int& width, int& height);
    void DrawTextureQuad(SDL_Texture* texture, const DrawVertex corners[4]);

    // Clipping to an axis-aligned canvas rectangle, nested.
    void PushClip(const Rect& canvasRect);
    void PopClip();

    // Writes the canvas as a PNG file (after drawing the recorded frame whole).
    bool SavePng(const std::string& path, std::string& error);
    // From window pixels to canvas coordinates.
    Vec2 WindowToCanvas(int x, int y) const;

    // The canvas pixels, row by row (tests compare pictures with them).
    std::vector<uint8_t> CanvasPixels() const;
    // Bytes held by picture textures, text pictures and prepared copies now.
    size_t TextureBytes() const;

private:
    SDL_Texture* TextureOf(Sprite* sprite);
    // Fills a new texture from a picture's file; whether the picture is fully opaque.
    bool FillFromFile(SDL_Texture* texture, const Sprite& sprite, uint32_t format);
    // Stretches one canvas area into the window surface; false when none of it shows.
    bool ShowPart(SDL_Surface* shown, const Rect& area, float scale, float left, float top, SDL_Rect& target);
    void Record(DrawCommand command);
    void Replay(const DrawCommand& command, const Rect& area);
    void ReplayTriangles(const DrawCommand& command);
    void DrawQuadFast(SDL_Texture* texture, Sprite* sprite, const DrawVertex* quad);
    void DrawArea(const Rect& area);
    void ReleaseUnusedPictures();
    // Where the canvas lands in a window of the given size.
    void Letterbox(int windowWidth, int windowHeight, float& scale, float& left, float& top) const;

    bool headless_ = false;
    bool fullRedraw_ = false;
    bool invalidated_ = true;
    bool lastWasWhole_ = true;
    // The separate canvas areas the last EndFrame redrew.
    std::vector<Rect> damageAreas_;
    bool frameOpen_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* canvas_ = nullptr;
    Color clear_;
    std::vector<Rect> clips_;
    DrawList frame_;
    DrawList previousFrame_;
    struct CachedText {
        SDL_Texture* texture;
        int width;
        int height;
        unsigned long long lastUse;
        uint64_t id;
    };
    std::unordered_map<std::string, CachedText> textCache_;
    std::unordered_map<SDL_Texture*, uint64_t> textIds_;
    uint64_t nextTextId_ = 1;
    // Prepared copies within this many bytes (a whole-canvas picture is 8 MB).
    static constexpr size_t PreparedCopyBudget = 8u << 20;
    PreparedCopies preparedCopies_{PreparedCopyBudget};
    bool plainDrawing_ = false;
    unsigned long long frameCount_ = 0;
};

}  // namespace Engine
