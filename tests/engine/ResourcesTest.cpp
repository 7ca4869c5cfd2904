/*
 * Writes one JSON file into a temporary tree, then checks that its extensionless path finds and
 * reads it while an absent name gives an empty result.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/files/Resources.h"

// A resource is found by its path without extension, whatever the extension.
TEST(Resources, FindsFileWhateverItsExtension) {
    auto root = std::filesystem::temp_directory_path() / "quorvix_res_test";
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "Data" / "Default");
    std::ofstream(root / "Data" / "Default" / "category_list.json") << "{}";
    Engine::Resources::SetRoot(root);
    auto found = Engine::Resources::Find("Data/Default/category_list");
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->filename(), "category_list.json");
    EXPECT_FALSE(Engine::Resources::Find("Data/Default/missing").has_value());
    std::string text;
    EXPECT_TRUE(Engine::Resources::ReadText("Data/Default/category_list", text));
    EXPECT_EQ(text, "{}");
    // The root is static state that outlives this test, so it is replaced before its directory is
    // deleted.
    Engine::Resources::SetRoot({});
    std::filesystem::remove_all(root);
}
