#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/Vec2.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace Engine {

class Sprite;

// One corner of a drawn triangle: canvas position, texture coordinate, colour.
struct DrawVertex {
    Vec2 position;
    Vec2 uv;
    Color color;
};

// Draws the canvas. Everything is drawn into one 1080 × 1920 canvas texture
// (canvas units are pixels there), which a window shows letterboxed and a
// headless run keeps off-screen; screenshots read the canvas, so both give the
// same picture.
class Renderer {
public:
    static constexpr int CanvasWidth = 1080;
    static constexpr int CanvasHeight = 1920;

    ~Renderer();
    // Opens a resizable window of the given size, or an off-screen canvas.
    bool Open(bool headless, int windowWidth, int windowHeight, const std::string& title, std::string& error);
    void Close();
    bool Headless() const { return headless_; }
    SDL_Window* Window() const { return window_; }

    void BeginFrame(Color clear);
    void Present();

    // Triangles in canvas coordinates (centre origin, y up), textured by `sprite` or plain.
    void DrawTriangles(const std::vector<DrawVertex>& vertices, Sprite* sprite);
    // A white text picture (drawn tinted by vertex colours), cached by font and text.
    SDL_Texture* TextTexture(TTF_Font* font, const std::string& text, int& width, int& height);
    void DrawTextureQuad(SDL_Texture* texture, const DrawVertex corners[4]);

    // Clipping to an axis-aligned canvas rectangle, nested.
    void PushClip(const Rect& canvasRect);
    void PopClip();

    // Writes the canvas as a PNG file.
    bool SavePng(const std::string& path, std::string& error);
    // From window pixels to canvas coordinates.
    Vec2 WindowToCanvas(int x, int y) const;

private:
    SDL_Texture* TextureOf(Sprite* sprite);
    void DrawQuadFast(SDL_Texture* texture, Sprite* sprite, const DrawVertex* quad);
    void ApplyClip();

    bool headless_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* canvas_ = nullptr;
    SDL_Surface* headlessSurface_ = nullptr;
    std::vector<Rect> clips_;
    struct CachedText {
        SDL_Texture* texture;
        int width;
        int height;
        unsigned long long lastUse;
    };
    std::unordered_map<std::string, CachedText> textCache_;
    unsigned long long frame_ = 0;
};

}  // namespace Engine
