#include <gtest/gtest.h>

#include <fstream>

#include "engine/files/Settings.h"
#include "engine/input/InputDispatcher.h"
#include "engine/scene/Button.h"
#include "engine/scene/Text.h"
#include "engine/system/Reachability.h"
#include "foundation/presets/GamePreset.h"
#include "foundation/save/StorageManager.h"
#include "offers/CustomDialogManager.h"
#include "offers/ModulerCustomDialog.h"
#include "pass/BattlePassScrollScene.h"
#include "shell/GameManager.h"
#include "shell/SceneManager.h"
#include "shell/scenes/HomeScene.h"
#include "tests/support/GameHarness.h"

// The whole game started with a configuration file that holds a gift for
// the app start: after the start-up the home screen shows it, and taking it
// saves the gems at once. A player who has finished no level sees nothing.
TEST(RemoteDialogStartUp, TheAppStartGiftShowsOnTheHomeScreen) {
    for (const int level : {1, 0}) {
        SCOPED_TRACE("level " + std::to_string(level));
        GameHarness harness;
        const auto config = harness.DataFolder() / "config.json";
        std::ofstream(config) << R"({"play_cost":"0","re_roll_category":"10","timer_puzzle":"20",
            "fifty_fifty_hint":"10","re_roll_hint":"15","solve_it_hint":"25","locked_cat_play_cost":"30",
            "unlocked_cat_play_cost":"5","bonus_chest_slider":"1","base_gem_value":"2,5,10,20",
            "base_coin_value":"20,50,100,200","bonus_chest_value":"50,5","freebie_gems":"10",
            "freebie_coins":"100","freebie_noads":"1","daily_bonus_chest_feature":"0","bingo_day_timer":"1",
            "reset_cat_cost":"20","reroll_bingo_cost":"gem,30","quiz_options_delay":"1.0",
            "FalconAdsActive":"false","custom_dialog_vars":"gift",
            "gift":{"dialogType":"gems","location":"app-started","header":{"text":"Welcome Back"},
                    "currencyCount":{"gems":25},"callToActionButton":{"type":"free","label":"Take It"}}})";
        std::string error;
        ASSERT_TRUE(Engine::Settings::Instance().Load("", error)) << error;
        Engine::Settings::Instance().Set("RemoteConfigUrl", config.string());
        {
            StorageManager writer(harness.DataFolder() / GamePreset::Instance().GAMEDATA_FILENAME, false);
            writer.GameData.Level = level;
            writer.GameData.Gem = 40;
            ASSERT_TRUE(writer.SaveData());
        }
        Engine::Reachability::SetForcedOffline(false);  // a local file needs no network
        GameManager& game = harness.Game();
        harness.StartUp();
        ASSERT_TRUE(harness.RunUntil([&] { return game.StartUpFinished(); }, 30));
        // A first level reached opens the pass track first; closing it goes home.
        harness.Run(1);
        if (harness.CurrentScene() == "BattlePassScrollScene") game.SceneManager->BattlePassScrollScene->Close();
        ASSERT_TRUE(harness.RunUntil([&] { return harness.CurrentScene() == "HomeScene"; }, 10))
            << harness.CurrentScene();
        harness.Run(1);
        ModulerCustomDialog& view = *CustomDialogManager::Instance->ModulerDialog;
        ASSERT_EQ(CustomDialogManager::Instance->DialogList.size(), 1u);
        if (level == 0) {
            EXPECT_FALSE(view.IsOpen());
            Engine::Settings::Instance().Load("", error);
            continue;
        }
        ASSERT_TRUE(view.IsOpen());
        EXPECT_EQ(view.TitleText->GetText(), "Welcome Back");
        EXPECT_EQ(view.GemsValue->GetText(), "25");
        // The dialog takes every tap: the play control under it does nothing,
        // its own button takes the gift.
        const auto tap = [](Engine::Node& node) {
            Engine::InputDispatcher::Instance().PointerDown(node.CanvasCenter());
            Engine::InputDispatcher::Instance().PointerUp(node.CanvasCenter());
        };
        tap(*game.SceneManager->HomeScene->PlayButton);
        harness.Run(1);
        EXPECT_EQ(harness.CurrentScene(), "HomeScene");
        tap(*view.ActionButton);
        StorageManager reader(game.StorageManager->SaveFilePath(), false);
        ASSERT_TRUE(reader.LoadData());
        EXPECT_EQ(reader.GameData.Gem, 65);
        harness.Run(3);
        EXPECT_FALSE(view.ActiveSelf());
        Engine::Settings::Instance().Load("", error);
    }
}
