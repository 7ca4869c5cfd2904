#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "content/QuestionCache.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/time/Random.h"
#include "foundation/prefs/NativeData.h"
#include "foundation/save/StorageManager.h"
#include "play/DifficultyProfile.h"
#include "play/LevelManager.h"
#include "shell/GameManager.h"
#include "tests/foundation/TempFolder.h"

namespace {

// Questions with the given intensities, ids "<prefix><n>".
std::vector<Level> Questions(const std::string& prefix, const std::vector<int>& intensities) {
    std::vector<Level> list;
    for (size_t i = 0; i < intensities.size(); ++i) {
        Level level;
        level.Id = prefix + std::to_string(i);
        level.Intensity = intensities[i];
        level.Options = {"a", "b", "c", "d"};
        list.push_back(level);
    }
    return list;
}

std::vector<int> Intensities(const std::vector<Level>& levels) {
    std::vector<int> values;
    for (const Level& level : levels) values.push_back(level.Intensity);
    return values;
}

std::set<std::string> Ids(const std::vector<Level>& levels) {
    std::set<std::string> ids;
    for (const Level& level : levels) ids.insert(level.Id);
    return ids;
}

}  // namespace

// The selection with a player record and a preference store of its own and
// the shared question cache emptied.
class LevelSelection : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Engine::PreferenceStore::Shared().Open(folder / "preferences.sqlite3"));
        NativeData::Instance().DeleteKey(PrefKeys::PLAYING_HARD_MODE);
        game.StorageManager = &storage;
        game.LevelManager = &levels;
        QuestionCache::Instance().Clear();
        Engine::Random::Instance().Seed(1234);
    }
    void TearDown() override {
        QuestionCache::Instance().Clear();
        Engine::PreferenceStore::Shared().Close();
    }

    void Cache(const std::string& name, std::vector<Level> list) { QuestionCache::Instance().Store(name, std::move(list)); }
    void PlayHard(bool unlocked, bool switchedOn) {
        storage.GameData.HardMode = unlocked ? 1 : 0;
        NativeData::Instance().SetKey(PrefKeys::PLAYING_HARD_MODE, switchedOn);
    }

    TempFolder folder;
    GameManager game;
    StorageManager storage{folder / "gamedata.dat", false};
    LevelManager levels;
};

// Of the 100 rolls, each profile sends 60/20/10/7/3 and 0/0/30/35/35 to the
// five buckets.
TEST(DifficultyProfile, SharesOfTheHundredRolls) {
    std::map<bool, std::vector<int>> expected{{false, {60, 20, 10, 7, 3}}, {true, {0, 0, 30, 35, 35}}};
    for (const auto& [hard, shares] : expected) {
        std::vector<int> counted(DifficultyProfile::BucketCount, 0);
        int previous = 0;
        for (int roll = 0; roll < DifficultyProfile::RollRange; ++roll) {
            const int bucket = DifficultyProfile::TargetBucket(roll, hard);
            EXPECT_GE(bucket, previous) << "rolls map to buckets in order, roll " << roll;
            previous = bucket;
            ++counted[bucket];
        }
        EXPECT_EQ(counted, shares) << (hard ? "hard" : "normal");
    }
}

// Wherever the targets land, a slot takes the nearest non-empty bucket above
// it, else below; the level is always full while questions last.
TEST_F(LevelSelection, FallBacksFillEverySlot) {
    struct Case {
        const char* what;
        std::vector<int> intensities;
        bool hard;
        std::vector<int> level;  // expected intensities, in slot order
    };
    const Case cases[] = {
        {"only intensity 1 left", {1, 1, 1, 1, 1, 1, 1}, false, {1, 1, 1, 1, 1}},
        {"only intensity 1 left, hard", {1, 1, 1, 1, 1, 1}, true, {1, 1, 1, 1, 1}},
        // Hard targets 2 to 4 find nothing above and fall to intensity 2 first, then 1.
        {"hard with only 1 and 2 left", {1, 2, 1, 2, 1, 2}, true, {2, 2, 2, 1, 1}},
        // Hard targets all land on 3 to 5; with 5 the only one above, every slot climbs to it.
        {"hard with only 1 and 5", {1, 1, 1, 1, 1, 5, 5, 5, 5, 5}, true, {5, 5, 5, 5, 5}},
    };
    for (const Case& c : cases) {
        PlayHard(c.hard, c.hard);
        for (uint64_t seed = 1; seed <= 20; ++seed) {
            Engine::Random::Instance().Seed(seed);
            const auto list = Questions("q", c.intensities);
            const auto level = levels.IntensityRandomLevels(list, 5, false);
            EXPECT_EQ(Intensities(level), c.level) << c.what << ", seed " << seed;
            EXPECT_EQ(Ids(level).size(), level.size()) << c.what << ": a question placed twice";
        }
    }
}

// The hard profile needs hard mode unlocked in the record and switched on.
TEST_F(LevelSelection, HardProfileOnlyWhenUnlockedAndSwitchedOn) {
    struct Case {
        bool unlocked, switchedOn, hardProfile;
    } const cases[] = {{true, true, true}, {false, true, false}, {true, false, false}};
    std::vector<int> mix(40, 1);
    mix.insert(mix.end(), 40, 5);
    const auto list = Questions("q", mix);
    for (const Case& c : cases) {
        PlayHard(c.unlocked, c.switchedOn);
        EXPECT_EQ(levels.UsesHardProfile(), c.hardProfile);
        int hardOnes = 0;
        for (int draw = 0; draw < 20; ++draw)
            for (const Level& level : levels.IntensityRandomLevels(list, 5, false)) hardOnes += level.Intensity == 5;
        // Hard: every slot climbs to intensity 5; normal: the 60 % aimed at
        // intensity 1 stay there (the rest climb to 5).
        if (c.hardProfile) EXPECT_EQ(hardOnes, 100);
        else EXPECT_LT(hardOnes, 70);
    }
}

// Drawn slots come easiest first, and an intensity outside 1 to 5 is drawn
// from the nearest bucket instead of being lost.
TEST_F(LevelSelection, OrderAndIntensitiesOutOfRange) {
    const auto odd = Questions("odd", {0, -3, 9, 12, 1});
    EXPECT_EQ(Ids(levels.IntensityRandomLevels(odd, 5, false)), Ids(odd));

    const auto spread = Questions("q", {1, 2, 3, 4, 5, 1, 2, 3, 4, 5, 1, 2, 3, 4, 5});
    for (int draw = 0; draw < 20; ++draw) {
        const auto level = levels.IntensityRandomLevels(spread, 5, false);
        ASSERT_EQ(level.size(), 5u);
        EXPECT_TRUE(std::is_sorted(level.begin(), level.end(),
                                   [](const Level& a, const Level& b) { return a.Intensity < b.Intensity; }));
    }
    // Fewer questions than slots: the level is short, never padded.
    EXPECT_EQ(levels.IntensityRandomLevels(Questions("few", {1, 3}), 5, false).size(), 2u);
}

// Played ids are whole ids of one mode: ordinary play and events keep apart,
// "q1" does not hide "q10", and an id finished in one category is finished
// in every category that has it.
TEST_F(LevelSelection, PlayedIdsPerModeAndWholeIds) {
    Cache("animals", Questions("q", std::vector<int>(12, 1)));  // q0 .. q11
    auto shared = Questions("other", {1, 1});
    shared[0].Id = "q3";
    Cache("mixed", shared);
    storage.GameData.PlayedGameIds = "q1,q3";
    storage.GameData.EventGameIds = "q2";

    struct Case {
        const char* category;
        GameType mode;
        std::set<std::string> excluded;
    } const cases[] = {
        {"animals", GameType::DEFAULT, {"q1", "q3"}},
        {"animals", GameType::EVENT, {"q2"}},
        {"mixed", GameType::DEFAULT, {"q3"}},
    };
    for (const Case& c : cases) {
        levels.LoadUniquePuzzleList(c.category, c.mode);
        const auto candidates = Ids(levels.CandidateList());
        for (const auto& id : c.excluded) EXPECT_FALSE(candidates.count(id)) << id << " in " << c.category;
        const int total = levels.PuzzleTotalCount(c.category);
        EXPECT_EQ(static_cast<int>(candidates.size()), total - static_cast<int>(c.excluded.size())) << c.category;
        EXPECT_EQ(levels.PuzzleRemainCount(c.category, c.mode, false), static_cast<int>(candidates.size()));
    }
    EXPECT_TRUE(Ids(levels.CandidateList()).count("other1"));
    EXPECT_EQ(levels.PuzzleRemainCount("unknown", GameType::DEFAULT, false), 0);
}

TEST_F(LevelSelection, HardCountLeavesOutIntensityOneAndTwo) {
    Cache("c", Questions("q", {1, 2, 3, 4, 5, 3}));
    storage.GameData.PlayedGameIds = "q5";
    EXPECT_EQ(levels.PuzzleRemainCount("c", GameType::DEFAULT, true), 3);
    EXPECT_EQ(levels.PuzzleRemainCount("c", GameType::DEFAULT, false), 5);
}

// The re-roll never brings a question that is in the level now: with one
// candidate outside the level it is always that one, and the question it
// replaced becomes the outside one.
TEST_F(LevelSelection, RerollNeverRepeatsAQuestionOnScreen) {
    Cache("c", Questions("q", {1, 2, 3, 4, 5, 3}));
    levels.GenerateRandomPuzzleList("c", GameType::DEFAULT);
    ASSERT_EQ(levels.CurrentPuzzleList.size(), 5u);
    for (int reroll = 0; reroll < 30; ++reroll) {
        const auto before = Ids(levels.CurrentPuzzleList);
        std::string outside;
        for (const auto& id : Ids(levels.CandidateList()))
            if (!before.count(id)) outside = id;
        const int slot = reroll % 5;
        const std::string replaced = levels.CurrentPuzzleList[slot].Id;
        levels.ReFillSpecificIndex(slot, "c");
        EXPECT_EQ(levels.CurrentPuzzleList[slot].Id, outside);
        EXPECT_EQ(Ids(levels.CurrentPuzzleList).size(), 5u) << "a question twice in the level";
        EXPECT_FALSE(Ids(levels.CurrentPuzzleList).count(replaced));
    }
    // The candidates stay those of the level start.
    EXPECT_EQ(levels.CandidateList().size(), 6u);
}

TEST_F(LevelSelection, RerollWithoutAnOutsideCandidateKeepsTheQuestion) {
    Cache("c", Questions("q", {1, 1, 1, 1, 1}));
    levels.GenerateRandomPuzzleList("c", GameType::DEFAULT);
    const auto before = levels.CurrentCategoryPuzzleListUniqueIds();
    testing::internal::CaptureStderr();
    levels.ReFillSpecificIndex(0, "c");
    EXPECT_NE(testing::internal::GetCapturedStderr().find("No other unplayed question"), std::string::npos);
    EXPECT_EQ(levels.CurrentCategoryPuzzleListUniqueIds(), before);
}

TEST_F(LevelSelection, DerivedValuesOfTheRunningLevel) {
    EXPECT_EQ(levels.PlayingCategoryName(), "NO_CATEGORY");
    CategoryData event;
    event.Name = "ev";
    event.DisplayName = "Event Fun";
    levels.CurrentPuzzleEvent = event;
    EXPECT_EQ(levels.PlayingCategoryName(), "Event Fun");
    CategoryData category;
    category.Name = "c";
    category.DisplayName = "Animals";
    levels.CurrentCategory = category;
    EXPECT_EQ(levels.PlayingCategoryName(), "Animals");

    Cache("c", Questions("q", {2, 3, 1, 4, 5, 1, 1}));
    storage.GameData.PlayedGameIds = "q0";
    game.CurrentGameType = GameType::DEFAULT;
    levels.GenerateRandomPuzzleList("c", GameType::DEFAULT);
    int sum = 0;
    for (const Level& level : levels.CurrentPuzzleList) sum += level.Intensity;
    EXPECT_EQ(levels.CurrentPuzzlesDifficultySum(), sum);
    EXPECT_EQ(levels.CurrentCategoryPuzzleListUniqueIds().size(), 5u);
    EXPECT_EQ(levels.CurrentCategoryPuzzleRemainCount(), 6);
    game.CurrentGameType = GameType::EVENT;
    EXPECT_EQ(levels.CurrentCategoryPuzzleRemainCount(), 0) << "the event category has no questions cached";
}
