#include <algorithm>
#include <fstream>
#include <functional>
#include <set>
#include <string>

#include "economy/EarnItem.h"
#include "economy/EarnItemManager.h"
#include "engine/scene/Text.h"
#include "content/AssetDownloadManager.h"
#include "content/CategoryManager.h"
#include "foundation/prefs/NativeData.h"
#include "services/AnalyticsLog.h"
#include "play/HintButton.h"
#include "play/LevelCompleteScene.h"
#include "play/LevelManager.h"
#include "tests/play/PlayFlow.h"

namespace {
// How one question of a level is played.
enum class Play { RightAt15, RightAt14, Wrong, SolveIt };
}  // namespace

class LevelFlow : public PlayFlow {
protected:
    void PlayQuestion(Play how) {
        switch (how) {
            case Play::RightAt15:
            case Play::RightAt14:
                ASSERT_TRUE(WaitForTimer(how == Play::RightAt15 ? 15 : 14));
                Tap(*scene().CorrectOption());
                break;
            case Play::Wrong:
                Tap(WrongOption());
                break;
            case Play::SolveIt:
                Tap(*scene().SolveItButton);
                break;
        }
        ASSERT_TRUE(RunUntil([this] { return scene().QuestionOver(); }, 5));
    }
    // Plays a whole level and waits for the screen that follows it.
    void PlayLevel(const std::vector<Play>& questions, bool event = false) {
        if (event) {
            game().ShowEventGame(category);
            ASSERT_TRUE(WaitForAnswers());
        } else {
            StartLevel(category);
        }
        for (size_t i = 0; i < questions.size(); ++i) {
            PlayQuestion(questions[i]);
            if (i + 1 < questions.size()) ASSERT_TRUE(NextQuestion()) << "question " << i + 2;
        }
        ASSERT_TRUE(RunUntil([this] { return harness->CurrentScene() != "GameScene"; }, 10));
    }
};

// The level's stars decide its record and its result screen: 75 and more
// earn the category a gold chest and a bonus chest screen; below, the
// level-end screen with the chest from 25 stars, or next and home.
TEST_F(LevelFlow, ScoresRecordsAndResultScreens) {
    const Play right = Play::RightAt15;
    struct Case {
        const char* what;
        std::vector<Play> questions;
        int total, percent, chests;
        const char* screen;
        bool claimOffered;
    } const cases[] = {
        {"five right with 15 s left", {right, right, right, right, right}, 75, 100, 1, "MultiBonusChestScene", false},
        {"one second short", {right, right, right, right, Play::RightAt14}, 74, 100, 0, "LevelCompleteScene", true},
        {"solve-it on every question", {Play::SolveIt, Play::SolveIt, Play::SolveIt, Play::SolveIt, Play::SolveIt},
         100, 100, 1, "MultiBonusChestScene", false},
        {"all wrong", {Play::Wrong, Play::Wrong, Play::Wrong, Play::Wrong, Play::Wrong}, 0, 0, 0, "LevelCompleteScene",
         false},
    };
    int level = 0;
    int stars = 0;
    std::set<std::string> played;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        record().Gem = 1000;
        const int chestsBefore = category.ChestCount();
        PlayLevel(c.questions);
        EXPECT_EQ(stages().TotalScore(), c.total);
        EXPECT_EQ(stages().TotalCorrectPercentage(), c.percent);
        EXPECT_EQ(record().Level, ++level);
        stars += c.total;
        EXPECT_EQ(category.StarsCount(), stars);
        EXPECT_EQ(category.ChestCount(), chestsBefore + c.chests);
        // Five new ids, every level, whatever its score.
        for (const auto& id : game().LevelManager->CurrentCategoryPuzzleListUniqueIds()) EXPECT_TRUE(played.insert(id).second);
        EXPECT_EQ(played.size(), 5u * level);
        StorageManager reread(game().StorageManager->SaveFilePath(), false);
        ASSERT_TRUE(reread.LoadData());
        EXPECT_EQ(reread.GameData, record()) << "the level is saved at once";
        ASSERT_TRUE(WaitForScene(c.screen));
        if (std::string(c.screen) == "LevelCompleteScene") {
            auto& end = *game().SceneManager->LevelCompleteScene;
            Run(3.5);
            EXPECT_EQ(end.ClaimChestButton->anchoredPosition.y == LevelCompleteScene::ClaimShownY, c.claimOffered);
            EXPECT_EQ(end.NextLevelButton->anchoredPosition.x == LevelCompleteScene::SideShownX, !c.claimOffered);
        }
    }
    // The category's running totals are kept by its Name, for the category
    // completion event; each level sent its level_complete event.
    const std::string totals =
        NativeData::Instance().GetKey<std::string>(PrefKeys::CATEGORY_LOGGER_DATA, category.Name, std::string());
    EXPECT_EQ(totals.rfind("249|300|", 0), 0u) << totals;
    std::ifstream log(AnalyticsLog::FilePath());
    int levelEvents = 0;
    for (std::string line; std::getline(log, line);) levelEvents += line.find("\"level_complete\"") != std::string::npos;
    EXPECT_EQ(levelEvents, 4);
}

// In event mode the event counter and the event's played list take the
// level; the category's stars and the ordinary counter stay.
TEST_F(LevelFlow, EventLevelRecordsInEventMode) {
    const Play right = Play::RightAt15;
    PlayLevel({right, right, Play::Wrong, right, right}, true);
    EXPECT_EQ(record().EventLevel, 1);
    EXPECT_EQ(record().Level, 0);
    EXPECT_EQ(record().PlayedGameIds, "");
    EXPECT_EQ(std::count(record().EventGameIds->begin(), record().EventGameIds->end(), ','), 4);
    EXPECT_EQ(category.StarsCount(), 0);
    ASSERT_TRUE(WaitForScene("LevelCompleteScene"));
    EXPECT_EQ(game().SceneManager->LevelCompleteScene->LevelTxt->GetText(), "Level 1\nComplete!");
}

// Around the claim threshold: from 25 stars the chest is offered, below
// it the next-level and home buttons slide in.
TEST_F(LevelFlow, LevelEndButtonBands) {
    auto& end = *game().SceneManager->LevelCompleteScene;
    for (int total : {24, 25}) {
        stages().Scores = {total, 0, 0, 0, 0};
        end.UpdateButtons(0);
        Run(0.5);
        const bool claim = total >= 25;
        EXPECT_EQ(end.ClaimChestButton->anchoredPosition.y, claim ? LevelCompleteScene::ClaimShownY
                                                                   : LevelCompleteScene::ClaimHiddenY)
            << total;
        EXPECT_EQ(end.NextLevelButton->anchoredPosition.x == LevelCompleteScene::SideShownX, !claim) << total;
        EXPECT_EQ(end.HomeButton->anchoredPosition.x == -LevelCompleteScene::SideShownX, !claim) << total;
    }
}

// A wheel value of 25 flies 20 stars (the most shown) and still adds
// exactly 25, lifting a total of 20 into the chest band.
TEST_F(LevelFlow, WheelBonusAddsItsWholeValue) {
    auto& end = *game().SceneManager->LevelCompleteScene;
    stages().Scores = {20, 0, 0, 0, 0};
    end.OnBonusVideoWatched(25);
    Run(0.1);
    int flying = 0;
    for (EarnItem* item : game().EarnItemManager->Items()) flying += item->ActiveSelf();
    EXPECT_EQ(flying, 20);
    ASSERT_TRUE(RunUntil([&] { return end.ClaimChestButton->anchoredPosition.y == LevelCompleteScene::ClaimShownY; }, 5));
    EXPECT_EQ(stages().TotalScore(), 45);
    EXPECT_TRUE(game().EventSystem->Enabled());
}

// The level that reaches a category's UnlockLevel opens it at once (no
// restart, no dialog), marks it as the new unlock, and the next category's
// AvailableLevel brings its unlock offer.
TEST_F(LevelFlow, LevelEndOpensWhatTheNewLevelReaches) {
    CategoryManager& categories = *game().CategoryManager;
    const CategoryData* disney = AssetDownloadManager::Instance->CategoryByName("Disney");
    ASSERT_NE(disney, nullptr);
    ASSERT_EQ(disney->UnlockLevel, 3);
    record().Level = 2;
    record().CategoryIndexes = "1,2";
    categories.UpdateCategoryPile();
    NativeData::Instance().DeleteKey(PrefKeys::NEW_UNLOCK_CATEGORY);
    const auto holdsDisney = [&] {
        const auto active = categories.GetActiveCategories(false);
        return std::any_of(active.begin(), active.end(), [&](const CategoryData& c) { return c.Index == disney->Index; });
    };
    ASSERT_FALSE(holdsDisney());

    PlayLevel({Play::Wrong, Play::Wrong, Play::Wrong, Play::Wrong, Play::Wrong});
    EXPECT_EQ(record().Level, 3);
    EXPECT_TRUE(holdsDisney());
    EXPECT_EQ(NativeData::Instance().GetKey<std::string>(PrefKeys::NEW_UNLOCK_CATEGORY), "Disney");
    StorageManager reread(game().StorageManager->SaveFilePath(), false);
    ASSERT_TRUE(reread.LoadData());
    EXPECT_TRUE(reread.GameData.IsCategoryIndexExists(disney->Index));
    ASSERT_TRUE(categories.AvailableToUnlockCatgory().has_value());
    EXPECT_EQ(categories.AvailableToUnlockCatgory()->Name, "The 90s");
}
