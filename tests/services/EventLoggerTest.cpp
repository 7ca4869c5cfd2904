#include <gtest/gtest.h>

#include <set>

#include "engine/storage/PreferenceStore.h"
#include "play/LevelManager.h"
#include "play/StageManager.h"
#include "services/EventLogger.h"
#include "tests/services/EventLogFixture.h"

namespace {
class EventLoggerTest : public EventLogFixture {
protected:
    void SetUp() override {
        EventLogFixture::SetUp();
        category.Name = "world_capitals";
        category.DisplayName = "World Capitals";
        levels().CurrentCategory = category;
        levels().CurrentPuzzleEvent.reset();
    }
    LevelManager& levels() { return *game().LevelManager; }
    static void SetCounter(const std::string& key, const std::string& value) {
        Engine::PreferenceStore::Shared().Set(key, value);
    }
    static std::string CounterText(const std::string& key) {
        return Engine::PreferenceStore::Shared().Get(key).value_or("");
    }
    // The milestone events of the analytics log: all but the level's own.
    static std::set<std::string> Milestones() {
        std::set<std::string> names;
        for (const auto& name : Names("analytics"))
            if (name != "level_up") names.insert(name);
        return names;
    }
    // A level of five questions with these ids and intensities is on the stage.
    void PlayedLevel(const std::vector<std::pair<std::string, int>>& questions, std::array<int, 5> scores) {
        levels().CurrentPuzzleList.clear();
        for (const auto& [id, intensity] : questions) {
            Level question;
            question.Id = id;
            question.Intensity = intensity;
            levels().CurrentPuzzleList.push_back(question);
        }
        game().StageManager->Scores = scores;
    }

    CategoryData category;
};

// The level, question and solved milestones of a finished level, in both
// modes, with the attribution events that go with them.
TEST_F(EventLoggerTest, LevelMilestonesFollowTheirTables) {
    struct Case {
        int level;
        bool eventMode;
        std::set<std::string> analytics;
        std::set<std::string> attribution;
    };
    const std::vector<Case> cases = {
        {2, false, {"question_10_completed"}, {"level_up", "question_10_completed"}},
        {10, false, {"question_50_completed", "level_10_completed"},
         {"level_up", "question_50_completed", "level_10_completed"}},
        {15, false, {"level_solved_15"}, {"level_up"}},
        {20, false, {"level_20_completed"}, {"level_up", "level_20_completed"}},
        {30, false, {"level_30_completed", "level_solved_30"}, {"level_up", "level_30_completed"}},
        {11, false, {}, {"level_up"}},
        {10, true, {"question_50_completed", "level_10_completed", "event_cat_10"},
         {"level_up", "question_50_completed", "level_10_completed"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + (c.eventMode ? " (event)" : ""));
        ClearLog();
        SetCounter("fresh_installed_user", "0");
        SetCounter("session_puzzle_count", "0");
        if (c.eventMode) {
            levels().CurrentCategory.reset();
            levels().CurrentPuzzleEvent = category;
        }
        EventLogger::LevelUp(c.level);
        EXPECT_EQ(Milestones(), c.analytics);
        const auto attribution = Names("attribution");
        EXPECT_EQ(std::set<std::string>(attribution.begin(), attribution.end()), c.attribution);
        if (c.eventMode) {
            EXPECT_EQ(Last("analytics", "event_cat_10")["parameters"]["category_name"], "World Capitals");
        }
    }
}

// The fourth level of a run sends the run milestone; in the player's first
// run (no level finished when it began) also the first-run one, which later
// runs no longer count.
TEST_F(EventLoggerTest, RunMilestonesCountLevelsOfTheRunAndOfTheFirstRun) {
    // Levels 11 to 14 and 21 to 24 reach no milestone of their own.
    record().Level = 0;
    record().EventLevel = 0;
    EventLogger::GameStarted();
    ClearLog();
    for (int level = 11; level <= 13; ++level) EventLogger::LevelUp(level);
    EXPECT_EQ(Milestones(), std::set<std::string>{});
    EventLogger::LevelUp(14);
    EXPECT_EQ(Milestones(), (std::set<std::string>{"session_puzzlcomp_4", "first_session_puzzlecomp_4"}));

    record().Level = 14;
    EventLogger::GameStarted();
    EXPECT_EQ(CounterText("session_puzzle_count"), "0");
    EXPECT_EQ(CounterText("fresh_installed_user"), "0");
    for (int level = 21; level <= 23; ++level) EventLogger::LevelUp(level);
    ClearLog();
    EventLogger::LevelUp(24);
    EXPECT_EQ(Milestones(), (std::set<std::string>{"session_puzzlcomp_4"}));
    EXPECT_EQ(CounterText("fresh_user_puzzle_count"), "4");
}

// The tenth rewarded video ever sends its milestone; the ninth and the
// eleventh do not. Each view also goes to attribution and, with its value,
// to the social SDK.
TEST_F(EventLoggerTest, TheTenthVideoSendsItsMilestone) {
    SetCounter("video_ad_view_lifetime", "8");
    for (int view = 9; view <= 11; ++view) {
        SCOPED_TRACE("view " + std::to_string(view));
        ClearLog();
        EventLogger::VideoAdView("bonus_chest");
        const auto analytics = Names("analytics");
        EXPECT_EQ(analytics.size(), view == 10 ? 2u : 1u);
        EXPECT_EQ(std::count(analytics.begin(), analytics.end(), "video_ad_view_10"), view == 10 ? 1 : 0);
        EXPECT_EQ(Names("attribution"), std::vector<std::string>{"video_ad_view"});
        const auto social = Last("social", "video_ad_view");
        EXPECT_EQ(social["parameters"]["value"], 1.0);
        EXPECT_EQ(social["kinds"]["value"], "float");
    }
    EXPECT_EQ(CounterText("video_ad_view_lifetime"), "11");

    // A damaged counter counts from 0 again rather than from its leading digits.
    SetCounter("video_ad_view_lifetime", "9x");
    EventLogger::VideoAdView("bonus_chest");
    EXPECT_EQ(CounterText("video_ad_view_lifetime"), "1");
}

// Event names built from an argument, and the index that sends nothing.
TEST_F(EventLoggerTest, NamedFromTheirArguments) {
    record().Level = 7;
    struct Case {
        std::function<void()> send;
        std::vector<std::string> names;
    };
    const std::vector<Case> cases = {
        {[] { EventLogger::BonusChest(0); }, {}},
        {[] { EventLogger::BonusChest(4); }, {}},
        {[] { EventLogger::BonusChest(1); }, {"bonus_chest1"}},
        {[] { EventLogger::BonusChest(3); }, {"bonus_chest2_x2"}},
        {[] { EventLogger::NoCurrency("gems"); }, {"out_of_gems"}},
        {[] { EventLogger::CurrencyBalance(10000, "coin"); }, {"coin_balance_10000"}},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE("case " + std::to_string(i));
        ClearLog();
        cases[i].send();
        EXPECT_EQ(Names("analytics"), cases[i].names);
    }
    EXPECT_EQ(Last("analytics", "coin_balance_10000")["parameters"]["level_number"], "7");
}

// LevelComplete adds each level to the category's record under its Name, and
// CategoryCompleted, called with that Name, reads it back as numbers.
TEST_F(EventLoggerTest, CategoryRecordIsWrittenAndReadBack) {
    PlayedLevel({{"q1", 1}, {"q2", 2}, {"q3", 3}, {"q4", 1}, {"q5", 2}}, {20, 15, 0, 10, 5});
    EventLogger::LevelComplete(1);
    const auto complete = Last("analytics", "level_complete");
    EXPECT_EQ(complete["parameters"]["star_count"], 50);
    EXPECT_EQ(complete["parameters"]["category_name"], "World Capitals");
    EXPECT_EQ(complete["kinds"]["star_count"], "integer");
    EXPECT_EQ(complete["kinds"]["category_name"], "text");
    EXPECT_EQ(complete["parameters"]["question_identifier"], "q1,q2,q3,q4,q5");
    PlayedLevel({{"q6", 3}, {"q7", 3}, {"q8", 3}, {"q9", 3}, {"q10", 3}}, {20, 20, 20, 20, 20});
    EventLogger::LevelComplete(2);

    ClearLog();
    EventLogger::CategoryCompleted("world_capitals");
    const auto completed = Last("analytics", "category_completed");
    ASSERT_FALSE(completed.is_null());
    EXPECT_EQ(completed["parameters"]["category_name"], "world_capitals");
    EXPECT_EQ(completed["parameters"]["category_star_count"], 150);
    EXPECT_EQ(completed["parameters"]["category_correct_percent"], 180);
    EXPECT_EQ(completed["parameters"]["category_difficulty_sum"], 24);
    EXPECT_EQ(completed["parameters"]["cat_question_identifier"], "q1,q2,q3,q4,q5,q6,q7,q8,q9,q10");
    EXPECT_EQ(Names("attribution"), std::vector<std::string>{"category_completed"});

    // A category with no record sends only its attribution event.
    ClearLog();
    EventLogger::CategoryCompleted("no_such_category");
    EXPECT_TRUE(Names("analytics").empty());
    EXPECT_EQ(Names("attribution"), std::vector<std::string>{"category_completed"});
}

// Without consent the attribution and social events stay out of the log;
// the game's own analytics are still written.
TEST_F(EventLoggerTest, WithoutConsentOnlyTheGamesOwnEventsAreWritten) {
    ConsentManager::Instance->HasConsent = false;
    EventLogger::QuestionCompleted(true, "World Capitals", 2, "q1", 3);
    EventLogger::VideoAdView("free_coins");
    EXPECT_EQ(Names("analytics"), (std::vector<std::string>{"question_completed", "video_ad_view"}));
    EXPECT_TRUE(Names("attribution").empty());
    EXPECT_TRUE(Names("social").empty());
}
}  // namespace
