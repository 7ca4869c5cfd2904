#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// Turns the catalogue's source pictures into what the game reads: question
// pictures as WebP (about 512 px on the long side, quality 85) and icons as
// PNG of at least 150 × 150. SVG is rasterised by rsvg-convert, run directly
// without a shell; PNG and JPEG are decoded here.
class PictureConverter {
public:
    // A question picture as WebP bytes. False with `error` on failure.
    static bool QuestionPicture(const std::filesystem::path& source, std::vector<uint8_t>& webp, std::string& error);

    // A category icon as PNG bytes: SVG rasterised at 256 × 256, a PNG taken
    // as it is when it decodes and is at least 150 × 150.
    static bool Icon(const std::filesystem::path& source, std::vector<uint8_t>& png, std::string& error);

    // A PNG that is copied as it is (bg_color.png, logo.png), once it decodes.
    static bool CheckedPng(const std::filesystem::path& source, std::vector<uint8_t>& png, std::string& error);

    // The source file of a picture name in `folder`: name + ".svg", ".png",
    // ".jpg" or ".jpeg", in that order of preference; empty when none exists.
    static std::filesystem::path FindSource(const std::filesystem::path& folder, const std::string& name);

private:
    // SVG rendered to PNG bytes fitting within side × side, aspect kept.
    static bool RasteriseSvg(const std::filesystem::path& source, int side, std::vector<uint8_t>& png,
                             std::string& error);
};
