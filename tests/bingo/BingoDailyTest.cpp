#include <gtest/gtest.h>

#include "engine/core/IsoTime.h"
#include "engine/input/InputDispatcher.h"
#include "engine/scene/Text.h"
#include "engine/time/Clock.h"
#include "play/CategoryItem.h"
#include "play/CategorySelectScene.h"
#include "play/LevelManager.h"
#include "play/LevelRecord.h"
#include "play/LevelSelectScene.h"
#include "tests/bingo/BingoSceneFixture.h"

using BingoDaily = BingoSceneFixture;

namespace {
void SetNow(const std::string& iso) { Engine::Clock::Instance().SetUtcNow(*Engine::IsoTime::Parse(iso)); }
}  // namespace

// With a one-day timer, a board made on one UTC date is reloaded on that
// date and replaced from 00:00 of the next; the unfinished one expires.
TEST_F(BingoDaily, ABoardLastsUntilTheNextUtcDate) {
    SetNow("2027-01-04T09:00:00Z");
    Prefs().SetKey(PrefKeys::DAILY_BINGO_TIMESTAMP, std::string());
    game().DailyBonusCheck(nullptr);
    EXPECT_EQ(Prefs().GetKey<std::string>(PrefKeys::DAILY_BINGO_TIMESTAMP, std::string()), "01/04/2027");
    const std::string board = Prefs().GetKey<std::string>(PrefKeys::BINGO_BOARD_STR, std::string());
    const size_t expiredBefore = Events("bingo_expired").size();

    SetNow("2027-01-04T23:59:00Z");
    bool continued = false;
    game().DailyBonusCheck([&continued] { continued = true; });
    EXPECT_TRUE(continued);
    EXPECT_EQ(Prefs().GetKey<std::string>(PrefKeys::BINGO_BOARD_STR, std::string()), board);
    EXPECT_EQ(Events("bingo_expired").size(), expiredBefore);

    SetNow("2027-01-05T00:00:00Z");
    game().DailyBonusCheck(nullptr);
    EXPECT_EQ(Prefs().GetKey<std::string>(PrefKeys::DAILY_BINGO_TIMESTAMP, std::string()), "01/05/2027");
    EXPECT_EQ(Events("bingo_expired").size(), expiredBefore + 1);
    EXPECT_EQ(Board().size(), 5u);
}

// An ordinary level's end fills the first open cell of its category; an
// event level's end leaves the board alone.
TEST_F(BingoDaily, AnOrdinaryLevelsEndFillsItsCategorysCell) {
    const CategoryData category = *Board()[0][0].CategoryData;
    int first = -1;
    for (int k = 0; k < 25 && first < 0; ++k)
        if (Board()[k / 5][k % 5].CategoryData && Board()[k / 5][k % 5].CategoryData->Index == category.Index) first = k;
    game().LevelManager->CurrentCategory = category;

    game().CurrentGameType = GameType::EVENT;
    LevelRecord::Write(game());
    EXPECT_FALSE(Board()[0][0].Completed);

    game().CurrentGameType = GameType::DEFAULT;
    LevelRecord::Write(game());
    EXPECT_TRUE(Board()[first / 5][first % 5].Completed);
    EXPECT_EQ(Prefs().GetKey<std::string>(PrefKeys::BINGO_CELL, std::string()), "00");
}

// A tile names its category's first open cell as column letter and row
// number; nothing once the board is solved or when there is none.
TEST_F(BingoDaily, TilesMarkTheirCategorysOpenCell) {
    auto tile = Engine::Node::Create<CategoryItem>("Tile");
    const CategoryData category = *Board()[1][1].CategoryData;
    for (auto& row : Board())
        for (BingoCellData& cell : row)
            if (cell.CategoryData && cell.CategoryData->Index == category.Index && cell.Number() != 6)
                cell.Completed = true;
    tile->Load(category, 0, false, false, false);
    ASSERT_TRUE(tile->BingoPosShow(false));
    EXPECT_EQ(tile->BingoPosColText->GetText() + tile->BingoPosRowText->GetText(), "I2");

    Board()[1][1].Completed = true;
    EXPECT_FALSE(tile->BingoPosShow(false));
    Board()[1][1].Completed = false;
    Prefs().SetKey(PrefKeys::BINGO_COMPLETE, true);
    EXPECT_FALSE(tile->BingoPosShow(true));
    EXPECT_FALSE(tile->BingoPosUI->ActiveSelf());
}

// The thumbnail: hidden with the feature off or no board (even while the
// last board's completion flag is still set), a chest once solved.
TEST_F(BingoDaily, TheThumbnailFollowsTheBoard) {
    BingoThumb& thumb = *Scenes().HomeScene->BingoThumb;
    Prefs().SetKey(PrefKeys::BINGO_COMPLETE, true);
    thumb.Setup();
    EXPECT_TRUE(thumb.ActiveSelf());
    EXPECT_TRUE(thumb.Chest->ActiveSelf());
    EXPECT_FALSE(thumb.Board->ActiveSelf());

    Board().clear();
    thumb.Setup();
    EXPECT_FALSE(thumb.ActiveSelf());

    // The board screen opened without a board says so.
    Screen().Load(Scenes().HomeScene);
    EXPECT_TRUE(Screen().NoBoardText->ActiveSelf());
    EXPECT_FALSE(Screen().BoardUI->ActiveSelf());

    game().DailyBonusCheck(nullptr);
    Presets::Int("DailyBonusChestFeature").Value = 0;
    thumb.Load(Scenes().HomeScene);
    EXPECT_FALSE(thumb.ActiveSelf());
}

// Every thumbnail can be reached by a tap: nothing of its screen covers it,
// the hard-mode switch of the level selection included.
TEST_F(BingoDaily, EveryThumbnailTakesATap) {
    record().HardMode = 1;
    game().ShowLevelSelect(nullptr);
    ASSERT_TRUE(RunUntil([this] { return harness->CurrentScene() == "LevelSelectScene" && InputOn(); }, 10));
    Scenes().CategorySelectScene->Load(game().CategoryManager->GetActiveCategories(false), {});
    for (BingoThumb* thumb : {Scenes().HomeScene->BingoThumb, Scenes().LevelSelectScene->BingoThumb,
                              Scenes().CategorySelectScene->BingoThumb}) {
        Engine::Node& scene = *thumb->Parent();
        const bool wasActive = scene.ActiveSelf();
        scene.SetActive(true);
        scene.SetAsLastSibling();
        ASSERT_TRUE(thumb->ActiveInHierarchy()) << scene.Name();
        auto hit = Engine::InputDispatcher::Instance().HitTest(thumb->Button->CanvasCenter());
        bool within = false;
        for (Engine::Node* node = hit.get(); node; node = node->Parent()) within = within || node == thumb;
        EXPECT_TRUE(within) << scene.Name() << ": " << (hit ? hit->Path() : std::string("nothing"));
        scene.SetActive(wasActive);
    }
}
