#include <gtest/gtest.h>

#include "bingo/BingoCatPlayDialog.h"
#include "engine/scene/Button.h"
#include "engine/core/IsoTime.h"
#include "engine/scene/Text.h"
#include "engine/time/Clock.h"
#include "offers/AdvertManager.h"
#include "shell/Widgets.h"
#include "foundation/presets/PresetDataSO.h"
#include "tests/bingo/BingoSceneFixture.h"

using BingoRewardSceneTest = BingoSceneFixture;

namespace {
int PurpleCoins() { return Presets::Int("BaseCoinValuesPreset[3]").Value; }
int PurpleGems() { return Presets::Int("BaseGemValuesPreset[3]").Value; }
}  // namespace

// From the home thumbnail to the board, an open cell's play offer, and the
// level it starts; the chosen cell is remembered for the level's end.
TEST_F(BingoRewardSceneTest, TheThumbnailOpensTheBoardWhoseCellStartsALevel) {
    BingoThumb& thumb = *Scenes().HomeScene->BingoThumb;
    ASSERT_TRUE(thumb.ActiveSelf());
    EXPECT_TRUE(thumb._board[2][2]->Filled());
    EXPECT_FALSE(thumb._board[0][0]->Filled());

    OpenBoard();
    BingoCatCell& cell = CellOnScreen(7);
    ASSERT_TRUE(cell.CategoryUI->ActiveSelf());
    EXPECT_EQ(cell.CategoryName->GetText(), Board()[1][2].CategoryData->DisplayName);
    cell.OnClick();
    Run(0.5);
    BingoCatPlayDialog& dialog = *Screen().BingoCatPlayDialog;
    ASSERT_TRUE(dialog.ActiveSelf());
    EXPECT_EQ(dialog.TitleLabel->GetText(), Board()[1][2].CategoryData->DisplayName);

    dialog.OnPlayClick();
    EXPECT_EQ(Prefs().GetKey<std::string>(PrefKeys::BINGO_CELL_PLAY, std::string()), "1,2");
    EXPECT_TRUE(RunUntil([this] { return harness->CurrentScene() == "GameScene"; }, 5));
}

// Two quick taps on a closed chest: paid once, and already in the save file
// and the stored board at the tap, before anything has flown; with x2 set
// the purple chest pays double and only closed chests wear the badge.
TEST_F(BingoRewardSceneTest, AChestPaysOnceAtTheTapAndTheFlightOnlyShowsIt) {
    Prefs().SetKey(PrefKeys::BINGO_X2, true);
    LayOut({6}, true, {1});
    OpenBoard();
    EXPECT_TRUE(CellOnScreen(0).DoubleGO->ActiveSelf());
    EXPECT_TRUE(CellOnScreen(12).DoubleGO->ActiveSelf());
    EXPECT_FALSE(CellOnScreen(1).DoubleGO->ActiveSelf());  // open already
    EXPECT_FALSE(CellOnScreen(7).DoubleGO->ActiveSelf());  // not filled
    EXPECT_NEAR(CellOnScreen(7).CategoryName->color.a, 0.4f, 0.01f);

    const int coins = record().Coin, gems = record().Gem;
    CellOnScreen(0).OnClick();
    CellOnScreen(0).OnClick();
    EXPECT_EQ(record().Coin, coins + 2 * PurpleCoins());
    EXPECT_EQ(record().Gem, gems + 2 * PurpleGems());
    EXPECT_EQ(Saved().Coin, coins + 2 * PurpleCoins());
    EXPECT_EQ(Prefs().GetKey<std::string>(PrefKeys::BINGO_BOARD_STR, std::string()).substr(0, 7),
              std::to_string(Board()[0][0].CategoryData->Index) + ",1,1,1");
    EXPECT_FALSE(CellOnScreen(0).DoubleGO->ActiveSelf());

    Run(3);
    CellOnScreen(0).OnClick();
    EXPECT_EQ(record().Coin, coins + 2 * PurpleCoins());
    EXPECT_EQ(record().Gem, gems + 2 * PurpleGems());

    // The centre holds the gold chest.
    CellOnScreen(12).OnClick();
    EXPECT_EQ(record().Coin, coins + 2 * PurpleCoins() + 2 * Presets::Int("BaseCoinValuesPreset[2]").Value);
}

// An unsolved board pays no chest and plays no filled cell.
TEST_F(BingoRewardSceneTest, AnUnsolvedBoardOpensNoChest) {
    LayOut({3}, false);
    OpenBoard();
    const int coins = record().Coin;
    CellOnScreen(3).OnClick();
    CellOnScreen(12).OnClick();
    Run(0.5);
    EXPECT_EQ(record().Coin, coins);
    EXPECT_FALSE(Screen().BingoCatPlayDialog->ActiveSelf());
    EXPECT_FALSE(Screen().HorizontalLine->ActiveSelf());
}

// Cells filled since the board was last seen show their face, which then
// goes to reveal the chest; the trail is emptied once shown.
TEST_F(BingoRewardSceneTest, FreshlyFilledCellsRevealTheirChests) {
    LayOut({3, 11}, false);
    Prefs().SetKey(PrefKeys::BINGO_CELL, std::string("03,21"));
    Scenes().HomeScene->BingoThumb->OnClick();
    Run(0.3);
    EXPECT_EQ(Prefs().GetKey<std::string>(PrefKeys::BINGO_CELL, std::string("x")), "");
    EXPECT_TRUE(CellOnScreen(3).CategoryUI->ActiveSelf());
    EXPECT_TRUE(CellOnScreen(11).CategoryUI->ActiveSelf());
    EXPECT_TRUE(CellOnScreen(3).PurpleChest->ActiveSelf());
    Run(1.0);
    EXPECT_FALSE(CellOnScreen(3).CategoryUI->ActiveSelf());
    EXPECT_FALSE(CellOnScreen(11).CategoryUI->ActiveSelf());
    EXPECT_TRUE(CellOnScreen(3).PurpleChest->ActiveSelf());
}

// The line overlay follows the winning line.
TEST_F(BingoRewardSceneTest, TheOverlayMarksTheWinningLine) {
    struct Case {
        std::vector<int> line;
        Engine::Image* BingoRewardScene::*overlay;
    } cases[] = {
        {{5, 6, 7, 8, 9}, &BingoRewardScene::HorizontalLine},
        {{3, 8, 13, 18, 23}, &BingoRewardScene::VerticalLine},
        {{0, 6, 12, 18, 24}, &BingoRewardScene::DiagonalLeftLine},
        {{4, 8, 12, 16, 20}, &BingoRewardScene::DiagonalRightLine},
    };
    for (const Case& c : cases) {
        LayOut(c.line, false);
        for (int k : c.line) Board()[k / 5][k % 5].Selected = true;
        Prefs().SetKey(PrefKeys::BINGO_COMPLETE, true);
        Screen().Load(Scenes().HomeScene);
        using Overlay = Engine::Image* BingoRewardScene::*;
        for (Overlay overlay : {&BingoRewardScene::HorizontalLine, &BingoRewardScene::VerticalLine,
                                &BingoRewardScene::DiagonalLeftLine, &BingoRewardScene::DiagonalRightLine})
            EXPECT_EQ((Screen().*overlay)->ActiveSelf(), overlay == c.overlay) << c.line[0] << "," << c.line[4];
    }
    EXPECT_FLOAT_EQ(Screen().DiagonalRightLine->rotation, 45);
}

// Once every chest is open the new board is offered at the configured price;
// a free one replaces the board at once, logs the price and no expiry, and
// keeps the board's date.
TEST_F(BingoRewardSceneTest, OpenChestsOfferANewBoardAtTheConfiguredPrice) {
    LayOut({}, true, {0, 1, 2, 3, 4});
    OpenBoard();
    EXPECT_FALSE(Screen().RerollOption->ActiveSelf());  // the centre is still closed
    CellOnScreen(12).OnClick();
    ASSERT_TRUE(Screen().RerollOption->ActiveSelf());

    const struct {
        const char* type;
        Engine::Node* shown;
    } cases[] = {{"coin", Screen().RerollCOINButton},
                 {"gem", static_cast<Engine::Node*>(Screen().RerollGEMButton)},
                 {"ad", Screen().RerollADButton},
                 {"free", Screen().RerollFREEButton},
                 {"gems", nullptr}};
    for (const auto& c : cases) {
        Presets::Str("RerollBingoCostType").Value = c.type;
        Screen().OnChestOpened();
        for (Engine::Node* button : {static_cast<Engine::Node*>(Screen().RerollCOINButton),
                                     static_cast<Engine::Node*>(Screen().RerollGEMButton),
                                     static_cast<Engine::Node*>(Screen().RerollADButton),
                                     static_cast<Engine::Node*>(Screen().RerollFREEButton)})
            EXPECT_EQ(button->ActiveSelf(), button == c.shown) << c.type << " " << button->Name();
    }
    // No video can be had here: the video button says so and takes no tap.
    EXPECT_FALSE(Screen().RerollADButton->interactable);

    const std::string date = Prefs().GetKey<std::string>(PrefKeys::DAILY_BINGO_TIMESTAMP, std::string());
    int redraws = 0;
    const int listener = BingoRewardScene::OnRerollDone.Add([&redraws] { ++redraws; });
    Presets::Str("RerollBingoCostType").Value = "free";
    Screen().OnChestOpened();
    Screen().RerollFREEButton->Click();
    BingoRewardScene::OnRerollDone.Remove(listener);

    EXPECT_EQ(redraws, 1);
    EXPECT_FALSE(Prefs().GetKey<bool>(PrefKeys::BINGO_COMPLETE, true));
    EXPECT_FALSE(Screen().RerollOption->ActiveSelf());
    EXPECT_FALSE(Board()[0][0].Completed);
    EXPECT_EQ(Prefs().GetKey<std::string>(PrefKeys::DAILY_BINGO_TIMESTAMP, std::string()), date);
    const auto rerolls = Events("bingo_reroll");
    ASSERT_EQ(rerolls.size(), 1u);
    EXPECT_EQ(rerolls[0]["parameters"]["cost_type"], "free");
    EXPECT_EQ(rerolls[0]["parameters"]["cost"], Presets::Int("RerollBingoCost").Value);
    EXPECT_TRUE(Events("bingo_expired").empty());
    EXPECT_TRUE(Scenes().HomeScene->BingoThumb->Board->ActiveSelf());
}

// A gem price is paid before the board is replaced; short of gems nothing
// is taken and the board stays.
TEST_F(BingoRewardSceneTest, AGemPricedBoardIsPaidFirst) {
    Presets::Str("RerollBingoCostType").Value = "gem";
    Presets::Int("RerollBingoCost").Value = 30;
    LayOut({}, true, {0, 1, 2, 3, 4, 12});
    OpenBoard();
    ASSERT_TRUE(Screen().RerollGEMButton->ActiveInHierarchy());
    record().Gem = 10;
    Screen().RerollGEMButton->Click();
    Run(1.5);
    EXPECT_EQ(record().Gem, 10);
    EXPECT_TRUE(Prefs().GetKey<bool>(PrefKeys::BINGO_COMPLETE, false));

    record().Gem = 100;
    Screen().RerollGEMButton->Click();
    Run(1.5);
    EXPECT_EQ(record().Gem, 70);
    EXPECT_FALSE(Prefs().GetKey<bool>(PrefKeys::BINGO_COMPLETE, true));
}

// Closing goes back to the screen the board was opened from.
TEST_F(BingoRewardSceneTest, CloseReturnsToTheOpeningScreen) {
    OpenBoard();
    Screen().close();
    EXPECT_TRUE(RunUntil([this] { return harness->CurrentScene() == "HomeScene"; }, 2));
}

// The video price: with no video to be had the button says so and takes no
// tap; with one (here the daily freebie's ad pause, which pays a video
// request without a video) the new board comes once the video pays.
TEST_F(BingoRewardSceneTest, TheVideoPriceNeedsAVideo) {
    Presets::Str("RerollBingoCostType").Value = "ad";
    LayOut({}, true, {0, 1, 2, 3, 4, 12});
    Prefs().SetKey(PrefKeys::PAUSE_AD_TIMESTAMP, std::string());
    OpenBoard();
    Engine::Button& video = *Screen().RerollADButton;
    ASSERT_TRUE(video.ActiveInHierarchy());
    if (AdvertManager::Instance && AdvertManager::Instance->IsRewardedVideoAvailable())
        GTEST_SKIP() << "a video is ready on this machine";
    EXPECT_FALSE(video.interactable);
    EXPECT_EQ(Widgets::ButtonLabel(video)->GetText(), "No video right now");

    const auto later = Engine::Clock::Instance().UtcNow() + std::chrono::minutes(15);
    Prefs().SetKey(PrefKeys::PAUSE_AD_TIMESTAMP, Engine::IsoTime::Format(later));
    Run(0.1);
    ASSERT_TRUE(video.interactable);
    video.Click();
    Run(0.2);
    EXPECT_FALSE(Prefs().GetKey<bool>(PrefKeys::BINGO_COMPLETE, true));
    const auto rerolls = Events("bingo_reroll");
    ASSERT_EQ(rerolls.size(), 1u);
    EXPECT_EQ(rerolls[0]["parameters"]["cost_type"], "ad");
}
