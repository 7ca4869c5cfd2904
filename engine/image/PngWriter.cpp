/*
 * Checks that the pixel array matches the stated size, wraps it in an SDL surface without copying
 * it, and has SDL_image write that surface as a PNG.
 */
#include "engine/image/PngWriter.h"

#include <SDL.h>
#include <SDL_image.h>

namespace Engine {

bool PngWriter::WriteFile(const Bitmap& bitmap, const std::string& path, std::string& error) {
    // The array must hold four bytes per pixel, so a 2 by 3 picture needs 24. Widening to size_t
    // before multiplying keeps large sizes from overflowing int.
    if (bitmap.width <= 0 || bitmap.height <= 0 ||
        bitmap.rgba.size() != size_t(bitmap.width) * size_t(bitmap.height) * 4) {
        error = "the picture has no pixels or a wrong pixel count";
        return false;
    }
    // SDL only reads the pixels here, although the call takes them writable.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(bitmap.rgba.data()), bitmap.width,
                                                              bitmap.height, 32, bitmap.width * 4,
                                                              SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        error = std::string("cannot wrap the picture: ") + SDL_GetError();
        return false;
    }
    const bool written = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!written) error = "cannot write " + path + ": " + IMG_GetError();
    SDL_FreeSurface(surface);
    return written;
}

}  // namespace Engine
