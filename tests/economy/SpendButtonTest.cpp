#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "economy/CoinButtonActivity.h"
#include "economy/GemButtonActivity.h"
#include "economy/IconValue.h"
#include "engine/scene/Button.h"
#include "engine/scene/Text.h"
#include "foundation/presets/PresetDataSO.h"
#include "tests/economy/EconomyFixture.h"

namespace {
// A priced button on the canvas, with either spend behaviour on it; the
// bought action records what the player record and the save file held
// when it ran.
class SpendButtonTest : public EconomyFixture, public ::testing::WithParamInterface<Currency> {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        button = root->AddNew<Engine::Button>("HintButton");
        button->anchoredPosition = {0, -600};
        label = button->AddNew<Engine::Text>("Cost");
        price.Name = "TestPrice";
        price.Value = 10;
    }

    SpendButtonActivity& Attach(Currency currency) {
        if (currency == Currency::Coin) activity = CoinButtonActivity::Attach(*button, price, label.get());
        else activity = GemButtonActivity::Attach(*button, price, label.get());
        activity->OnSuccess = [this] {
            ActionRun run;
            run.balance = Balance();
            const GameData saved = SavedRecord();
            run.savedBalance = GetParam() == Currency::Coin ? saved.Coin : saved.Gem;
            runs.push_back(run);
        };
        activity->OnFail = [this] { ++failures; };
        return *activity;
    }

    int& Balance() { return GetParam() == Currency::Coin ? Record().Coin : Record().Gem; }
    int SavedBalance() const {
        const GameData saved = SavedRecord();
        return GetParam() == Currency::Coin ? saved.Coin : saved.Gem;
    }

    struct ActionRun {
        int balance = 0;
        int savedBalance = 0;
    };

    PresetDataSO price;
    std::shared_ptr<Engine::Button> button;
    std::shared_ptr<Engine::Text> label;
    std::shared_ptr<SpendButtonActivity> activity;
    std::vector<ActionRun> runs;
    int failures = 0;
};
}  // namespace

// The tap takes the price and saves it at once; the action waits for the
// animation, with input off meanwhile, and finds the price already paid.
TEST_P(SpendButtonTest, TakesAndSavesThePriceBeforeTheAction) {
    Attach(GetParam());
    Balance() = 40;
    storage->SaveData();
    button->Click();
    EXPECT_EQ(Balance(), 30);
    EXPECT_EQ(SavedBalance(), 30);
    EXPECT_TRUE(runs.empty());
    EXPECT_FALSE(InputEnabled());
    Run(1.2f);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].balance, 30);
    EXPECT_EQ(runs[0].savedBalance, 30);
    EXPECT_TRUE(InputEnabled());
    EXPECT_EQ(failures, 0);
}

// Taps that come while a bought action is on its way pay nothing and buy
// nothing; a tap after it is a new purchase.
TEST_P(SpendButtonTest, ADoubleTapPaysOnce) {
    Attach(GetParam());
    Balance() = 40;
    button->Click();
    button->Click();
    Run(0.3f);
    button->Click();
    EXPECT_EQ(Balance(), 30);
    Run(1.0f);
    EXPECT_EQ(runs.size(), 1u);
    button->Click();
    Run(1.2f);
    EXPECT_EQ(Balance(), 20);
    EXPECT_EQ(runs.size(), 2u);
}

// Short of currency: nothing is taken or saved, the action does not run,
// OnFail runs, the event is logged and the player is offered more.
TEST_P(SpendButtonTest, ShortOfCurrencyTakesNothingAndOffersMore) {
    Attach(GetParam());
    std::vector<int> offered;
    CurrencyOffers::ShowNoCurrencyDialog = [&](int type) { offered.push_back(type); };
    Balance() = 9;
    storage->SaveData();
    button->Click();
    Run(1.2f);
    EXPECT_EQ(Balance(), 9);
    EXPECT_EQ(SavedBalance(), 9);
    EXPECT_TRUE(runs.empty());
    EXPECT_EQ(failures, 1);
    EXPECT_TRUE(InputEnabled());
    const bool coins = GetParam() == Currency::Coin;
    EXPECT_EQ(AnalyticsNames(), std::vector<std::string>{coins ? "out_of_coins" : "out_of_gems"});
    EXPECT_EQ(offered, std::vector<int>{coins ? 0 : 1});
    // Coins ask the remote-configured offer first; gems go straight to the dialog.
    EXPECT_EQ(customDialogs.InvokedLocations().size(), coins ? 1u : 0u);

    activity->OpenStoreOnFail = false;
    button->Click();
    EXPECT_EQ(failures, 2);
    EXPECT_EQ(offered.size(), 1u);
}

// A price of 0 (or a damaged negative preset) is a free control: the label
// says so, nothing is taken and the action runs at once.
TEST_P(SpendButtonTest, APriceOfZeroIsFree) {
    for (int free : {0, -5}) {
        runs.clear();
        price.Value = free;
        Attach(GetParam());
        EXPECT_EQ(label->GetText(), "Free");
        Balance() = 3;
        button->Click();
        EXPECT_EQ(runs.size(), 1u) << free;
        EXPECT_EQ(Balance(), 3) << free;
        EXPECT_TRUE(InputEnabled());
        activity->RemoveFromParent();
        button->RemoveAllListeners();
    }
}

// When the record cannot be saved, the payment is undone and nothing is bought.
TEST_P(SpendButtonTest, AFailedSaveUndoesThePayment) {
    Attach(GetParam());
    Balance() = 40;
    std::filesystem::remove(SaveFile());
    std::filesystem::create_directories(SaveFile() / "blocked");
    button->Click();
    Run(1.2f);
    EXPECT_EQ(Balance(), 40);
    EXPECT_TRUE(runs.empty());
    EXPECT_EQ(failures, 0);
    EXPECT_TRUE(InputEnabled());
}

// The label shows the price when attached, in thousands for coin buttons
// that ask for it.
TEST_P(SpendButtonTest, LabelShowsThePrice) {
    price.Value = 1500;
    if (GetParam() == Currency::Coin) {
        CoinButtonActivity::Attach(*button, price, label.get(), true);
        EXPECT_EQ(label->GetText(), "1.5K");
    } else {
        auto gems = GemButtonActivity::Attach(*button, price, label.get());
        EXPECT_EQ(label->GetText(), "1500");
        EXPECT_EQ(gems->Cost(), 1500);
    }
}

INSTANTIATE_TEST_SUITE_P(Currencies, SpendButtonTest, ::testing::Values(Currency::Coin, Currency::Gem),
                         [](const auto& info) { return std::string(info.param == Currency::Coin ? "Coins" : "Gems"); });

namespace {
using GemButtonTest = EconomyFixture;
}

// Without its animation a gem button buys at once and input never goes off.
TEST_F(GemButtonTest, WithoutAnimationBuysAtOnce) {
    auto button = root->AddNew<Engine::Button>("SolveIt");
    PresetDataSO price{"SolveIt", 25};
    auto gems = GemButtonActivity::Attach(*button, price, nullptr);
    gems->ShowDeductAnimation = false;
    int bought = 0;
    gems->OnSuccess = [&] { ++bought; };
    button->Click();
    EXPECT_EQ(bought, 1);
    EXPECT_EQ(Record().Gem, 75);
    EXPECT_TRUE(InputEnabled());
    button->Click();
    EXPECT_EQ(bought, 2);
    EXPECT_EQ(Record().Gem, 50);
}
