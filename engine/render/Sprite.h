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
    // The file whose pixels are still to decode, or empty once they are in
    // memory (the renderer then decodes the file straight into a texture, so a
    // picture read from a file never holds a second copy of its pixels).
    const std::string& PendingFile() const { return pendingFile_; }
    std::array<int, 4> border{0, 0, 0, 0};
    bool HasBorder() const { return border[0] || border[1] || border[2] || border[3]; }

    // A number no other picture of this run has (the renderer tells frames apart by it).
    uint64_t Id() const { return id_; }

    // Used by the renderer only: the texture made from the pixels, the frame
    // it was last drawn in, and the release of textures.
    void SetTexture(SDL_Texture* texture);
    SDL_Texture* Texture() const { return texture_; }
    // Whether every pixel is fully opaque (known once the texture is made).
    bool Opaque() const { return opaque_; }
    void SetOpaque(bool opaque) { opaque_ = opaque; }
    void MarkDrawn(unsigned long long frame) { lastDrawn_ = frame; }
    // Frees the decoded pixels of a picture read from a file (read again when needed).
    void DropDecodedPixels();
    static void ReleaseAllTextures();
    // Releases the textures of pictures last drawn before `frame`.
    static void ReleaseTexturesDrawnBefore(unsigned long long frame);
    // Releases the textures of the pictures drawn longest ago until those
    // left hold at most `budgetBytes`; pictures drawn in `frame` are kept.
    static void ReleaseOldestTexturesOver(size_t budgetBytes, unsigned long long frame);
    // Bytes held by picture textures, and by decoded pixels, now.
    static size_t TextureBytes();
    static size_t DecodedBytes();

private:
    // Decodes a picture file into straight RGBA pixels; false when it cannot.
    static bool DecodeFile(const std::string& path, int& width, int& height, std::vector<uint8_t>& rgba);

    int width_;
    int height_;
    mutable std::vector<uint8_t> rgba_;
    // The file still to decode (empty once the pixels are there).
    mutable std::string pendingFile_;
    // The file the pixels came from, when they can be read again.
    std::string sourceFile_;
    SDL_Texture* texture_ = nullptr;
    uint64_t id_;
    unsigned long long lastDrawn_ = 0;
    bool opaque_ = false;
};

}  // namespace Engine
