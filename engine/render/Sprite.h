#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct SDL_Texture;

namespace Engine {

// A picture ready to draw: straight-alpha RGBA pixels, top row first, with
// optional nine-slice borders (left, top, right, bottom, in pixels) for panels
// and buttons that stretch. The renderer makes the GPU texture on first draw.
// A PNG file is opened lazily: its size is read from the header at once and
// its pixels are decoded only when first needed, so building screens (and
// headless runs that never draw) do not pay for pictures nobody looks at.
class Sprite {
public:
    Sprite(int width, int height, std::vector<uint8_t> rgba);
    ~Sprite();
    Sprite(const Sprite&) = delete;
    Sprite& operator=(const Sprite&) = delete;

    // Decodes a PNG or JPEG file; nothing (with a logged error) when it fails.
    static std::shared_ptr<Sprite> LoadFile(const std::string& path);
    // A PNG file whose pixels are decoded on first use; other files are
    // decoded at once. Nothing (with a logged error) when it is not a picture.
    static std::shared_ptr<Sprite> OpenFile(const std::string& path);
    // Decodes PNG or JPEG bytes; nothing when they are not a picture.
    static std::shared_ptr<Sprite> FromEncoded(const std::vector<unsigned char>& bytes);

    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::vector<uint8_t>& Pixels() const;
    std::array<int, 4> border{0, 0, 0, 0};
    bool HasBorder() const { return border[0] || border[1] || border[2] || border[3]; }

    // Used by the renderer only: the texture made from the pixels, and the
    // release of every texture when the renderer closes.
    void SetTexture(SDL_Texture* texture);
    SDL_Texture* Texture() const { return texture_; }
    static void ReleaseAllTextures();

private:
    int width_;
    int height_;
    mutable std::vector<uint8_t> rgba_;
    // The file still to decode (empty once the pixels are there).
    mutable std::string pendingFile_;
    SDL_Texture* texture_ = nullptr;
};

}  // namespace Engine
