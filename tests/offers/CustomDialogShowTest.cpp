#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "economy/CurrencyOffers.h"
#include "engine/core/IsoTime.h"
#include "engine/scene/Button.h"
#include "engine/scene/Text.h"
#include "foundation/prefs/NativeData.h"
#include "foundation/presets/GamePreset.h"
#include "foundation/session/Session.h"
#include "offers/AdvertManager.h"
#include "offers/ModulerCustomDialog.h"
#include "offers/MediationService.h"
#include "services/ConsentManager.h"
#include "tests/economy/EconomyFixture.h"
#include "tests/offers/AdvertFixture.h"

namespace {

using Location = CustomDialog::Location;

// The dialog view over the economy fixture: a player past the first level,
// a fixed UTC now, and app starts played by changing the session id.
class CustomDialogShow : public EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        view = root->AddNew<ModulerCustomDialog>();
        customDialogs.ModulerDialog = view.get();
        Record().Level = 3;
        now = *Engine::IsoTime::Parse("2027-01-04T08:00:00Z");
        Engine::Clock::Instance().SetUtcNow(now);
        NewSession();
    }
    void TearDown() override {
        GamePreset::Instance().DEBUG = false;
        EconomyFixture::TearDown();
    }

    void Add(const std::string& json) {
        const size_t before = customDialogs.DialogList.size();
        customDialogs.Add(json);
        ASSERT_EQ(customDialogs.DialogList.size(), before + 1) << json;
    }
    // A dialog at "next-level" with the given limits and extra fields.
    void AddNextLevel(const std::string& limits, const std::string& extra = "") {
        Add(R"({"dialogType":"gems","location":"next-level","maxImpressions":")" + limits +
            R"(","currencyCount":{"gems":7},"callToActionButton":{"type":"free","label":"Take"})" + extra + "}");
    }
    // Asks for the moment; a shown dialog is closed again so the next ask
    // depends only on the limits.
    bool Reach(Location location = Location::NEXT_LEVEL) {
        const bool shown = customDialogs.Invoke(location);
        EXPECT_EQ(view->IsOpen(), shown);
        if (shown) {
            view->Hide();
            Run(0.3f);
        }
        return shown;
    }
    void NewSession() {
        static int starts = 0;
        Session::id = "run" + std::to_string(1000 + ++starts);
    }
    void Later(std::chrono::seconds by) {
        now += by;
        Engine::Clock::Instance().SetUtcNow(now);
    }
    std::string Stored(PrefKeys key) {
        return NativeData::Instance().GetKey<std::string>(key, customDialogs.DialogList[0].id(), std::string());
    }

    std::shared_ptr<ModulerCustomDialog> view;
    std::chrono::system_clock::time_point now;
};

}  // namespace

// (1,1,24): once, then not for 24 hours, in this start or the next; then once more.
TEST_F(CustomDialogShow, DefaultLimitsShowOnceADay) {
    AddNextLevel("1,1,24");
    EXPECT_TRUE(Reach());
    EXPECT_EQ(Stored(PrefKeys::CD_SHOW_COUNTER), "0,0,0");
    EXPECT_EQ(Stored(PrefKeys::CD_RESET_TIMER), "2027-01-05T08:00:00Z");
    EXPECT_FALSE(Reach());
    NewSession();
    Later(std::chrono::hours(23));
    EXPECT_FALSE(Reach());
    Later(std::chrono::hours(1));
    EXPECT_TRUE(Reach());
    EXPECT_FALSE(Reach());
}

// (2,3,24): three views in the first start and not a fourth; three more in
// the next start, the last of which starts the cool-down; the third start
// sees nothing until it is over.
TEST_F(CustomDialogShow, TwoSessionsOfThreeViews) {
    AddNextLevel("2,3,24");
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Reach()) << i;
    EXPECT_FALSE(Reach());
    EXPECT_EQ(Stored(PrefKeys::CD_SHOW_COUNTER), Session::id + ",1,3");
    NewSession();
    EXPECT_TRUE(Reach());
    EXPECT_TRUE(Reach());
    EXPECT_EQ(Stored(PrefKeys::CD_RESET_TIMER), "");
    EXPECT_TRUE(Reach());
    EXPECT_EQ(Stored(PrefKeys::CD_RESET_TIMER), "2027-01-05T08:00:00Z");
    NewSession();
    EXPECT_FALSE(Reach());
    Later(std::chrono::hours(24));
    EXPECT_TRUE(Reach());
}

// (2,3,24) with one view in each of two starts: the third start declines
// and starts the cool-down.
TEST_F(CustomDialogShow, TwoSessionsUsedUpStartTheCoolDownInTheThird) {
    AddNextLevel("2,3,24");
    EXPECT_TRUE(Reach());
    NewSession();
    EXPECT_TRUE(Reach());
    EXPECT_EQ(Stored(PrefKeys::CD_RESET_TIMER), "");
    NewSession();
    EXPECT_FALSE(Reach());
    EXPECT_EQ(Stored(PrefKeys::CD_RESET_TIMER), "2027-01-05T08:00:00Z");
    EXPECT_EQ(Stored(PrefKeys::CD_SHOW_COUNTER), "0,0,0");
}

// Only the first definition for a moment is ever considered, even when its
// limits turn it down; other moments and test dialogs are skipped.
TEST_F(CustomDialogShow, FirstDefinitionOnlyAndDebugDialogsOnlyInDebug) {
    Add(R"({"dialogType":"coins","location":"re-roll","debugMode":true})");
    AddNextLevel("1,1,24");
    Add(R"({"dialogType":"coins","location":"next-level","maxImpressions":"9,9,1"})");
    EXPECT_FALSE(Reach(Location::RE_ROLL));
    EXPECT_TRUE(Reach());
    EXPECT_EQ(view->Dialog().type, CustomDialog::Type::GEMS);
    EXPECT_FALSE(Reach());
    EXPECT_FALSE(Reach(Location::APP_STARTED));

    GamePreset::Instance().DEBUG = true;
    EXPECT_TRUE(Reach(Location::RE_ROLL));
    EXPECT_EQ(view->Dialog().location, Location::RE_ROLL);
}

TEST_F(CustomDialogShow, APlayerWhoFinishedNoLevelNeverSeesOne) {
    Record().Level = 0;
    AddNextLevel("9,9,24");
    EXPECT_FALSE(Reach());
    EXPECT_EQ(Stored(PrefKeys::CD_SHOW_COUNTER), "");  // not even counted
    Record().Level = 1;
    EXPECT_TRUE(Reach());
}

// The view shows the type's reward display with its amounts, the texts with
// their highlights, and the close button only when the payload asks for it.
TEST_F(CustomDialogShow, LoadFillsTheView) {
    Add(R"({"dialogType":"currency-combo","location":"play-now","header":{"text":"Big Gift"},
        "subText":{"text":"Gems and more gems","customColor":"x","customStrings":["gems"]},
        "currencyCount":{"gems":12,"coins":340},"callToActionButton":{"type":"free","label":"Claim"},
        "showExitButton":true})");
    ASSERT_TRUE(customDialogs.Invoke(Location::PLAY_NOW));
    EXPECT_TRUE(view->MixObj->ActiveSelf());
    EXPECT_FALSE(view->GemsObj->ActiveSelf());
    EXPECT_EQ(view->MixGemsValue->GetText(), "12");
    EXPECT_EQ(view->MixCoinsValue->GetText(), "340");
    EXPECT_EQ(view->TitleText->GetText(), "Big Gift");
    EXPECT_EQ(view->BodyText->GetText(), "Gems and more <color=#E41A6C>gems</color>");
    EXPECT_EQ(view->ActionText->GetText(), "Claim");
    EXPECT_FALSE(view->CloseButton->ActiveSelf());
}

TEST(CustomDialogColorText, HighlightsEveryOccurrenceOnlyWithAColour) {
    const std::vector<std::string> words{"gems", "", "gem"};
    EXPECT_EQ(ModulerCustomDialog::ColorText("Get gems, more gems!", "#ff0000", words),
              "Get <color=#E41A6C>gems</color>, more <color=#E41A6C>gems</color>!");
    EXPECT_EQ(ModulerCustomDialog::ColorText("Get gems, more gems!", "", words), "Get gems, more gems!");
    // A later word never lands inside the tags written for an earlier one.
    EXPECT_EQ(ModulerCustomDialog::ColorText("a color", "on", {"color", "E41A6C", "a"}),
              "<color=#E41A6C>a</color> <color=#E41A6C>color</color>");
}

// A free gift is credited and saved when granted, before the icons fly; a
// second tap pays nothing more; input comes back once they have landed.
TEST_F(CustomDialogShow, FreeGiftIsSavedAtOnceAndPaidOnce) {
    const struct {
        std::string payload;
        int coins, gems;
    } cases[] = {
        {R"({"dialogType":"gems","location":"next-level","currencyCount":{"gems":7},
            "callToActionButton":{"type":"free","label":"Take"}})", 0, 7},
        {R"({"dialogType":"special2","location":"next-level","currencyCount":{"coins":55},
            "callToActionButton":{"type":"free","label":"Take"}})", 55, 0},
        {R"({"dialogType":"currency-combo","location":"next-level","currencyCount":{"gems":3,"coins":90},
            "callToActionButton":{"type":"free","label":"Take"}})", 90, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.payload);
        customDialogs.DialogList.clear();
        NativeData::Instance().DeleteKey(NativeData::Instance().PrefDic().at(PrefKeys::CD_SHOW_COUNTER) + "_" +
                                         CustomDialogManager::ParseJSON(c.payload)->id());
        Add(c.payload);
        const int coins = Record().Coin;
        const int gems = Record().Gem;
        ASSERT_TRUE(customDialogs.Invoke(Location::NEXT_LEVEL));
        Run(0.6f);
        view->ActionButton->Click();
        view->ActionButton->Click();
        EXPECT_EQ(SavedRecord().Coin, coins + c.coins);
        EXPECT_EQ(SavedRecord().Gem, gems + c.gems);
        EXPECT_FALSE(InputEnabled());
        Run(5);
        EXPECT_TRUE(InputEnabled());
        EXPECT_FALSE(view->ActiveSelf());
        EXPECT_EQ(Record().Coin, coins + c.coins);
        EXPECT_EQ(Record().Gem, gems + c.gems);
    }
}

// With no video to watch the dialog stays open, pays nothing, and closes
// with its close button, shown then even when the payload gave none.
TEST_F(CustomDialogShow, WatchAdWithoutAVideoPaysNothing) {
    AdvertManager adverts;
    Add(R"({"dialogType":"gems","location":"next-level","currencyCount":{"gems":7},"showExitButton":true})");
    ASSERT_TRUE(customDialogs.Invoke(Location::NEXT_LEVEL));
    Run(0.6f);
    EXPECT_FALSE(view->CloseButton->ActiveSelf());
    const int gems = Record().Gem;
    view->ActionButton->Click();
    Run(1);
    EXPECT_TRUE(view->IsOpen());
    EXPECT_EQ(SavedRecord().Gem, gems);
    ASSERT_TRUE(view->CloseButton->ActiveSelf());
    view->CloseButton->Click();
    Run(0.3f);
    EXPECT_FALSE(view->ActiveSelf());
    EXPECT_EQ(Record().Gem, gems);
}

// A video dialog plays the video under its placement name; a skipped video
// pays nothing and leaves it open, a watched one closes it and pays once.
TEST_F(CustomDialogShow, WatchAdPaysOnceWhenTheVideoGrants) {
    Engine::Reachability::SetForcedOffline(false);
    if (!game.HasInternet()) GTEST_SKIP() << "this machine has no network interface up";
    ConsentManager consent;
    consent.Initialized = true;
    auto owned = std::make_unique<ScriptedMediation>();
    ScriptedMediation& service = *owned;
    AdvertManager adverts(std::move(owned));
    adverts.Update(0);
    ASSERT_TRUE(service.initialized);
    service.FinishLoad(true);
    Add(R"({"dialogType":"gems","location":"next-level","currencyCount":{"gems":7},"showExitButton":1})");
    ASSERT_TRUE(customDialogs.Invoke(Location::NEXT_LEVEL));
    Run(0.6f);
    const int gems = Record().Gem;

    view->ActionButton->Click();
    EXPECT_EQ(service.shownPlacements, std::vector<std::string>{"GEMS_NEXT_LEVEL"});
    service.EndVideo(false);
    adverts.Update(0);
    EXPECT_TRUE(view->IsOpen());
    EXPECT_EQ(SavedRecord().Gem, gems);

    service.FinishLoad(true);
    view->ActionButton->Click();
    service.EndVideo(true);
    adverts.Update(0);
    view->ActionButton->Click();
    EXPECT_EQ(SavedRecord().Gem, gems + 7);
    Run(5);
    EXPECT_FALSE(view->ActiveSelf());
    EXPECT_EQ(Record().Gem, gems + 7);
    EXPECT_TRUE(InputEnabled());
}

// Short of coins: a remote dialog at the out-of-coins moment comes first,
// and the out-of-currency dialog opens only when none was shown.
TEST_F(CustomDialogShow, OutOfCoinsOffersTheRemoteDialogFirst) {
    int fallbacks = 0;
    CurrencyOffers::ShowNoCurrencyDialog = [&fallbacks](int type) {
        EXPECT_EQ(type, 0);
        ++fallbacks;
    };
    Add(R"({"dialogType":"coins","location":"out-of-coins","currencyCount":{"coins":100}})");
    CurrencyOffers::OfferCoins();
    EXPECT_TRUE(view->IsOpen());
    EXPECT_EQ(fallbacks, 0);
    view->Hide();
    Run(0.3f);
    CurrencyOffers::OfferCoins();  // the day's view is used
    EXPECT_EQ(fallbacks, 1);
}

// A bingo gift doubles the next bingo reward: the switch is stored at once.
TEST_F(CustomDialogShow, BingoGiftStoresTheDoubleSwitch) {
    Add(R"({"dialogType":"bingo","location":"bingo-entered","callToActionButton":{"type":"free","label":"Double"}})");
    ASSERT_FALSE(NativeData::Instance().GetKey<bool>(PrefKeys::BINGO_X2, false));
    ASSERT_TRUE(customDialogs.Invoke(Location::BINGO_ENTERED));
    EXPECT_TRUE(view->BingoObj->ActiveSelf());
    view->ActionButton->Click();
    EXPECT_TRUE(NativeData::Instance().GetKey<bool>(PrefKeys::BINGO_X2, false));
    Run(0.3f);
    EXPECT_FALSE(view->ActiveSelf());
}
