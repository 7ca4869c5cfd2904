#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "bingo/BingoThumb.h"
#include "economy/Badge.h"
#include "economy/PassProgressLine.h"
#include "engine/scene/Button.h"
#include "engine/files/Settings.h"
#include "engine/scene/Text.h"
#include "foundation/presets/GamePreset.h"
#include "foundation/save/StorageManager.h"
#include "rewards/HomeDailyEntry.h"
#include "shell/GameManager.h"
#include "shell/SceneManager.h"
#include "shell/scenes/HomeScene.h"
#include "tests/support/GameHarness.h"

namespace {
struct Box {
    float left, bottom, right, top;
};

// A node's rectangle on the canvas (the home's entries are neither rotated nor scaled).
Box CanvasBox(const Engine::Node& node) {
    const Engine::Rect local = node.LocalRect();
    const Engine::Affine toCanvas = node.LocalToCanvas();
    const Engine::Vec2 a = toCanvas.Apply(local.Min()), b = toCanvas.Apply(local.Max());
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

bool Overlap(const Box& a, const Box& b) {
    return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
}

class HomeLowerHalfTest : public ::testing::Test {
protected:
    void Open(const std::string& utcStart) {
        game_ = std::make_unique<GameHarness>(utcStart);
        // The built-in settings: the content (and so the weekend event) loads as in the game.
        std::string error;
        ASSERT_TRUE(Engine::Settings::Instance().Load("", error)) << error;
        game_->StartUp();
        ASSERT_TRUE(game_->RunUntil([&] { return game_->CurrentScene() == "HomeScene"; }));
        home = game_->Game().SceneManager->HomeScene;
    }
    void TearDown() override { GamePreset::Instance().DEBUG = false; }
    void ShowLevel(int level) {
        game_->Game().StorageManager->GameData.Level = level;
        home->Load();
    }
    std::unique_ptr<GameHarness> game_;
    HomeScene* home = nullptr;
};
}  // namespace

// The pass line shows the rank the levels reached and the share of the way
// to the next one: nothing yet on a threshold, part way in between, and a
// full bar once the last rank is reached.
TEST_F(HomeLowerHalfTest, PassLineShowsRankAndShareOfTheNextRank) {
    struct Case {
        int level;
        const char* rank;
        const char* ratio;
        float filled;
    };
    const Case cases[] = {
        {0, "To rank 1", "0%", 0},           {1, "To rank 2", "0%", 0},      {49, "To rank 8", "93%", 0.93f},
        {50, "To rank 9", "0%", 0},          {55, "To rank 9", "50%", 0.5f}, {3125, "Rank 30", "Complete", 1},
        {4000, "Rank 30", "Complete", 1},
    };
    Open("2026-12-23T08:00:00Z");
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        ShowLevel(c.level);
        EXPECT_EQ(home->PassProgress->RankText->GetText(), c.rank);
        EXPECT_EQ(home->PassProgress->RatioText->GetText(), c.ratio);
        EXPECT_NEAR(home->PassProgress->Filled(), c.filled, 1e-4);
    }
}

// A tap on the pass line opens the pass track, as the badge does.
TEST_F(HomeLowerHalfTest, TappingThePassLineOpensThePassTrack) {
    Open("2026-12-23T08:00:00Z");
    home->PassProgress->Card->Click();
    ASSERT_TRUE(game_->RunUntil([&] { return game_->CurrentScene() == "BattlePassScrollScene"; }, 5));
}

// On a weekday and during an event, with the test controls of a debug
// build shown, no two of the home's lower-half entries overlap.
TEST_F(HomeLowerHalfTest, LowerHalfEntriesDoNotOverlap) {
    for (const char* utcStart : {"2026-12-23T10:00:00Z", "2027-01-04T06:00:00Z"}) {
        SCOPED_TRACE(utcStart);
        Open(utcStart);
        GamePreset::Instance().DEBUG = true;
        ShowLevel(49);
        ASSERT_TRUE(home->DailyEntry->ActiveSelf());
        const bool eventDay = std::string(utcStart).rfind("2027", 0) == 0;
        ASSERT_EQ(home->EventButton->ActiveSelf(), eventDay) << "the event runs exactly on the event day";
        std::vector<std::pair<std::string, const Engine::Node*>> entries = {
            {"badge", home->Badge},
            {"badge label", home->Badge->RankLabel},
            // The thumbnail's place is kept whether or not today has a board.
            {"bingo thumbnail", home->BingoThumb},
            {"pass line", home->PassProgress},
            {"play", home->PlayButton},
            {"daily entry", home->DailyEntry},
            {"date control", home->TestChangeDateButton},
            {"log control", home->TestLogButton},
            {"values control", home->DebugValueAddButton},
        };
        if (eventDay) {
            entries.push_back({"event entry", home->EventButton});
            entries.push_back({"event next", home->NextButton});
            entries.push_back({"event countdown", home->EventExpireTimeLabel});
        }
        for (size_t i = 0; i < entries.size(); ++i) {
            ASSERT_TRUE(entries[i].second->ActiveInHierarchy() || entries[i].second == home->BingoThumb)
                << entries[i].first;
            for (size_t j = i + 1; j < entries.size(); ++j) {
                if (entries[i].first.rfind("badge", 0) == 0 && entries[j].first.rfind("badge", 0) == 0) continue;
                EXPECT_FALSE(Overlap(CanvasBox(*entries[i].second), CanvasBox(*entries[j].second)))
                    << entries[i].first << " overlaps " << entries[j].first;
            }
        }
        game_.reset();
    }
}
