/*
 * Finds source pictures and turns them into the bytes that go into the archives. SVG sources are
 * first rendered to PNG by the external rsvg-convert program, while other files are read as they
 * are; both then pass through the image decoder, which proves that they can be read. Question
 * pictures are encoded again as WebP, but icons and backgrounds keep their PNG bytes. On failure
 * the methods return false with a reason in error.
 */
#include "tools/quorvix-content/PictureConverter.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "engine/image/ImageDecoder.h"
#include "engine/image/WebpEncoder.h"
#include "tools/quorvix-content/ContentLayout.h"
#include "tools/quorvix-content/ProcessRunner.h"

namespace {

bool ReadFile(const std::filesystem::path& path, std::vector<uint8_t>& bytes, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read " + path.string();
        return false;
    }
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

bool IsSvg(const std::filesystem::path& path) { return path.extension() == ".svg"; }

// Goes by the content and not the file name, so a JPEG renamed to .png is refused.
bool IsPng(const std::vector<uint8_t>& bytes) {
    static const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    return bytes.size() >= 8 && std::equal(signature, signature + 8, bytes.begin());
}

}  // namespace

// The order is the preference: with both cat.svg and cat.png in the folder, the SVG is used. An
// empty path means that there is no such file.
std::filesystem::path PictureConverter::FindSource(const std::filesystem::path& folder, const std::string& name) {
    for (const char* extension : {".svg", ".png", ".jpg", ".jpeg"}) {
        const auto candidate = folder / (name + extension);
        std::error_code ec;
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    }
    return {};
}

bool PictureConverter::RasteriseSvg(const std::filesystem::path& source, int side, std::vector<uint8_t>& png,
                                    std::string& error) {
    const std::string size = std::to_string(side);
    // Width and height together with the kept aspect ratio form a box to fit into: a 200 × 100
    // drawing with side 512 comes out as 512 × 256.
    const auto outcome = ProcessRunner::Run(
        {"rsvg-convert", "--format=png", "--width=" + size, "--height=" + size, "--keep-aspect-ratio", source.string()});
    if (!outcome.started) {
        error = outcome.errors.empty() ? "cannot run rsvg-convert" : outcome.errors + " (package librsvg2-bin)";
        return false;
    }
    // An exit code of 0 without output counts as a failure too, so success means that there are
    // bytes to decode.
    if (outcome.exitCode != 0 || outcome.output.empty()) {
        // The trailing newline of the program's message is trimmed below because callers append
        // text such as "; the category is left out".
        error = "rsvg-convert cannot render it: " + outcome.errors;
        while (!error.empty() && (error.back() == '\n' || error.back() == ' ')) error.pop_back();
        return false;
    }
    png.assign(outcome.output.begin(), outcome.output.end());
    return true;
}

bool PictureConverter::QuestionPicture(const std::filesystem::path& source, std::vector<uint8_t>& webp,
                                       std::string& error) {
    std::vector<uint8_t> encoded;
    if (IsSvg(source)) {
        if (!RasteriseSvg(source, ContentLayout::PictureLongSide, encoded, error)) return false;
    } else if (!ReadFile(source, encoded, error)) {
        return false;
    }
    const auto decoded = Engine::ImageDecoder::DecodeEncoded(encoded);
    if (!decoded) {
        error = decoded.error;
        return false;
    }
    // The long side is passed again because a source that was not SVG has not been sized by the
    // rasteriser.
    return Engine::WebpEncoder::Encode(*decoded.bitmap, ContentLayout::PictureQuality, ContentLayout::PictureLongSide,
                                       webp, error);
}

bool PictureConverter::Icon(const std::filesystem::path& source, std::vector<uint8_t>& png, std::string& error) {
    if (IsSvg(source)) {
        if (!RasteriseSvg(source, ContentLayout::IconSide, png, error)) return false;
    } else if (!ReadFile(source, png, error)) {
        return false;
    }
    if (!IsPng(png)) {
        error = "the icon must be SVG or PNG";
        return false;
    }
    // Decoding checks the picture and gives its size; the caller still receives the encoded PNG
    // bytes unchanged.
    const auto decoded = Engine::ImageDecoder::DecodeEncoded(png);
    if (!decoded) {
        error = decoded.error;
        return false;
    }
    // Both sides must reach the minimum, which also limits the shape of SVG icons: one twice as
    // wide as high is rendered at 256 × 128 and refused, as 128 < 150.
    if (decoded.bitmap->width < ContentLayout::MinimumIconSide ||
        decoded.bitmap->height < ContentLayout::MinimumIconSide) {
        error = "the icon is " + std::to_string(decoded.bitmap->width) + " × " +
                std::to_string(decoded.bitmap->height) + " pixels; it must be at least 150 × 150";
        return false;
    }
    return true;
}

// Unlike Icon it sets no minimum size and does not accept SVG.
bool PictureConverter::CheckedPng(const std::filesystem::path& source, std::vector<uint8_t>& png, std::string& error) {
    if (!ReadFile(source, png, error)) return false;
    if (!IsPng(png)) {
        error = "it is not a PNG file";
        return false;
    }
    const auto decoded = Engine::ImageDecoder::DecodeEncoded(png);
    if (!decoded) {
        error = decoded.error;
        return false;
    }
    return true;
}
