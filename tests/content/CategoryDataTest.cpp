/*
 * Checks that a category finds its pictures and counters through its Key. Pictures come from files
 * in a folder tree made for each test, with a built-in background as the fallback, while star and
 * chest counts go through the shared preference store. The pictures differ in size or red value,
 * so an assertion shows which file was read.
 */
#include <gtest/gtest.h>

#include "content/CategoryData.h"
#include "engine/files/Resources.h"
#include "engine/image/PngWriter.h"
#include "foundation/prefs/NativeData.h"
#include "tests/content/ContentFixture.h"

namespace {
// A plain picture of one colour.
Engine::Bitmap Filled(int width, int height, uint8_t red) {
    Engine::Bitmap bitmap{width, height, {}};
    // Each pixel adds four bytes, so rgba[0] is the red of the first pixel, which the tests
    // compare.
    for (int i = 0; i < width * height; ++i) bitmap.rgba.insert(bitmap.rgba.end(), {red, 10, 20, 255});
    return bitmap;
}
}  // namespace

// The derived pictures and counters of a category, read from its own files
// and from the preference store.
class CategoryDataFiles : public ContentFixture {
protected:
    void SetUp() override {
        ContentFixture::SetUp();
        category.Key = "movies";
        // The built-in background lives in a resources folder of the test's own.
        Engine::Resources::SetRoot(root / "resources");
        WritePng(root / "resources" / "Textures" / "bg" / "event_bg.png", Filled(3, 5, 200));
    }
    void TearDown() override {
        // The resource root is static state and would otherwise still point into this test's
        // folder when later tests run.
        Engine::Resources::SetRoot({});
        ContentFixture::TearDown();
    }
    static void WritePng(const std::filesystem::path& path, const Engine::Bitmap& bitmap) {
        std::filesystem::create_directories(path.parent_path());
        std::string error;
        // ASSERT_TRUE returns from this helper only, so the calling test runs on after a failed
        // write.
        ASSERT_TRUE(Engine::PngWriter::WriteFile(bitmap, path.string(), error)) << error;
    }

    CategoryData category;
};

TEST_F(CategoryDataFiles, WithoutBgColorFileTheBuiltInBackgroundIsUsed) {
    // The folder exists but stays empty, so the fallback is tested for a missing file, not a
    // missing folder.
    std::filesystem::create_directories(CategoryFolder("movies"));
    EXPECT_FALSE(category.HasBgColor());
    const auto background = category.BgColor();
    ASSERT_TRUE(background);
    EXPECT_EQ(background->width, 3);
    EXPECT_EQ(background->rgba[0], 200);
    EXPECT_FALSE(category.BgIcon());
}

TEST_F(CategoryDataFiles, OwnPicturesComeFromTheCategoryFiles) {
    WritePng(CategoryFolder("movies") / "bg_color.png", Filled(1, 2, 40));
    WritePng(CategoryFolder("movies") / "logo.png", Filled(6, 4, 60));
    // The icon lies outside the category folder and is found by the key in its file name.
    WritePng(root / "icons" / "movies.png", Filled(150, 150, 80));
    EXPECT_TRUE(category.HasBgColor());
    ASSERT_TRUE(category.BgColor());
    EXPECT_EQ(category.BgColor()->rgba[0], 40);
    ASSERT_TRUE(category.BgIcon());
    EXPECT_EQ(category.BgIcon()->width, 6);
    ASSERT_TRUE(category.Icon());
    EXPECT_EQ(category.Icon()->rgba[0], 80);
    CategoryData other;
    other.Key = "sports";
    EXPECT_FALSE(other.Icon());
}

// Stars and chests are kept per category under the id-suffixed keys.
TEST_F(CategoryDataFiles, CountersLiveInThePreferenceStorePerCategory) {
    CategoryData other;
    other.Key = "sports";
    EXPECT_EQ(category.StarsCount(), 0);
    EXPECT_EQ(category.ChestCount(), 0);
    category.StarsCount(340);
    category.ChestCount(3);
    other.StarsCount(15);
    EXPECT_EQ(category.StarsCount(), 340);
    EXPECT_EQ(category.ChestCount(), 3);
    EXPECT_EQ(other.StarsCount(), 15);
    // Only the stars of "sports" were set, so 0 shows that the 3 chests of "movies" did not leak
    // over.
    EXPECT_EQ(other.ChestCount(), 0);
    const auto storedKey = NativeData::Instance().StoredKey(PrefKeys::CATEGORY_STARS_COUNT) + "_movies";
    EXPECT_EQ(Engine::PreferenceStore::Shared().Get(storedKey), "340");
}
