/*
 * Builds a picture's path from a category key and an image name, fetches the bytes from a file or
 * a built-in resource, and decodes them as WebP. LoadIMG chains the static steps and overwrites
 * `sprite` with the outcome, so a failed load also clears the picture loaded before it.
 */
#include "content/ImageWebpLoad.h"

#include "content/CategoryData.h"
#include "content/FileBytes.h"
#include "engine/files/Resources.h"
#include "engine/image/ImageDecoder.h"
#include "foundation/log/Debug.h"
#include "foundation/session/Constants.h"

namespace {
constexpr std::string_view PictureEnding = ".bytes";

// Searches from the start after each removal, so an ending that forms when the two sides join goes
// too: "a.by.bytestes" becomes "a.bytes", then "a".
std::string WithoutPictureEnding(std::string name) {
    for (auto at = name.find(PictureEnding); at != std::string::npos; at = name.find(PictureEnding))
        name.erase(at, PictureEnding.size());
    return name;
}
}  // namespace

std::string ImageWebpLoad::PicturePath(const std::string& categoryKey, const std::string& imgFile) {
    // The ending is stripped and added back, so "cat" and "cat.bytes" both lead to "cat.bytes".
    return Constants::CategoryRemoteAssetPath() + "/" + categoryKey + "/images/" + WithoutPictureEnding(imgFile) +
           std::string(PictureEnding);
}

void ImageWebpLoad::LoadIMG(const std::string& imgFile, const CategoryData& category) {
    sprite = GetSprite(PicturePath(category.Key, imgFile), true);
}

std::shared_ptr<Engine::Bitmap> ImageWebpLoad::GetSprite(const std::string& imgFile, bool raw) {
    std::vector<uint8_t> bytes;
    if (raw) {
        std::string error;
        if (!FileBytes::Read(imgFile, bytes, error)) {
            Debug::LogError(error);
            return nullptr;
        }
    } else if (!Engine::Resources::ReadBytes(imgFile, bytes)) {
        Debug::LogError("The built-in picture data " + imgFile + " is missing");
        return nullptr;
    }
    auto result = Engine::ImageDecoder::DecodeWebp(bytes);
    // The decoder reports failure through its result, which must be tested before the bitmap is
    // used.
    if (!result) {
        Debug::LogError("Webp Load Error : " + result.error);
        return nullptr;
    }
    return result.bitmap;
}
