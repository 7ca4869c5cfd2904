/*
 * Drives the home scene's badge through a started game and compares what it displays with the
 * player record. The rank tests write Level and BadgeIndex first and then call Show, since the gap
 * between the two decides whether the badge is simply drawn or celebrates. Animations and scene
 * changes advance only through Run, so checks placed before it see the state right after the call.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "economy/Badge.h"
#include "economy/RankManager.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Button.h"
#include "engine/scene/Text.h"
#include "services/AnalyticsLog.h"
#include "shell/SceneManager.h"
#include "shell/scenes/HomeScene.h"
#include "tests/support/StartedGameFixture.h"

using BadgeTest = StartedGameFixture;

namespace {
// The null check keeps an image without a sprite from matching a lookup that also yields null.
bool Shows(const Engine::Image& image, const std::string& path) {
    return image.GetSprite() && image.GetSprite() == Engine::SpriteLibrary::Instance().Get(path);
}

// Counts log lines, so a line adds at most one, and a log that cannot be opened gives 0.
int RankUpEvents() {
    std::ifstream in(AnalyticsLog::FilePath());
    int count = 0;
    for (std::string line; std::getline(in, line);) count += line.find("\"rank_up\"") != std::string::npos;
    return count;
}
}  // namespace

// At each threshold the badge shows that rank's emblem and number (no star
// and no number at rank 0).
TEST_F(BadgeTest, ShowsTheRankOfEachThreshold) {
    Badge& badge = *game().SceneManager->HomeScene->Badge;
    for (int rank = 0; rank <= 30; ++rank) {
        SCOPED_TRACE("rank " + std::to_string(rank));
        record().Level = RankManager::levelProgressArr[rank];
        // With the stored index equal to the level's rank there is nothing to celebrate, so Show
        // displays the rank at once.
        record().BadgeIndex = rank;
        badge.Show(game().SceneManager->HomeScene);
        EXPECT_EQ(badge.ShownRank(), rank);
        EXPECT_TRUE(Shows(*badge.RankSprite, "Textures/rank_images/" + std::to_string(rank)));
        EXPECT_EQ(badge.StarSprite->ActiveSelf(), rank > 0);
        if (rank > 0) EXPECT_TRUE(Shows(*badge.RankValueSprite, "Textures/UI/rank_num/" + std::to_string(rank)));
        EXPECT_EQ(badge.RankLabel->GetText(), "Rank " + std::to_string(rank));
    }
}

// A new rank is saved first and celebrated once, straight to the newest
// rank when several were passed; the rewards dot shows what waits.
TEST_F(BadgeTest, CelebratesANewRankOnce) {
    Badge& badge = *game().SceneManager->HomeScene->Badge;
    // Level 13 is rank 4, so with index 1 stored, ranks 2, 3 and 4 are new together.
    record().Level = 13;
    record().BadgeIndex = 1;
    const int eventsBefore = RankUpEvents();
    badge.Show(game().SceneManager->HomeScene);
    // A second manager reads the file itself, before any animation time has passed.
    StorageManager reader(game().StorageManager->SaveFilePath(), false);
    ASSERT_TRUE(reader.LoadData());
    EXPECT_EQ(reader.GameData.BadgeIndex, 4);
    EXPECT_EQ(badge.ShownRank(), 1);
    EXPECT_TRUE(badge.Celebrating());
    EXPECT_TRUE(badge.NotifySprite->ActiveSelf());
    Run(0.45);
    // At 0.45 s the old emblem is still shrinking; the later check, at 1.3 s, finds rank 4 at full
    // size.
    EXPECT_LT(badge.RankSprite->scale.x, 0.6f);
    EXPECT_EQ(badge.ShownRank(), 1);
    Run(0.85);
    EXPECT_FALSE(badge.Celebrating());
    EXPECT_EQ(badge.ShownRank(), 4);
    EXPECT_FLOAT_EQ(badge.RankSprite->scale.x, 1);
    EXPECT_EQ(RankUpEvents(), eventsBefore + 1);

    badge.Show(game().SceneManager->HomeScene);
    EXPECT_FALSE(badge.Celebrating());
    EXPECT_EQ(badge.ShownRank(), 4);
    EXPECT_EQ(RankUpEvents(), eventsBefore + 1);
}

// A tap on the emblem opens the pass track, but not while a dialog covers
// the screen.
TEST_F(BadgeTest, TapOpensThePassTrackUnlessCovered) {
    Badge& badge = *game().SceneManager->HomeScene->Badge;
    auto& input = Engine::InputDispatcher::Instance();
    const auto tap = [&] {
        input.PointerDown(badge.RankSprite->CanvasCenter());
        input.PointerUp(badge.RankSprite->CanvasCenter());
        Run(0.5);
    };
    // The blocked tap goes first because the successful one leaves HomeScene.
    badge.CanClick(false);
    tap();
    EXPECT_EQ(harness->CurrentScene(), "HomeScene");
    badge.CanClick(true);
    tap();
    EXPECT_EQ(harness->CurrentScene(), "BattlePassScrollScene");
}
