/*
 * Tests the automatic player and the rules that watch it. The rule tests need no screens: they set
 * up a record, build AutoplayInvariants on it, change something and look at the complaint, where
 * an empty result means that all is well. The last test drives Autoplay through the real game
 * frame by frame and reads its printed lines and exit code.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "app/Autoplay.h"
#include "app/AutoplayInvariants.h"
#include "content/Level.h"
#include "engine/app/App.h"
#include "foundation/save/StorageManager.h"
#include "shell/GameManager.h"
#include "tests/foundation/TempFolder.h"
#include "tests/play/PlayFlow.h"

namespace {
Level Question(const std::string& id) {
    Level level;
    level.Id = id;
    return level;
}
}  // namespace

// Each rule of an automatic run catches its own break, and a clean level
// passes them all.
TEST(AutoplayInvariants, EachRuleCatchesItsBreak) {
    struct Case {
        const char* what;
        std::function<void(StorageManager&)> change;
        std::optional<std::string> broken;  // a piece of the rule's text; none when all hold
    } const cases[] = {
        {"a clean level",
         [](StorageManager& s) {
             // A clean level does three things: it raises the counter by one, adds five new ids
             // and saves. The broken cases below leave out or spoil one of them.
             s.GameData.Level += 1;
             s.GameData.AddPlayedGameIds({"a", "b", "c", "d", "e"});
             s.SaveData();
         },
         std::nullopt},
        {"a negative balance", [](StorageManager& s) { s.GameData.Gem = -1; }, "gem balance"},
        {"four ids",
         [](StorageManager& s) {
             s.GameData.Level += 1;
             s.GameData.AddPlayedGameIds({"a", "b", "c", "d"});
             s.SaveData();
         },
         "added 4 new ids"},
        {"an id played before",
         [](StorageManager& s) {
             // Five ids are given, but "old" is already in the starting record, so only four count
             // as new and the complaint is the same as for four ids.
             s.GameData.Level += 1;
             s.GameData.AddPlayedGameIds({"old", "b", "c", "d", "e"});
             s.SaveData();
         },
         "added 4 new ids"},
        {"an unsaved level",
         [](StorageManager& s) {
             // Nothing is saved here, so the file still holds the starting record and differs from
             // the one in memory.
             s.GameData.Level += 1;
             s.GameData.AddPlayedGameIds({"a", "b", "c", "d", "e"});
         },
         "does not reload equal"},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        StorageManager storage(folder / "gamedata.dat", false);
        // The starting record is filled and saved before the invariants are built, because they
        // measure later changes against what they find then. Building them after the change would
        // hide it.
        storage.GameData.PlayedGameIds = "old";
        storage.SaveData();
        GameManager game;
        game.StorageManager = &storage;
        AutoplayInvariants invariants(game);
        c.change(storage);
        const auto found = invariants.CheckFrame();
        if (!c.broken) EXPECT_EQ(found, std::nullopt) << c.what;
        else if (!found) ADD_FAILURE() << c.what << " went unnoticed";
        else EXPECT_NE(found->find(*c.broken), std::string::npos) << c.what << ": " << *found;
    }
}

// A finished question may not come back in its mode; a question only shown
// (re-rolled away) may, and the other mode keeps its own list.
TEST(AutoplayInvariants, FinishedQuestionsDoNotComeBack) {
    TempFolder folder;
    StorageManager storage(folder / "gamedata.dat", false);
    storage.GameData.PlayedGameIds = "done";
    GameManager game;
    game.StorageManager = &storage;
    AutoplayInvariants invariants(game);
    // A returned text is a complaint, so has_value() being true means that the question was
    // refused.
    EXPECT_TRUE(invariants.QuestionShown(Question("done"), GameType::DEFAULT).has_value());
    // PlayedGameIds belongs to the default mode, so the same id is still new to the event mode.
    EXPECT_FALSE(invariants.QuestionShown(Question("done"), GameType::EVENT).has_value());
    EXPECT_FALSE(invariants.QuestionShown(Question("rerolled"), GameType::DEFAULT).has_value());
    EXPECT_FALSE(invariants.QuestionShown(Question("rerolled"), GameType::DEFAULT).has_value());
    // Finishing is what bars a question. The one above was shown twice without a complaint because
    // it was never finished.
    invariants.QuestionFinished(Question("answered"));
    EXPECT_TRUE(invariants.QuestionShown(Question("answered"), GameType::DEFAULT).has_value());
}

// A short automatic run of the real game plays its levels through every
// screen and ends cleanly with one summary line.
class AutoplayRun : public PlayFlow {};

TEST_F(AutoplayRun, PlaysLevelsAndEndsWithASummary) {
    Autoplay autoplay(game(), 4);
    std::vector<std::string> lines;
    // The two hooks collect the printed lines and the exit code for the checks below. Starting
    // from -1 tells a finish that was never called from one with code 0.
    autoplay.print = [&lines](const std::string& line) { lines.push_back(line); };
    int finished = -1;
    autoplay.finish = [&finished](int code) { finished = code; };
    // The app calls Step on each frame, so the player advances only while RunUntil runs frames.
    Engine::App::Instance().AddFrameSystem([&autoplay](float dt) { autoplay.Step(dt); });
    ASSERT_TRUE(RunUntil([&] { return autoplay.Done(); }, 1200)) << (lines.empty() ? "" : lines.back());
    EXPECT_EQ(finished, 0) << lines.back();
    EXPECT_EQ(record().Level, 4);
    EXPECT_EQ(autoplay.LevelsPlayed(), 4);
    ASSERT_FALSE(lines.empty());
    // rfind with position 0 can match only at the very start, so this tests for a prefix. The rest
    // of the summary is left open.
    EXPECT_EQ(lines.back().rfind("autoplay: 4 levels, ", 0), 0u) << lines.back();
}
