/*
 * Follows a player short of coins or gems through the dialogs that pay for a watched video, inside
 * the running game of OffersFixture. The tests open a dialog, start its video, end it as watched
 * or skipped, and then compare the live record with the saved one and with the numbers in the top
 * bar. Coin amounts are drawn at each opening, so the expected payment is read from the dialog and
 * not written into the test.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "economy/CurrencyOffers.h"
#include "economy/IconValue.h"
#include "economy/TopBarPanel.h"
#include "engine/scene/Text.h"
#include "offers/CustomDialogManager.h"
#include "offers/FreeGemDialog.h"
#include "offers/NoCurrencyDialog.h"
#include "play/StageCompleteScene.h"
#include "shell/NoNetworkDialog.h"
#include "tests/offers/OffersFixture.h"

namespace {
using CurrencyVideoTest = OffersFixture;

TEST_F(CurrencyVideoTest, ShortOfCoinsAsksTheRemoteDialogThenOffers100To119) {
    NoCurrencyDialog& dialog = *game().NoCurrencyDialog;
    std::set<int> offers;
    for (int i = 0; i < 12; ++i) {
        CurrencyOffers::OfferCoins();
        ASSERT_TRUE(dialog.ActiveSelf());
        EXPECT_EQ(dialog.Title->GetText(), "Out of Coins");
        EXPECT_TRUE(dialog.CoinCost->ActiveSelf());
        EXPECT_FALSE(dialog.GemCost->ActiveSelf());
        const int offer = dialog.OfferedValue();
        EXPECT_GE(offer, 100);
        EXPECT_LE(offer, 119);
        EXPECT_EQ(dialog.CoinCostValue->GetText(), "+" + std::to_string(offer));
        offers.insert(offer);
        dialog.Hide();
        Run(0.3);
    }
    // The set holds equal amounts once, so a size above 1 means that at least two of the twelve
    // openings differed.
    EXPECT_GT(offers.size(), 1u) << "each opening draws its own amount";
    const auto& asked = CustomDialogManager::Instance->InvokedLocations();
    EXPECT_NE(std::find(asked.begin(), asked.end(), CustomDialog::Location::OUT_OF_COINS), asked.end());
}

// The video pays the amount shown, once, when granted; a skipped one pays nothing.
TEST_F(CurrencyVideoTest, OutOfCurrencyVideoPaysTheShownAmountOnlyWhenWatched) {
    struct Case {
        int type;
        bool watch;
    };
    // Type 0 offers coins and type 1 offers gems, the latter fixed at 20. Both are tried watched
    // and skipped.
    for (const Case c : {Case{0, true}, Case{1, true}, Case{1, false}, Case{0, false}}) {
        // A copy, because the passes share one player record and each must measure just its own
        // change.
        const GameData before = record();
        NoCurrencyDialog& dialog = *game().NoCurrencyDialog;
        dialog.Show(c.type);
        const int offer = dialog.OfferedValue();
        if (c.type == 1) {
            EXPECT_EQ(offer, 20);
        }
        // The handler is called directly below and not through the button, so the test itself
        // waits until the button would accept a click.
        ASSERT_TRUE(RunUntil([&] { return dialog.WatchButton->interactable; }, 10));
        dialog.OnWatchVideoClick();
        FinishVideo(c.watch);
        const int paid = c.watch ? offer : 0;
        EXPECT_EQ(record().Coin, before.Coin + (c.type == 0 ? paid : 0)) << c.type << c.watch;
        EXPECT_EQ(record().Gem, before.Gem + (c.type == 1 ? paid : 0)) << c.type << c.watch;
        // Compared before the game runs on, so the payment cannot depend on the flying items
        // landing.
        EXPECT_EQ(Saved().Coin, record().Coin) << "saved while the items still fly";
        EXPECT_EQ(Saved().Gem, record().Gem);
        Run(3);
        // The top bar may lag behind the record while items fly, so its numbers are compared after
        // the 3 seconds above.
        EXPECT_EQ(game().TopBarPanel->CoinUI->ShownNumber(), record().Coin);
        EXPECT_EQ(game().TopBarPanel->GemUI->ShownNumber(), record().Gem);
        EXPECT_TRUE(InputOn());
    }
}

TEST_F(CurrencyVideoTest, FreeGemsButtonOfTheStageScreenPays20ForAWatchedVideo) {
    ASSERT_TRUE(StageCompleteScene::OpenFreeGemDialog);
    StageCompleteScene::OpenFreeGemDialog();
    FreeGemDialog& dialog = *game().FreeGemDialog;
    ASSERT_TRUE(dialog.ActiveSelf());
    dialog.OnWatchVideoClick();
    FinishVideo(true);
    // The player starts with 100 gems, so one payment of 20 gives 120.
    EXPECT_EQ(record().Gem, 120);
    EXPECT_EQ(Saved().Gem, 120);
}

TEST_F(CurrencyVideoTest, OfflineWatchOpensTheNoNetworkDialogAndPaysNothing) {
    Engine::Reachability::SetForcedOffline(true);
    // The offer itself still opens offline; it is the click on the video that is turned away.
    game().NoCurrencyDialog->Show(1);
    game().NoCurrencyDialog->OnWatchVideoClick();
    EXPECT_TRUE(game().NoNetworkDialog->ActiveSelf());
    EXPECT_TRUE(game().NoCurrencyDialog->ActiveSelf()) << "it stays open under the no-network dialog";
    EXPECT_FALSE(Panel().Playing());
    EXPECT_EQ(record().Gem, 100);
}
}  // namespace
