#pragma once
#include <memory>
#include <string>

namespace Engine {
class Sprite;
struct Bitmap;
}  // namespace Engine

// Question and answer pictures: the WebP ".bytes" files of the played
// category, decoded by the picture loader and turned into sprites the
// question screen can draw. A picture that cannot be loaded gives nothing
// (the loader logs why); the question stays playable by its text.
class QuestionPicture {
public:
    // The picture `file` of the played category.
    static std::shared_ptr<Engine::Sprite> Load(const std::string& file);
    // A drawable sprite of decoded pixels; nothing for no pixels.
    static std::shared_ptr<Engine::Sprite> FromBitmap(const std::shared_ptr<Engine::Bitmap>& bitmap);
};
