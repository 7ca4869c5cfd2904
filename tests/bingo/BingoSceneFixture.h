#pragma once
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "bingo/BingoCatCell.h"
#include "bingo/BingoRewardScene.h"
#include "bingo/BingoThumb.h"
#include "bingo/BingoThumbCell.h"
#include "play/GemPriceButton.h"
#include "rewards/AnimatedChest.h"
#include "content/CategoryManager.h"
#include "foundation/prefs/NativeData.h"
#include "services/AnalyticsLog.h"
#include "shell/SceneManager.h"
#include "shell/scenes/HomeScene.h"
#include "tests/support/StartedGameFixture.h"

// The whole game at the home screen with the daily bingo switched on and
// today's board made; helpers lay out a board, open the board screen and
// read what was saved and logged.
class BingoSceneFixture : public StartedGameFixture {
protected:
    void SetUp() override {
        StartedGameFixture::SetUp();
        Presets::Int("DailyBonusChestFeature").Value = 1;
        game().DailyBonusCheck(nullptr);
        Scenes().HomeScene->Load();
        ASSERT_EQ(Board().size(), 5u);
    }

    SceneManager& Scenes() { return *game().SceneManager; }
    BingoRewardScene& Screen() { return *Scenes().BingoRewardScene; }
    BingoBoard& Board() { return game().CategoryManager->BingoArray; }
    NativeData& Prefs() { return NativeData::Instance(); }
    BingoCatCell& CellOnScreen(int number) { return *Screen()._board[number / 5][number % 5]; }

    // Rewrites today's board: `completed` cells filled, the top row as the
    // winning line when `solved`, the chests of `opened` open.
    void LayOut(const std::vector<int>& completed, bool solved, const std::vector<int>& opened = {}) {
        for (auto& row : Board())
            for (BingoCellData& cell : row) {
                cell.Completed = cell.Number() == 12;
                cell.Selected = false;
                cell.ChestOpened = false;
            }
        for (int k : completed) Board()[k / 5][k % 5].Completed = true;
        if (solved)
            for (int k = 0; k < 5; ++k) Board()[0][k].Completed = Board()[0][k].Selected = true;
        for (int k : opened) Board()[k / 5][k % 5].ChestOpened = true;
        game().CategoryManager->SaveBingoBoard();
        Prefs().SetKey(PrefKeys::BINGO_COMPLETE, solved);
    }

    // Opens the board screen from the home screen's thumbnail.
    void OpenBoard() {
        Scenes().HomeScene->BingoThumb->OnClick();
        ASSERT_TRUE(RunUntil([this] { return harness->CurrentScene() == "BingoRewardScene" && InputOn(); }, 3));
        Run(0.3);
    }

    GameData Saved() {
        StorageManager reader(game().StorageManager->SaveFilePath(), false);
        EXPECT_TRUE(reader.LoadData());
        return reader.GameData;
    }

    std::vector<nlohmann::json> Events(const std::string& name) const {
        std::vector<nlohmann::json> found;
        std::ifstream in(AnalyticsLog::FilePath());
        for (std::string line; std::getline(in, line);) {
            auto event = nlohmann::json::parse(line);
            if (event["name"] == name) found.push_back(event);
        }
        return found;
    }
};
