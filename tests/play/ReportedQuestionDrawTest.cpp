#include <gtest/gtest.h>

#include "content/QuestionCache.h"
#include "content/QuestionFlags.h"
#include "engine/files/DataFolder.h"
#include "foundation/save/StorageManager.h"
#include "play/LevelManager.h"
#include "shell/GameManager.h"
#include "tests/foundation/TempFolder.h"

// Reported questions are left out of the remaining counts in both modes and
// with the hard-mode filter, without being counted out twice when they were
// also played or are too easy for hard mode anyway.
TEST(ReportedQuestionDraw, CountsLeaveOutReportedQuestionsOnce) {
    TempFolder folder;
    const auto previous = Engine::DataFolder::Path();
    std::string error;
    ASSERT_TRUE(Engine::DataFolder::Initialize(folder.path.string(), error)) << error;
    GameManager game;
    StorageManager storage(folder / "gamedata.dat", false);
    LevelManager levels;
    game.StorageManager = &storage;
    game.LevelManager = &levels;
    std::vector<Level> questions;
    for (int i = 0; i < 8; ++i) {
        Level level;
        level.Id = "q" + std::to_string(i);
        level.Intensity = 1 + i % 5;  // q0..q7: 1 2 3 4 5 1 2 3
        level.Options = {"a", "b", "c", "d"};
        questions.push_back(level);
    }
    QuestionCache::Instance().Clear();
    QuestionCache::Instance().Store("c", questions);
    storage.GameData.PlayedGameIds = "q2";
    storage.GameData.EventGameIds = "q4";
    for (const char* id : {"q1", "q2", "q3"}) QuestionFlags::Player().Add(id, QuestionFlags::Reason::Wrong, "", {});

    struct Case {
        GameType mode;
        bool hard;
        int remain;
    } const cases[] = {
        {GameType::DEFAULT, false, 8 - 1 - 2},  // q2 played and reported counts once
        {GameType::DEFAULT, true, 4 - 1 - 1},   // of q2, q3, q4, q7: q2 played, q3 reported; q1 is easy anyway
        {GameType::EVENT, false, 8 - 1 - 3},
        {GameType::EVENT, true, 4 - 1 - 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(int(c.mode)) + (c.hard ? " hard" : ""));
        EXPECT_EQ(levels.PuzzleRemainCount("c", c.mode, c.hard), c.remain);
    }
    levels.GenerateRandomPuzzleList("c", GameType::DEFAULT);
    for (const Level& drawn : levels.CurrentPuzzleList) EXPECT_TRUE(drawn.Id != "q1" && drawn.Id != "q3") << drawn.Id;
    EXPECT_EQ(levels.CurrentPuzzleList.size(), 5u);
    QuestionCache::Instance().Clear();
    Engine::DataFolder::Initialize(previous.string(), error);
}
