/*
 * Checks the store's free-coins row and the ways into the store. The rule for offering the row is
 * tested alone, with the stored moment and the current time passed in. The other tests play it
 * through the started game: a click closes the store and starts a video, a finished video pays and
 * saves, and the row stays away until the engine clock has moved far enough.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "economy/CurrencyOffers.h"
#include "economy/IconValue.h"
#include "economy/TopBarPanel.h"
#include "engine/core/IsoTime.h"
#include "engine/input/InputDispatcher.h"
#include "engine/scene/Text.h"
#include "engine/time/Clock.h"
#include "foundation/prefs/NativeData.h"
#include "engine/scene/ScrollView.h"
#include "offers/CoinPackAdButton.h"
#include "offers/NoCurrencyDialog.h"
#include "offers/StoreDialog.h"
#include "shell/MenuDialog.h"
#include "shell/NoNetworkDialog.h"
#include "tests/offers/OffersFixture.h"

namespace {
using Clock = std::chrono::system_clock;
using namespace std::chrono_literals;

struct RowCase {
    const char* what;
    std::string stored;  // the stored reward moment, relative to now below
    bool offered;
};

// The gap between reward and now counts in both directions, so a clock set back cannot hide the
// row for long. A stored 19:00 against a now of 12:00 is seven hours apart and offers the row,
// while 14:00 is only two and does not. Exactly six hours is still too early, and text that is no
// time offers the row.
TEST(CoinPackAdButtonRule, OfferedOnlyMoreThanSixHoursAfterTheReward) {
    const auto now = *Engine::IsoTime::Parse("2027-01-04T12:00:00Z");
    // A negative duration gives a moment after now, which is how a stored reward looks once the
    // clock has been set back.
    auto at = [&](Clock::duration ago) { return Engine::IsoTime::Format(now - ago); };
    const std::vector<RowCase> cases = {
        {"never rewarded", "", true},
        {"one hour ago", at(1h), false},
        {"exactly six hours ago", at(6h), false},
        {"six hours and a second ago", at(6h + 1s), true},
        {"unreadable", "yesterday", true},
        {"clock set back two hours after the reward", at(-2h), false},
        {"clock set back seven hours after the reward", at(-7h), true},
    };
    for (const RowCase& c : cases) EXPECT_EQ(CoinPackAdButton::IsOffered(c.stored, now), c.offered) << c.what;
}

using StoreTest = OffersFixture;

TEST_F(StoreTest, FreeCoinsRowPaysOnceAtTheRewardAndReturnsAfterSixHours) {
    StoreDialog& store = *game().StoreDialog;
    game().TopBarPanel->CoinStoreButton->Click();
    ASSERT_TRUE(store.Shown());
    EXPECT_TRUE(game().TopBarPanel->CloseButton->ActiveSelf()) << "the bar takes its store look";
    const auto hit = Engine::InputDispatcher::Instance().HitTest(game().TopBarPanel->CloseButton->CanvasCenter());
    EXPECT_EQ(hit.get(), game().TopBarPanel->CloseButton) << "the sheet lies under the bar, whose close control answers";
    // Lets the opening slide finish before its resting place is checked.
    Run(0.5);
    EXPECT_FLOAT_EQ(store.ScrollView->anchoredPosition.y, StoreDialog::ShownY);
    ASSERT_TRUE(store.CoinPack->ActiveSelf());

    store.CoinPack->Click();
    EXPECT_FALSE(store.Shown()) << "the store closes for the video";
    FinishVideo(true);
    // Paid and saved when granted, while the coins still fly.
    EXPECT_EQ(record().Coin, 600);
    // Saved() reads the file through its own StorageManager, so this proves the write and not just
    // the record in memory. The balance was 500 before, so the pack pays 100.
    EXPECT_EQ(Saved().Coin, 600) << "a kill now must not lose the coins";
    EXPECT_FALSE(store.CoinPack->ActiveSelf());
    Run(3);
    EXPECT_EQ(game().TopBarPanel->CoinUI->ShownNumber(), 600);
    EXPECT_EQ(record().Coin, 600) << "the arriving coins do not pay again";

    auto& clock = Engine::Clock::Instance();
    // Five hours keep the row away; the further 61 minutes below make 6 h 1 min and pass the
    // limit. Each Show has to judge the row afresh.
    clock.SetUtcNow(clock.UtcNow() + 5h);
    store.Show();
    EXPECT_FALSE(store.CoinPack->ActiveSelf()) << "within six hours";
    store.Hide();
    clock.SetUtcNow(clock.UtcNow() + 1h + 1min);
    store.Show();
    EXPECT_TRUE(store.CoinPack->ActiveSelf()) << "back in the same run after six hours";
    // Read straight after Show with no Run between, so the sheet is still at the start of its
    // slide.
    EXPECT_FLOAT_EQ(game().StoreDialog->ScrollView->anchoredPosition.y, StoreDialog::HiddenY) << "slides from below";
}

TEST_F(StoreTest, SkippedFreeCoinsVideoPaysNothingAndKeepsTheRow) {
    game().StoreDialog->Show();
    game().StoreDialog->CoinPack->Click();
    FinishVideo(false);
    // Gives a late payment time to show up before the balance is checked.
    Run(2);
    EXPECT_EQ(record().Coin, 500);
    // With no reward moment stored, the six-hour wait does not begin and the row can be offered
    // again at once.
    EXPECT_FALSE(NativeData::Instance().HasKey(PrefKeys::COIN_PACK_AD));
    EXPECT_TRUE(InputOn());
}

TEST_F(StoreTest, EveryRouteOpensTheStoreAndOfflineGetsTheNoNetworkDialog) {
    StoreDialog& store = *game().StoreDialog;
    struct Route {
        const char* what;
        std::function<void()> open;
    };
    const std::vector<Route> routes = {
        {"coin field", [&] { game().TopBarPanel->CoinStoreButton->Click(); }},
        {"gem field", [&] { game().TopBarPanel->GemStoreButton->Click(); }},
        {"menu", [&] { game().MenuDialog->OnStoreClick(); }},
        {"out-of-currency dialog", [&] {
             // The offer comes first, so that the buy click answers a request for gems.
             CurrencyOffers::OfferGems();
             game().NoCurrencyDialog->OnBuyClick();
         }},
    };
    for (const Route& route : routes) {
        route.open();
        EXPECT_TRUE(store.Shown()) << route.what;
        game().TopBarPanel->CloseButton->Click();
        EXPECT_FALSE(store.Shown()) << route.what;
        EXPECT_TRUE(game().TopBarPanel->MenuButton->ActiveSelf()) << route.what;
        // Lets the closing movement end, so the next route starts from a settled screen.
        Run(0.5);
    }
    game().TopBarPanel->ShowAsGame();
    game().TopBarPanel->GemStoreButton->Click();
    EXPECT_FALSE(store.Shown()) << "not mid-question";
    // Back to the default look, so that only being offline can keep the store shut in the next
    // step.
    game().TopBarPanel->ShowAsDefault();

    Engine::Reachability::SetForcedOffline(true);
    game().TopBarPanel->CoinStoreButton->Click();
    EXPECT_FALSE(store.Shown());
    EXPECT_TRUE(game().NoNetworkDialog->ActiveSelf());
    EXPECT_TRUE(game().TopBarPanel->MenuButton->ActiveSelf()) << "the bar keeps its default look";
}
}  // namespace
