#pragma once
#include <memory>
#include <string>

#include "engine/image/Bitmap.h"

// Loads category icons, backgrounds and logos (PNG or JPEG files in the
// downloaded content) into pictures.
class ImageLoader {
public:
    // A whole-number width and height.
    struct Dimension {
        int width = 0;
        int height = 0;
    };

    // The picture in the PNG or JPEG file at `path`; absent, without any log
    // line, when `path` is empty or the file does not exist, and absent with
    // a logged error when the file cannot be read or decoded. `dimention` is
    // the starting size the caller asks for; the picture always takes the
    // file's real size, as a texture loaded from image data does.
    static std::shared_ptr<Engine::Bitmap> GetSpriteFromPath(const std::string& path, Dimension dimention);

    // The picture of a built-in PNG or JPEG resource ("Textures/bg/event_bg");
    // absent with a logged error when it is missing or does not decode.
    static std::shared_ptr<Engine::Bitmap> GetSpriteFromResource(const std::string& resourcePath);
};
