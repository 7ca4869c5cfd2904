#pragma once
#include <cstddef>
#include <cstdint>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Rect;

namespace Engine {

// Prepared copies of pictures that are drawn again and again at one other
// size, tint or opacity (a full-screen background, a tinted text): the part
// of the picture drawn, already stretched to its size on the canvas and
// multiplied by its colour, in the canvas's own pixel layout. Drawing one is
// a plain copy of pixels of the same size (opaque ones without blending),
// which costs far less than stretching, tinting and blending every frame.
// The result is what the plain stretch, tint and blend give (SDL rounds the
// two ways' blends apart by at most two steps of 255). A copy is made the
// first time a drawing is asked for, except while the picture changes size
// or colour every frame (a growing button), which is drawn the plain way
// until it rests; copies not used for a while are freed, and all of them
// together stay within a byte budget.
class PreparedCopies {
public:
    // What is drawn: the picture (a number only it has), its part, the size
    // it lands at and its colour (red, green, blue, alpha packed).
    struct Key {
        uint64_t picture;
        int sx, sy, sw, sh;
        int width, height;
        uint32_t color;
        bool operator==(const Key&) const = default;
    };

    explicit PreparedCopies(size_t budgetBytes) : budget_(budgetBytes) {}
    ~PreparedCopies() { Clear(); }

    // The prepared copy for `key` drawn from `source`, made now when the
    // picture is not moving and it fits the budget; nullptr while there is none
    // (then the caller draws the plain way). `opaque` says on the way in
    // whether every pixel of the source is fully opaque, and on the way out
    // whether every pixel of the copy is (then it needs no blending).
    SDL_Texture* Find(SDL_Renderer* renderer, uint32_t canvasFormat, const Key& key, SDL_Texture* source,
                      unsigned long long frame, bool& opaque);
    // Frees the copies (and forgets the drawings) not used since `frame`.
    void ReleaseUsedBefore(unsigned long long frame);
    void Clear();
    size_t Bytes() const { return bytes_; }
    void SetBudget(size_t bytes) { budget_ = bytes; }
    // The layout `format` with an alpha channel (a window canvas may have none).
    static uint32_t WithAlpha(uint32_t format);

private:
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };
    struct Entry {
        SDL_Texture* texture = nullptr;
        bool opaque = false;
        unsigned long long lastUse = 0;
    };
    SDL_Texture* Make(SDL_Renderer* renderer, uint32_t canvasFormat, const Key& key, SDL_Texture* source, bool opaque);
    // Frees least recently used copies, not used in `frame`, until `needed` more bytes fit.
    bool MakeRoom(size_t needed, unsigned long long frame);

    std::unordered_map<Key, Entry, KeyHash> entries_;
    // The last frame each picture was asked for at a size or colour not asked for before.
    std::unordered_map<uint64_t, unsigned long long> lastNewSizeFrame_;
    size_t budget_;
    size_t bytes_ = 0;
};

}  // namespace Engine
