#pragma once
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/files/Settings.h"
#include "engine/input/InputDispatcher.h"
#include "foundation/presets/Presets.h"
#include "foundation/save/StorageManager.h"
#include "play/StageManager.h"
#include "services/AnalyticsLog.h"
#include "shell/GameManager.h"
#include "shell/SceneManager.h"
#include "tests/support/GameHarness.h"
#include "tests/support/StartedGameFixture.h"

// The whole game headless, started up to the home screen, from where a test
// sends the player to a chest screen with a chosen star total, as the end of
// a level does.
class ChestSceneFixture : public StartedGameFixture {
protected:
    // Long enough for any opening: frames, rising amounts, the last second
    // and the chests' move.
    static constexpr double OpeningSeconds = 3.5;


    // The record as the save file holds it now.
    GameData Saved() {
        StorageManager reader(game().StorageManager->SaveFilePath(), false);
        EXPECT_TRUE(reader.LoadData());
        return reader.GameData;
    }

    // A finished level of `stars` routed to its result screen (the bonus
    // screens from 75 on, with the ticker switch `slider`).
    void FinishLevel(int stars, int slider = 0) {
        Presets::Int("BonusChestSlider").Value = slider;
        StageManager& stages = *game().StageManager;
        stages.ResetScore();
        stages.Scores[0] = stars;
        game().BlockInput();
        game().LevelCompleted(game().SceneManager->CurrentActiveScene, 0);
        Run(0.4);
    }

    // The names of the analytics events sent so far.
    std::vector<std::string> Events() const {
        std::vector<std::string> names;
        std::ifstream in(AnalyticsLog::FilePath());
        for (std::string line; std::getline(in, line);) {
            const auto event = nlohmann::json::parse(line);
            if (event["service"] == "analytics") names.push_back(event["name"]);
        }
        return names;
    }
    int CountOf(const std::string& event) const {
        const auto names = Events();
        return static_cast<int>(std::count(names.begin(), names.end(), event));
    }

};
