/*
 * Checks how picture files become bitmaps: PNG icons through ImageLoader and WebP question
 * pictures through ImageWebpLoad. The tests write small generated pictures into the fixture's
 * temporary data folder, load them by path or name, and compare sizes and pixels. Failures give an
 * empty result, and the captured error output tells the kinds apart: a missing icon is silent,
 * while a missing or undecodable WebP is logged.
 */
#include <gtest/gtest.h>

#include "content/CategoryData.h"
#include "content/ImageLoader.h"
#include "content/ImageWebpLoad.h"
#include "engine/files/Resources.h"
#include "engine/image/PngWriter.h"
#include "engine/image/WebpEncoder.h"
#include "tests/content/ContentFixture.h"

namespace {
// Rows from top to bottom, four bytes per pixel, opaque. Red follows x and green follows y, so
// swapped or shifted pixels would show: pixel (19, 9) is 76, 36, 128, 255. Values wrap from 64
// pixels on, beyond the sizes used here.
Engine::Bitmap Gradient(int width, int height) {
    Engine::Bitmap bitmap{width, height, {}};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            bitmap.rgba.insert(bitmap.rgba.end(), {uint8_t(x * 4), uint8_t(y * 4), 128, 255});
    return bitmap;
}
std::vector<uint8_t> EncodedWebp(const Engine::Bitmap& bitmap) {
    std::vector<uint8_t> webp;
    std::string error;
    EXPECT_TRUE(Engine::WebpEncoder::Encode(bitmap, 90, 0, webp, error)) << error;
    return webp;
}
}  // namespace

using ImageLoaderFiles = ContentFixture;

// A category may have no icon, so neither case is treated as an error worth logging.
TEST_F(ImageLoaderFiles, EmptyOrMissingPathGivesNoPictureAndNoLog) {
    testing::internal::CaptureStderr();
    EXPECT_FALSE(ImageLoader::GetSpriteFromPath("", {150, 150}));
    EXPECT_FALSE(ImageLoader::GetSpriteFromPath((root / "nothing.png").string(), {150, 150}));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(ImageLoaderFiles, PngFileLoadsAtItsRealSize) {
    const auto path = root / "icon.png";
    std::string error;
    ASSERT_TRUE(Engine::PngWriter::WriteFile(Gradient(20, 10), path.string(), error)) << error;
    // The size passed in does not scale the picture: the 20 by 10 file stays 20 by 10. PNG is
    // lossless, so the pixels can be compared exactly.
    const auto picture = ImageLoader::GetSpriteFromPath(path.string(), {150, 150});
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 20);
    EXPECT_EQ(picture->height, 10);
    EXPECT_EQ(picture->rgba, Gradient(20, 10).rgba);
}

TEST_F(ImageLoaderFiles, FileThatIsNoPictureIsLogged) {
    WriteFile(root / "icon.png", std::string("not a picture at all"));
    testing::internal::CaptureStderr();
    EXPECT_FALSE(ImageLoader::GetSpriteFromPath((root / "icon.png").string(), {150, 150}));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("not a PNG or JPEG"), std::string::npos);
}

// Question pictures: the ".bytes" ending is optional in the name, decoding
// errors are logged with the decoder's status name.
TEST_F(ImageLoaderFiles, QuestionPictureNameWithOrWithoutEndingLoadsTheSameFile) {
    EXPECT_EQ(ImageWebpLoad::PicturePath("animals", "lion.bytes"), ImageWebpLoad::PicturePath("animals", "lion"));
    EXPECT_EQ(ImageWebpLoad::PicturePath("animals", "lion"),
              (root / "categories" / "animals" / "images" / "lion.bytes").string());
    WriteFile(CategoryFolder("animals") / "images" / "lion.bytes", EncodedWebp(Gradient(32, 16)));
    CategoryData animals;
    animals.Key = "animals";
    for (const char* name : {"lion", "lion.bytes"}) {
        // A new slot for each name, so the picture loaded for the first cannot satisfy the check
        // for the second.
        ImageWebpLoad slot;
        slot.LoadIMG(name, animals);
        ASSERT_TRUE(slot.sprite) << name;
        EXPECT_EQ(slot.sprite->width, 32);
        EXPECT_EQ(slot.sprite->height, 16);
    }
}

TEST_F(ImageLoaderFiles, CorruptWebpLogsTheDecoderStatus) {
    auto webp = EncodedWebp(Gradient(32, 32));
    webp.resize(webp.size() / 2);  // the header survives, the picture data does not
    const auto truncated = root / "half.bytes";
    WriteFile(truncated, webp);
    // The explicit length is needed because the text contains zero bytes, at which a plain C
    // string would end. The 24 bytes are the 23 written ones and the closing zero.
    WriteFile(root / "garbage.bytes", std::string("RIFF\x10\0\0\0WEBPVP8 garbage", 24));
    struct Case {
        std::filesystem::path file;
        const char* logged;
    };
    for (const Case& c : {Case{truncated, "Webp Load Error : VP8_STATUS_NOT_ENOUGH_DATA"},
                          Case{root / "garbage.bytes", "Webp Load Error : VP8_STATUS_BITSTREAM_ERROR"}}) {
        testing::internal::CaptureStderr();
        EXPECT_FALSE(ImageWebpLoad::GetSprite(c.file.string(), true));
        EXPECT_NE(testing::internal::GetCapturedStderr().find(c.logged), std::string::npos) << c.logged;
    }
}

TEST_F(ImageLoaderFiles, WebpFromABuiltInResourceWhenNotRaw) {
    WriteFile(root / "resources" / "Data" / "Pictures" / "sample.bytes", EncodedWebp(Gradient(24, 12)));
    Engine::Resources::SetRoot(root / "resources");
    // The name is relative to the resource root and leaves out the ".bytes" ending of the file.
    const auto picture = ImageWebpLoad::GetSprite("Data/Pictures/sample", false);
    testing::internal::CaptureStderr();
    const auto missing = ImageWebpLoad::GetSprite("Data/Pictures/none", false);
    const std::string log = testing::internal::GetCapturedStderr();
    // The root is shared by the whole process, so it is reset before the assertions; a fatal
    // failure would otherwise leave it set for later tests.
    Engine::Resources::SetRoot({});
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 24);
    EXPECT_FALSE(missing);
    EXPECT_NE(log.find("Data/Pictures/none"), std::string::npos);
}

TEST_F(ImageLoaderFiles, MissingWebpFileIsLoggedAsAFailure) {
    testing::internal::CaptureStderr();
    EXPECT_FALSE(ImageWebpLoad::GetSprite((root / "none.bytes").string(), true));
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("none.bytes"), std::string::npos);
    // The decoder's prefix must be absent: the file was never decoded, so the log has to name the
    // file instead of a decoder status.
    EXPECT_EQ(log.find("Webp Load Error"), std::string::npos);
}
