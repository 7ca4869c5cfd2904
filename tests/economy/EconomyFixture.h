/*
 * Builds the surroundings the economy tests share and takes them down again. Much of the state is
 * process-wide (data folder, preference store, clock, random numbers, tweens, input), so SetUp
 * resets it and TearDown puts back or clears what could reach the next test. Tests change the live
 * player record, call the top bar or the item pool, and then step the tweens with Run. Results are
 * read from the nodes, the save file or the analytics log.
 */
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "economy/CurrencyOffers.h"
#include "economy/EarnItemManager.h"
#include "economy/TopBarPanel.h"
#include "engine/files/DataFolder.h"
#include "engine/input/InputDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/time/Clock.h"
#include "engine/time/Random.h"
#include "engine/tween/TweenManager.h"
#include "foundation/save/StorageManager.h"
#include "offers/CustomDialogManager.h"
#include "play/StageManager.h"
#include "services/AnalyticsLog.h"
#include "shell/GameManager.h"

// The economy on its own: a GameManager with a player record saved in a
// temporary data folder, a preference store there, a canvas root holding the
// top bar and the flying-item pool, and tweens stepped by hand in 1/60 s
// frames. Everything is removed afterwards.
class EconomyFixture : public ::testing::Test {
protected:
    static constexpr float Frame = 1.0f / 60.0f;

    void SetUp() override {
        // The last argument 0 keeps a driver that is already set in the environment.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        std::string pattern = (std::filesystem::temp_directory_path() / "quorvix-economy-XXXXXX").string();
        // mkdtemp replaces the six X characters inside the string itself, so pattern holds the
        // real folder name only after this call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        // Has to be read before Initialize switches the folder, or TearDown would have nothing to
        // go back to.
        previousDataFolder = Engine::DataFolder::Path();
        std::string error;
        ASSERT_TRUE(Engine::DataFolder::Initialize(folder.string(), error)) << error;
        ASSERT_TRUE(Engine::PreferenceStore::Shared().Open(folder / "preferences.sqlite3"));
        Engine::Clock::Instance().ResetForTests();
        // A fixed seed makes random draws repeat from run to run.
        Engine::Random::Instance().Seed(11);
        Engine::TweenManager::Instance().KillAll();

        storage = std::make_unique<StorageManager>(SaveFile(), false);
        storage->Load();
        // The game gets plain pointers; the fixture keeps ownership and must outlive their use.
        game.StorageManager = storage.get();
        game.StageManager = &stages;
        game.EventSystem = &Engine::InputDispatcher::Instance();
        game.ReleaseInput();

        root = Engine::Node::Create<Engine::Node>("Canvas");
        root->sizeDelta = {static_cast<float>(Engine::Renderer::CanvasWidth),
                           static_cast<float>(Engine::Renderer::CanvasHeight)};
        topBar = root->AddNew<TopBarPanel>();
        earnItems = root->AddNew<EarnItemManager>();
        game.TopBarPanel = topBar.get();
        game.EarnItemManager = earnItems.get();
        // Comes last, when the record is loaded and the game's pointers are set.
        topBar->Initialize();
    }

    void TearDown() override {
        // Tweens go before the nodes, so none is left to act on a node that has been released.
        Engine::TweenManager::Instance().KillAll();
        // These hooks are static and would otherwise carry a test's callbacks into the next one.
        CurrencyOffers::ShowNoCurrencyDialog = nullptr;
        CurrencyOffers::ShowStoreDialog = nullptr;
        CurrencyOffers::HideStoreDialog = nullptr;
        game.ReleaseInput();
        root.reset();
        // The database file lies in the temporary folder, so it is closed before that folder is
        // deleted.
        Engine::PreferenceStore::Shared().Close();
        std::string error;
        Engine::DataFolder::Initialize(previousDataFolder.string(), error);
        std::error_code ignored;
        // The error_code form reports a failed delete without throwing, so clean-up cannot fail
        // the test.
        std::filesystem::remove_all(folder, ignored);
    }

    // A reference to the record in memory; changing it does not by itself write the save file.
    GameData& Record() { return storage->GameData; }
    std::filesystem::path SaveFile() const { return folder / "player.dat"; }

    // The record as it stands in the save file.
    GameData SavedRecord() const {
        // A second manager reads the file afresh, so changes not yet saved do not show up here.
        StorageManager reader(SaveFile(), false);
        EXPECT_TRUE(reader.LoadData());
        return reader.GameData;
    }

    // Plays the tweens for `seconds` of frames.
    void Run(float seconds) {
        // Time moves in whole frames, rounded up: Run(0.01f) still plays a full 1/60 s. The small
        // margin keeps rounding in the sum of t from adding a frame. Only the tweens are stepped,
        // not the Clock.
        for (float t = 0; t < seconds - 1e-6f; t += Frame) Engine::TweenManager::Instance().Update(Frame);
    }

    bool InputEnabled() const { return Engine::InputDispatcher::Instance().Enabled(); }

    // The names of the analytics events sent so far, in order.
    std::vector<std::string> AnalyticsNames() const {
        std::vector<std::string> names;
        // If the log cannot be opened, the loop reads nothing and the list is empty. Each line
        // must be a complete JSON object with a text "name", or this throws.
        std::ifstream in(AnalyticsLog::FilePath());
        for (std::string line; std::getline(in, line);) names.push_back(nlohmann::json::parse(line)["name"]);
        return names;
    }

    std::filesystem::path folder;
    std::filesystem::path previousDataFolder;
    // Members are destroyed in reverse order, so the nodes and the storage go before the game that
    // points to them.
    GameManager game;
    StageManager stages;
    CustomDialogManager customDialogs;
    std::unique_ptr<StorageManager> storage;
    std::shared_ptr<Engine::Node> root;
    std::shared_ptr<TopBarPanel> topBar;
    std::shared_ptr<EarnItemManager> earnItems;
};
