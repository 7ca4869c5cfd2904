#pragma once
#include <memory>
#include <string>

#include "engine/image/Bitmap.h"

class CategoryData;

// The loader on a question picture slot: turns a question's picture name into
// the WebP ".bytes" file of the played category and decodes it. The slot's
// picture is kept in `sprite` (absent when loading failed), for the question
// screen to show.
class ImageWebpLoad {
public:
    // Loads the picture named `imgFile` (with or without its ".bytes" ending)
    // from the images folder of `category`, the category being played (the
    // event category during event play), into `sprite`.
    void LoadIMG(const std::string& imgFile, const CategoryData& category);

    // The path of a question picture: content folder + "/" + key + "/images/"
    // + the name with every ".bytes" removed + ".bytes".
    static std::string PicturePath(const std::string& categoryKey, const std::string& imgFile);

    // Decodes WebP data: the file `imgFile` when `raw`, else the built-in
    // resource of that name. On a decoder error logs "Webp Load Error : " and
    // the decoder's status name, on any other failure its message; either
    // way no picture.
    static std::shared_ptr<Engine::Bitmap> GetSprite(const std::string& imgFile, bool raw);

    std::shared_ptr<Engine::Bitmap> sprite;
};
