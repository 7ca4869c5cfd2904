/*
 * Encodes small generated pictures as PNG, JPEG and WebP, decodes them again and compares size and
 * pixels, then feeds in broken data and checks the error text. PNG and JPEG go through files in a
 * temporary folder that the fixture makes and removes, while WebP is encoded in memory. PNG must
 * come back exactly; the lossy formats only have to stay within a tolerance.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/image/ImageDecoder.h"
#include "engine/image/PngWriter.h"
#include "engine/image/WebpEncoder.h"

namespace {

// A picture whose every pixel differs, with transparent and half-transparent parts.
Engine::Bitmap Pattern(int width, int height) {
    // Pixels are four bytes each, R, G, B, A, row by row from y = 0. The left half is opaque; the
    // right half has alpha y * 8, so row 0 is fully transparent there and row 16 has 128. The
    // casts wrap at 256: x = 37 gives red 259 - 256 = 3.
    Engine::Bitmap bitmap{width, height, {}};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            bitmap.rgba.insert(bitmap.rgba.end(),
                               {uint8_t(x * 7), uint8_t(y * 5), uint8_t(x + y), uint8_t(x < width / 2 ? 255 : y * 8)});
    return bitmap;
}

std::vector<uint8_t> ReadBytes(const std::filesystem::path& path) {
    // A file that cannot be opened gives an empty vector, which the decoder then reports as a
    // failure.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Writes through a temp file and gives the encoded bytes back.
class EncodedFiles : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "quorvix-image-XXXXXX").string();
        // mkdtemp replaces the X characters inside `pattern` itself, so the string must be
        // writable and `folder` can be set only afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::vector<uint8_t> Png(const Engine::Bitmap& bitmap) {
        std::string error;
        EXPECT_TRUE(Engine::PngWriter::WriteFile(bitmap, (folder / "p.png").string(), error)) << error;
        return ReadBytes(folder / "p.png");
    }
    std::vector<uint8_t> Jpeg(const Engine::Bitmap& bitmap) {
        // The surface borrows the bitmap's pixels without copying them, which is why the
        // const_cast is needed and why the bitmap must outlive the surface. The pitch is width * 4
        // because rows have no padding.
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(bitmap.rgba.data()),
                                                                  bitmap.width, bitmap.height, 32, bitmap.width * 4,
                                                                  SDL_PIXELFORMAT_RGBA32);
        EXPECT_EQ(IMG_SaveJPG(surface, (folder / "p.jpg").string().c_str(), 95), 0);
        SDL_FreeSurface(surface);
        return ReadBytes(folder / "p.jpg");
    }

    std::filesystem::path folder;
};

// Gives the largest difference of any single byte. Without alpha it skips the indexes 3, 7, 11 and
// so on. The size of `a` drives the loop, so `b` must be at least as long.
int LargestDifference(const Engine::Bitmap& a, const Engine::Bitmap& b, bool withAlpha) {
    int largest = 0;
    for (size_t i = 0; i < a.rgba.size(); ++i) {
        if (!withAlpha && i % 4 == 3) continue;
        largest = std::max(largest, std::abs(int(a.rgba[i]) - int(b.rgba[i])));
    }
    return largest;
}

}  // namespace

TEST_F(EncodedFiles, PngRoundTripsExactlyWithAlpha) {
    const Engine::Bitmap picture = Pattern(17, 9);
    const auto decoded = Engine::ImageDecoder::Decode(Png(picture));
    ASSERT_TRUE(decoded) << decoded.error;
    EXPECT_EQ(decoded.bitmap->width, 17);
    EXPECT_EQ(decoded.bitmap->height, 9);
    // Exact equality also covers the colour under transparent pixels, which would be lost if the
    // colours were multiplied by alpha on the way.
    EXPECT_EQ(decoded.bitmap->rgba, picture.rgba);
}

TEST_F(EncodedFiles, JpegDecodesOpaqueAndClose) {
    Engine::Bitmap picture = Pattern(16, 16);
    // JPEG stores no alpha, so the source is made opaque before it is encoded.
    for (size_t i = 3; i < picture.rgba.size(); i += 4) picture.rgba[i] = 255;
    const auto decoded = Engine::ImageDecoder::DecodeEncoded(Jpeg(picture));
    ASSERT_TRUE(decoded) << decoded.error;
    // Stops here on a size mismatch, because the comparison below indexes both buffers.
    ASSERT_EQ(decoded.bitmap->rgba.size(), picture.rgba.size());
    EXPECT_LE(LargestDifference(*decoded.bitmap, picture, false), 40);
    for (size_t i = 3; i < decoded.bitmap->rgba.size(); i += 4) ASSERT_EQ(decoded.bitmap->rgba[i], 255);
}

// Lossy WebP keeps the picture close, alpha included, top row first.
TEST(ImageDecoderWebp, EncodedPictureDecodesCloseToTheOriginal) {
    Engine::Bitmap picture = Pattern(40, 24);
    std::vector<uint8_t> webp;
    std::string error;
    // A size limit of 0 keeps the picture at its own size, as the 40 by 24 check below confirms.
    ASSERT_TRUE(Engine::WebpEncoder::Encode(picture, 95, 0, webp, error)) << error;
    EXPECT_TRUE(Engine::ImageDecoder::LooksLikeWebp(webp));
    const auto decoded = Engine::ImageDecoder::Decode(webp);
    ASSERT_TRUE(decoded) << decoded.error;
    ASSERT_EQ(decoded.bitmap->width, 40);
    ASSERT_EQ(decoded.bitmap->height, 24);
    // Compare opaque pixels only: invisible colour is free to change.
    int largest = 0;
    for (size_t i = 0; i < picture.rgba.size(); i += 4) {
        // Alpha is compared for every pixel, colour only where the source is fully opaque.
        largest = std::max(largest, std::abs(int(decoded.bitmap->rgba[i + 3]) - int(picture.rgba[i + 3])));
        if (picture.rgba[i + 3] == 255)
            for (size_t c = 0; c < 3; ++c)
                largest = std::max(largest, std::abs(int(decoded.bitmap->rgba[i + c]) - int(picture.rgba[i + c])));
    }
    EXPECT_LE(largest, 48);
}

TEST(ImageDecoderWebp, EncoderScalesTheLongSideDown) {
    std::vector<uint8_t> webp;
    std::string error;
    // The limit of 100 applies to the longer side: 300 becomes 100, and 150 shrinks by the same
    // factor to 50.
    ASSERT_TRUE(Engine::WebpEncoder::Encode(Pattern(300, 150), 85, 100, webp, error)) << error;
    const auto decoded = Engine::ImageDecoder::DecodeWebp(webp);
    ASSERT_TRUE(decoded) << decoded.error;
    EXPECT_EQ(decoded.bitmap->width, 100);
    EXPECT_EQ(decoded.bitmap->height, 50);
}

// Each broken input is named by the decoder's own status.
TEST(ImageDecoderWebp, FailuresCarryTheStatusName) {
    std::vector<uint8_t> webp;
    std::string error;
    ASSERT_TRUE(Engine::WebpEncoder::Encode(Pattern(64, 64), 85, 0, webp, error)) << error;
    // The first half is intact, so the decoder has to notice that the data ends early.
    std::vector<uint8_t> truncated(webp.begin(), webp.begin() + webp.size() / 2);
    std::vector<uint8_t> damaged = webp;
    // Leaves the first 30 bytes alone and alters each one after them. b * 31 + 7 differs from b by
    // 30 * b + 7, which is odd and so never a multiple of 256; 0 becomes 7 and 1 becomes 38.
    for (size_t i = 30; i < damaged.size(); ++i) damaged[i] = uint8_t(damaged[i] * 31 + 7);
    const std::string notWebp = "definitely not a picture";
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* status;
    };
    const Case cases[] = {
        {"empty", {}, "VP8_STATUS_INVALID_PARAM"},
        {"text", {notWebp.begin(), notWebp.end()}, "VP8_STATUS_BITSTREAM_ERROR"},
        {"truncated", truncated, "VP8_STATUS_NOT_ENOUGH_DATA"},
        {"damaged", damaged, "VP8_STATUS_BITSTREAM_ERROR"},
    };
    for (const auto& c : cases) {
        const auto decoded = Engine::ImageDecoder::DecodeWebp(c.bytes);
        EXPECT_FALSE(decoded) << c.what;
        EXPECT_EQ(decoded.error, c.status) << c.what;
    }
}

TEST_F(EncodedFiles, RefusesWhatIsNotAPictureOrTooLarge) {
    auto png = Png(Pattern(2, 2));
    // The width follows the 8-byte signature, the chunk length and the chunk type, so it fills
    // bytes 16 to 19, high byte first: 0x4E * 256 + 0x20 = 20000. The chunk's checksum is left as
    // it was, so the size has to be what the error reports.
    png[16] = 0, png[17] = 0, png[18] = 0x4E, png[19] = 0x20;  // IHDR width 20000
    const std::string text = "GIF89a or anything else";
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* error;
    };
    const Case cases[] = {
        {"empty", {}, "no picture data"},
        {"other format", {text.begin(), text.end()}, "not a PNG or JPEG picture"},
        {"huge PNG", png, "larger than 16384"},
    };
    for (const auto& c : cases) {
        const auto decoded = Engine::ImageDecoder::DecodeEncoded(c.bytes);
        EXPECT_FALSE(decoded) << c.what;
        // Looks for a part of the message, so the decoder may add details around it.
        EXPECT_NE(decoded.error.find(c.error), std::string::npos) << c.what << ": " << decoded.error;
    }
}
