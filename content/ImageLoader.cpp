/*
 * Decodes pictures from a file path or from the built-in resources. Both ways read all the bytes
 * first and then share the same decoder, so callers handle one kind of result.
 */
#include "content/ImageLoader.h"

#include <filesystem>

#include "content/FileBytes.h"
#include "engine/files/Resources.h"
#include "engine/image/ImageDecoder.h"
#include "foundation/log/Debug.h"

std::shared_ptr<Engine::Bitmap> ImageLoader::GetSpriteFromPath(const std::string& path, Dimension dimention) {
    (void)dimention;
    std::error_code ec;
    // A missing picture is a normal case here and stays silent; the errors below concern files
    // that exist but cannot be used.
    if (path.empty() || !std::filesystem::exists(path, ec)) return nullptr;
    std::vector<uint8_t> bytes;
    std::string error;
    if (!FileBytes::Read(path, bytes, error)) {
        Debug::LogError(error);
        return nullptr;
    }
    auto result = Engine::ImageDecoder::DecodeEncoded(bytes);
    if (!result) Debug::LogError("Cannot load the picture " + path + ": " + result.error);
    return result.bitmap;
}

std::shared_ptr<Engine::Bitmap> ImageLoader::GetSpriteFromResource(const std::string& resourcePath) {
    std::vector<unsigned char> bytes;
    // A built-in picture is expected to be present, so its absence is logged, unlike that of a
    // file.
    if (!Engine::Resources::ReadBytes(resourcePath, bytes)) {
        Debug::LogError("The built-in picture " + resourcePath + " is missing");
        return nullptr;
    }
    auto result = Engine::ImageDecoder::DecodeEncoded(bytes);
    if (!result) Debug::LogError("Cannot load the built-in picture " + resourcePath + ": " + result.error);
    return result.bitmap;
}
