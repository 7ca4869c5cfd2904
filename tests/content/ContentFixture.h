#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/files/DataFolder.h"
#include "engine/files/Settings.h"
#include "engine/storage/PreferenceStore.h"
#include "foundation/log/Debug.h"

// A test with its own persistent data folder (content folder, icons and the
// preference store inside it) and the built-in settings loaded. Everything is
// removed afterwards and the previous data folder is chosen again.
class ContentFixture : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "quorvix-content-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
        previousDataFolder = Engine::DataFolder::Path();
        std::string error;
        ASSERT_TRUE(Engine::DataFolder::Initialize(root.string(), error)) << error;
        ASSERT_TRUE(Engine::Settings::Instance().Load("", error)) << error;
        ASSERT_TRUE(Engine::PreferenceStore::Shared().Open(root / "preferences.sqlite3"));
        Debug::Active = true;
    }

    void TearDown() override {
        Engine::PreferenceStore::Shared().Close();
        std::string error;
        Engine::DataFolder::Initialize(previousDataFolder.string(), error);
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }

    // The folder of a category's content: data folder + "/categories/" + key.
    std::filesystem::path CategoryFolder(const std::string& key) const { return root / "categories" / key; }

    static void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }

    static void WriteFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
        WriteFile(path, std::string(bytes.begin(), bytes.end()));
    }

    static std::string ReadFile(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    std::filesystem::path root;
    std::filesystem::path previousDataFolder;
};
