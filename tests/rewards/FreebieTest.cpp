/*
 * Checks the daily freebie from its draw to its collection. Load draws an option once the stored
 * moment has passed and stores the next one; Collect pays the option on offer and withdraws it.
 * Both work through prefs, which the tests write directly to pick an option or force a draw. The
 * last test follows the same offer through the store row, the confirmation dialog and the top
 * bar's markers.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "economy/TopBarPanel.h"
#include "engine/core/IsoTime.h"
#include "engine/scene/Image.h"
#include "engine/time/Clock.h"
#include "foundation/prefs/NativeData.h"
#include "foundation/presets/Presets.h"
#include "foundation/save/StorageManager.h"
#include "offers/FreeDailyButton.h"
#include "offers/PurchaseCompleteDialog.h"
#include "offers/StoreDialog.h"
#include "rewards/FreebieManager.h"
#include "tests/offers/OffersFixture.h"

namespace {
Engine::Clock::UtcTime At(const char* iso) { return *Engine::IsoTime::Parse(iso); }

class FreebieTest : public StartedGameFixture {
protected:
    NativeData& Prefs() { return NativeData::Instance(); }
    std::string Stamp() { return Prefs().GetKey<std::string>(PrefKeys::FREEBIE_TIMESTAMP, std::string()); }
    int Option() { return Prefs().GetKey<int>(PrefKeys::FREEBIE_OPTION, 0); }
    // Places an option on offer without a draw and leaves the stored moment alone, so a test can
    // choose what Collect will find.
    void Offer(FreebieOptions option) { Prefs().SetKey<int>(PrefKeys::FREEBIE_OPTION, static_cast<int>(option)); }
};

// The wait is 24 hours from the draw itself, not until midnight. Collecting does not shorten it: a
// minute before the moment, Load leaves the option at 0. The next wait counts from the new draw,
// so drawing one second late moves the following moment to 10:00:01 too.
TEST_F(FreebieTest, DrawnAt10IsDrawnAgainFrom10TheNextDay) {
    auto& clock = Engine::Clock::Instance();
    Prefs().SetKey<std::string>(PrefKeys::FREEBIE_TIMESTAMP, std::string());
    clock.SetUtcNow(At("2027-01-04T10:00:00Z"));
    game().FreebieManager->Load();
    EXPECT_EQ(Stamp(), "2027-01-05T10:00:00Z");
    Offer(FreebieOptions::NONE);  // collected at 18:00
    clock.SetUtcNow(At("2027-01-05T09:59:00Z"));
    game().FreebieManager->Load();
    EXPECT_EQ(Option(), 0) << "not yet";
    clock.SetUtcNow(At("2027-01-05T10:00:01Z"));
    game().FreebieManager->Load();
    EXPECT_NE(Option(), 0);
    EXPECT_EQ(Stamp(), "2027-01-06T10:00:01Z");
}

TEST_F(FreebieTest, WithoutTheNoAdsSwitchTheAdPauseIsNeverDrawn) {
    Presets::Int("FreebieNoads").Value = 0;
    bool coins = false, gems = false;
    for (int i = 0; i < 300; ++i) {
        // Without this reset only the first Load would draw, and the other passes would see the
        // same option again.
        Prefs().SetKey<std::string>(PrefKeys::FREEBIE_TIMESTAMP, std::string());
        game().FreebieManager->Load();
        ASSERT_NE(Option(), static_cast<int>(FreebieOptions::STOP_AD_TIME)) << "draw " << i;
        coins |= Option() == static_cast<int>(FreebieOptions::FREE_COINS);
        gems |= Option() == static_cast<int>(FreebieOptions::FREE_GEMS);
    }
    // Guards against a draw that avoids the ad pause by sticking to one option; over 300 draws
    // both of the others should turn up.
    EXPECT_TRUE(coins && gems);
}

TEST_F(FreebieTest, CollectingPaysOnceAndTheAdPauseRunsFifteenMinutes) {
    Presets::Int("FreebieCoins").Value = 70;
    Presets::Int("FreebieGems").Value = 6;
    Engine::Clock::Instance().SetUtcNow(At("2027-01-04T12:00:00Z"));
    struct Case {
        FreebieOptions option;
        int coins, gems;
    };
    for (const Case c : {Case{FreebieOptions::FREE_COINS, 70, 0}, Case{FreebieOptions::FREE_GEMS, 0, 6},
                         Case{FreebieOptions::STOP_AD_TIME, 0, 0}}) {
        Offer(c.option);
        // Copied before both Collect calls, so a second payment would show: coins would rise by
        // 140 instead of 70.
        const GameData before = record();
        EXPECT_EQ(FreebieManager::Collect(), c.option);
        EXPECT_EQ(FreebieManager::Collect(), FreebieOptions::NONE) << "once";
        EXPECT_EQ(record().Coin, before.Coin + c.coins);
        EXPECT_EQ(record().Gem, before.Gem + c.gems);
        EXPECT_EQ(Option(), 0);
    }
    // The ad pause is the last case and pays neither currency. The clock stands at 12:00:00, so
    // fifteen minutes give exactly 12:15:00.
    EXPECT_EQ(Prefs().GetKey<std::string>(PrefKeys::PAUSE_AD_TIMESTAMP), "2027-01-04T12:15:00Z");
}

// A kill between the save and the end of a collection: the next start-up
// settles it from what the save file holds.
TEST_F(FreebieTest, AnInterruptedCollectionIsSettledFromTheSaveFile) {
    for (const bool saved : {true, false}) {
        Offer(FreebieOptions::FREE_GEMS);
        const int before = record().Gem;
        // The pending note holds the option and the balance expected once the payment is saved.
        // With 50 gems before, it says 60: a save file holding 60 means the gift was paid, one
        // holding 50 means it was not.
        Prefs().SetKey<std::string>(FreebieManager::PendingCollectionKey,
                                    nlohmann::json{{"option", 2}, {"balance", before + 10}}.dump());
        // The saved pass runs first and leaves record and file equal, so in the second pass the
        // file is short of the noted balance by exactly 10.
        if (saved) {
            record().Gem += 10;
            ASSERT_TRUE(game().StorageManager->SaveData());
        }
        FreebieManager::SettlePendingCollection();
        // A paid gift is withdrawn so that it cannot be collected twice; an unpaid one stays on
        // offer so that it is not lost. The note goes in both cases.
        EXPECT_EQ(Option(), saved ? 0 : 2) << (saved ? "saved: collected" : "not saved: still on offer");
        EXPECT_FALSE(Prefs().HasKey(FreebieManager::PendingCollectionKey));
    }
}

using FreebieRowTest = OffersFixture;

TEST_F(FreebieRowTest, TheRowShowsTheOfferCollectsItConfirmsAndClearsTheMarkers) {
    NativeData::Instance().SetKey<int>(PrefKeys::FREEBIE_OPTION, static_cast<int>(FreebieOptions::FREE_GEMS));
    TopBarPanel& bar = *game().TopBarPanel;
    // The option was written straight to prefs, so the bar is told to look again. After the click
    // below the test makes no such call: collecting has to clear the markers itself.
    bar.UpdateCircleNote();
    EXPECT_TRUE(bar.CircleGemNoteUI->ActiveSelf());
    StoreDialog& store = *game().StoreDialog;
    store.Show();
    FreeDailyButton& row = *store.FreeDaily;
    EXPECT_TRUE(row.GemsGO->ActiveSelf());
    EXPECT_FALSE(row.CoinsGO->ActiveSelf());
    EXPECT_FALSE(row.NoAdsGO->ActiveSelf());
    EXPECT_TRUE(row.interactable);
    const int gems = record().Gem;
    row.Click();
    EXPECT_EQ(record().Gem, gems + Presets::Int("FreebieGems").Value);
    EXPECT_TRUE(store.PurchaseComplete->ActiveSelf());
    EXPECT_FALSE(bar.CircleGemNoteUI->ActiveSelf());
    EXPECT_FALSE(bar.CircleCoinNoteUI->ActiveSelf());
    EXPECT_FALSE(row.interactable);
    EXPECT_FLOAT_EQ(row.Alpha(), 0.5f);
    // The row stays on screen after collecting, so a click on it while it is not interactable must
    // have no effect.
    row.Click();
    EXPECT_EQ(record().Gem, gems + Presets::Int("FreebieGems").Value) << "the dimmed row pays nothing";
    store.PurchaseComplete->Hide();
    EXPECT_FALSE(store.Shown()) << "closing the confirmation closes the store";
}
}  // namespace
