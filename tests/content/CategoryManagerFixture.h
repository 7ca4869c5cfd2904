#pragma once
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "content/AssetDownloadManager.h"
#include "content/CategoryListWriter.h"
#include "content/CategoryManager.h"
#include "engine/core/IsoTime.h"
#include "foundation/prefs/NativeData.h"
#include "foundation/save/StorageManager.h"
#include "play/LevelManager.h"
#include "tests/content/AssetDownloadTestSupport.h"

// A category manager over a category list written by the test, a player
// record saved in the test's data folder, and question files installed on
// demand. Use() writes the list and builds the manager; the record can be
// read back from its file to see what was saved. A storage host is set (no
// request is made), so content not on the device counts as fetchable.
class CategoryManagerFixture : public DownloadFixture {
protected:
    void SetUp() override {
        DownloadFixture::SetUp();
        storage = std::make_unique<StorageManager>(root / "record.dat", false);
        storage->Load();
        Engine::Settings::Instance().Set("StorageHost", "http://127.0.0.1:9");
    }

    void TearDown() override {
        manager.reset();
        content.reset();
        storage.reset();
        DownloadFixture::TearDown();
    }

    void Use(const std::vector<CategoryData>& categories) {
        WriteFile(AssetDownloadManager::LocalListPath(), CategoryListWriter::WriteLocal(categories));
        content = std::make_unique<AssetDownloadManager>();
        content->ReadLocalCategoryJSON();
        manager = std::make_unique<CategoryManager>(*content, *storage, levels);
    }

    // The player record as its save file holds it now.
    GameData SavedRecord() const {
        StorageManager reader(root / "record.dat", false);
        EXPECT_TRUE(reader.LoadData());
        return reader.GameData;
    }

    GameData& Record() { return storage->GameData; }
    NativeData& Prefs() { return NativeData::Instance(); }

    // Question ids "<prefix>1" ... "<prefix>n".
    static std::vector<std::string> Numbered(const std::string& prefix, int count) {
        std::vector<std::string> ids;
        for (int i = 1; i <= count; ++i) ids.push_back(prefix + std::to_string(i));
        return ids;
    }

    static std::vector<std::string> Names(const std::vector<CategoryData>& categories) {
        std::vector<std::string> names;
        for (const auto& category : categories) names.push_back(category.Name);
        return names;
    }

    // Sets the UTC now so that the event clock (UTC - 4 h) reads `eventClock`.
    static void SetEventClock(const std::string& eventClock) {
        Engine::Clock::Instance().SetUtcNow(*Engine::IsoTime::Parse(eventClock) + std::chrono::hours(4));
    }

    std::unique_ptr<StorageManager> storage;
    LevelManager levels;
    std::unique_ptr<AssetDownloadManager> content;
    std::unique_ptr<CategoryManager> manager;
};
