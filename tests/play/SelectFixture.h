#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/AssetDownloadManager.h"
#include "content/CategoryManager.h"
#include "engine/files/Settings.h"
#include "engine/input/InputDispatcher.h"
#include "foundation/presets/Presets.h"
#include "foundation/save/StorageManager.h"
#include "play/LevelManager.h"
#include "play/LevelSelectScene.h"
#include "services/AnalyticsLog.h"
#include "shell/GameManager.h"
#include "shell/SceneManager.h"
#include "tests/support/GameHarness.h"
#include "tests/support/StartedGameFixture.h"

// The whole game headless on its built-in categories, started up to the
// home screen; tests choose which categories are open and go to the
// selection screens the way the player does.
class SelectFixture : public StartedGameFixture {
protected:
    CategoryManager& categories() { return *game().CategoryManager; }
    LevelSelectScene& selection() { return *game().SceneManager->LevelSelectScene; }

    // The visible categories of the content list, in list order.
    std::vector<CategoryData> Visible() const {
        std::vector<CategoryData> visible;
        for (const CategoryData& c : AssetDownloadManager::Instance->Categories())
            if (!c.ViewDisabled) visible.push_back(c);
        return visible;
    }
    // Only the first `count` visible categories are open; the piles are rebuilt.
    void OpenOnly(size_t count) {
        const auto visible = Visible();
        ASSERT_GE(visible.size(), count);
        std::string indexes;
        for (size_t i = 0; i < count; ++i) indexes += (i ? "," : "") + std::to_string(visible[i].Index);
        record().CategoryIndexes = indexes;
        categories().UpdateCategoryPile();
        ASSERT_EQ(categories().GetActiveCategories(false).size(), count);
    }
    // Every question of `category` counted as played.
    void PlayAllOf(const CategoryData& category) {
        record().AddPlayedGameIds(game().LevelManager->GetAllLevelIds(category));
    }
    // The route from home (going home first); returns once the spin has landed.
    void ToLevelSelect() {
        if (harness->CurrentScene() != "HomeScene") {
            game().ShowHome(false);
            ASSERT_TRUE(RunUntil([this] { return harness->CurrentScene() == "HomeScene" && InputOn(); }));
        }
        game().ShowLevelSelect(nullptr);
        ASSERT_TRUE(RunUntil([this] { return harness->CurrentScene() == "LevelSelectScene" && InputOn(); }));
        Run(0.1);
    }
    // A finger on a node.
    static void Tap(Engine::Node& node) {
        auto& input = Engine::InputDispatcher::Instance();
        input.PointerDown(node.CanvasCenter());
        input.PointerUp(node.CanvasCenter());
    }
    // The record as the save file holds it now.
    GameData Saved() {
        StorageManager reader(game().StorageManager->SaveFilePath(), false);
        EXPECT_TRUE(reader.LoadData());
        return reader.GameData;
    }
    int CountOf(const std::string& event) const {
        std::ifstream in(AnalyticsLog::FilePath());
        int count = 0;
        for (std::string line; std::getline(in, line);)
            if (nlohmann::json::parse(line)["name"] == event) ++count;
        return count;
    }
    static bool Contains(const std::vector<CategoryData>& list, const CategoryData& category) {
        return std::any_of(list.begin(), list.end(), [&](const CategoryData& c) { return c.Index == category.Index; });
    }

};
