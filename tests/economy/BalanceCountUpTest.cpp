#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "economy/Currency.h"
#include "economy/IconValue.h"
#include "engine/scene/Text.h"
#include "foundation/prefs/NativeData.h"
#include "tests/economy/EconomyFixture.h"

namespace {
class BalanceCountUpTest : public EconomyFixture {
protected:
    std::string CoinText() const { return topBar->CoinUI->Value->GetText(); }
    int ShownCoins() const { return std::stoi(CoinText()); }
};
}  // namespace

// The shown number runs through the values between the old and the new
// balance, the number is punched while it runs, and it ends on the balance
// at normal size.
TEST_F(BalanceCountUpTest, CountsToTheBalanceWithAPunchThatSettles) {
    ASSERT_EQ(CoinText(), "500");
    Record().Coin = 650;
    topBar->UpdateCoin();
    float largestScale = 1;
    std::vector<int> shown;
    for (int frame = 0; frame < 45; ++frame) {
        Run(Frame);
        shown.push_back(ShownCoins());
        largestScale = std::max(largestScale, std::abs(topBar->CoinUI->Value->scale.x));
    }
    EXPECT_GT(shown[14], 500);
    EXPECT_LT(shown[14], 650);
    for (std::size_t i = 1; i < shown.size(); ++i) EXPECT_GE(shown[i], shown[i - 1]) << "frame " << i;
    EXPECT_GT(largestScale, 1.05f);
    EXPECT_EQ(CoinText(), "650");
    EXPECT_EQ(topBar->CoinUI->Value->scale, (Engine::Vec2{1, 1}));
}

// The count ends on the record as it is when the count ends, not on the
// value it set out for.
TEST_F(BalanceCountUpTest, EndsOnTheRecordOfTheMoment) {
    Record().Gem = 80;
    topBar->UpdateGem();
    Run(0.2f);
    Record().Gem = 95;
    Run(0.5f);
    EXPECT_EQ(topBar->GemUI->Value->GetText(), "95");
}

// A count started during another goes on from the number shown at that
// moment, without jumping back to where the first one began.
TEST_F(BalanceCountUpTest, ASecondCountTakesOverFromTheShownNumber) {
    Record().Coin = 1500;
    topBar->UpdateCoin();
    Run(0.25f);
    const int midway = ShownCoins();
    ASSERT_GT(midway, 700);
    ASSERT_LT(midway, 1300);
    Record().Coin = 600;
    topBar->UpdateCoin();
    Run(Frame);
    EXPECT_LE(ShownCoins(), midway);
    EXPECT_GT(ShownCoins(), 600);
    Run(0.6f);
    EXPECT_EQ(CoinText(), "600");
}

// A field that does not hold a whole number cannot be counted from: it is
// set to the balance at once and the game goes on.
TEST_F(BalanceCountUpTest, AFieldWithoutAWholeNumberIsSetAtOnce) {
    for (const char* text : {"", "12abc", "1.5"}) {
        topBar->CoinUI->Value->SetText(text);
        topBar->UpdateCoin();
        EXPECT_EQ(CoinText(), "500") << "from \"" << text << "\"";
    }
}

namespace {
struct MilestoneCase {
    const char* name;
    Currency currency;
    std::vector<int> balances;  // the record's balance before each update
    std::vector<std::string> expectedEvents;
};

class BalanceMilestoneTest : public BalanceCountUpTest, public ::testing::WithParamInterface<MilestoneCase> {};
}  // namespace

// Every milestone a balance reaches is logged once per install, however
// often the balance crosses it.
TEST_P(BalanceMilestoneTest, LogsEachMilestoneOnce) {
    const MilestoneCase& c = GetParam();
    Record().Level = 7;
    for (int balance : c.balances) {
        (c.currency == Currency::Coin ? Record().Coin : Record().Gem) = balance;
        if (c.currency == Currency::Coin) topBar->UpdateCoin();
        else topBar->UpdateGem();
        Run(0.6f);
    }
    EXPECT_EQ(AnalyticsNames(), c.expectedEvents);
}

INSTANTIATE_TEST_SUITE_P(
    Balances, BalanceMilestoneTest,
    ::testing::Values(
        MilestoneCase{"CoinsJustShort", Currency::Coin, {999}, {}},
        MilestoneCase{"CoinsReachOneThousand", Currency::Coin, {1000}, {"coin_balance_1000"}},
        MilestoneCase{"CoinsCrossTwice", Currency::Coin, {1200, 900, 1300}, {"coin_balance_1000"}},
        MilestoneCase{"CoinsJumpPastBoth", Currency::Coin, {12000}, {"coin_balance_1000", "coin_balance_10000"}},
        MilestoneCase{"GemsJustShortOfTenThousand", Currency::Gem, {9999}, {"gem_balance_1000"}},
        MilestoneCase{"GemsExactlyTenThousand", Currency::Gem, {10000}, {"gem_balance_1000", "gem_balance_10000"}},
        MilestoneCase{"GemsClimbAndFall", Currency::Gem, {5000, 200, 10500, 3000, 11000},
                      {"gem_balance_1000", "gem_balance_10000"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The event carries the player's level as text, and a milestone logged in
// an earlier run (its flag stored) is not logged again.
TEST_F(BalanceCountUpTest, MilestoneEventCarriesTheLevelAndHonoursStoredFlags) {
    NativeData::Instance().SetKey(PrefKeys::COIN_BALANCE_1K, true);
    Record().Level = 12;
    Record().Coin = 20000;
    topBar->UpdateCoin();
    std::ifstream in(AnalyticsLog::FilePath());
    std::vector<nlohmann::json> events;
    for (std::string line; std::getline(in, line);) events.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["name"], "coin_balance_10000");
    EXPECT_EQ(events[0]["parameters"]["level_number"], "12");
    EXPECT_TRUE(NativeData::Instance().HasKey(PrefKeys::COIN_BALANCE_10K));
}
