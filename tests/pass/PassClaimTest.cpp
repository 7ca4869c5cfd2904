#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/storage/AtomicFile.h"
#include "tests/pass/PassFixture.h"

using PassClaimTest = PassFixture;

namespace {
nlohmann::json Fingerprint(const GameData& record) {
    return {{"Coin", record.Coin},
            {"Gem", record.Gem},
            {"HardMode", record.HardMode},
            {"CategoryIndexes", record.CategoryIndexes.value_or(std::string())}};
}
}  // namespace

// A claim stopped between the payment and the claimed mark leaves a note;
// the next start settles it from the save file: paid there -> claimed, not
// paid -> claimable again, so the rank is paid exactly once either way.
TEST_F(PassClaimTest, AnInterruptedClaimIsSettledFromTheSaveFile) {
    auto& prefs = NativeData::Instance();
    const struct {
        const char* what;
        int coinsSaved;  // what the save file holds against the note's 600
        int state;       // the rank's state after settling
    } cases[] = {{"paid before the stop", 600, 2}, {"stopped before the save", 500, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        record().Coin = c.coinsSaved;
        ASSERT_TRUE(game().StorageManager->SaveData());
        GameData paid = record();
        paid.Coin = 600;
        PassClaim::SetState(3, 1);
        prefs.SetKey<std::string>(PassClaim::JournalKey, nlohmann::json{{"rank", 3}, {"after", Fingerprint(paid)}}.dump());
        PassClaim::Settle();
        EXPECT_EQ(PassClaim::StateOf(3), c.state);
        EXPECT_FALSE(prefs.HasKey(PassClaim::JournalKey));
        EXPECT_EQ(Saved().Coin, c.coinsSaved);
    }
    // A damaged note is dropped and changes nothing.
    prefs.SetKey<std::string>(PassClaim::JournalKey, std::string("{not json"));
    PassClaim::Settle();
    EXPECT_FALSE(prefs.HasKey(PassClaim::JournalKey));
    EXPECT_EQ(PassClaim::StateOf(3), 1);
}

// A rank pays only while it is claimable: never twice, never ahead of time.
TEST_F(PassClaimTest, PaysOnlyAClaimableRankAndOnlyOnce) {
    Place(1, 1);
    const PassRewardDataSO& rank1 = Track().Rewards().ForRank(1);
    const PassRewardDataSO& rank2 = Track().Rewards().ForRank(2);
    PassClaim::SetState(1, 1);
    PassClaim::SetState(2, 0);
    const int coins = record().Coin;
    const auto payout = PassClaim::Pay(rank1);
    ASSERT_TRUE(payout);
    EXPECT_EQ(Saved().Coin, coins + payout->TotalCoins());
    EXPECT_FALSE(PassClaim::Pay(rank1));
    EXPECT_FALSE(PassClaim::Pay(rank2));
    EXPECT_EQ(Saved().Coin, coins + payout->TotalCoins());
    EXPECT_FALSE(NativeData::Instance().HasKey(PassClaim::JournalKey));
}

// A claim whose record cannot be saved is taken back: the balances as they
// were, the rank still claimable, no note left.
TEST_F(PassClaimTest, AFailedSaveTakesTheClaimBack) {
    Place(1, 1);
    PassClaim::SetState(1, 1);
    const GameData before = record();
    Engine::AtomicFile::SetWriteLimit(0);  // the new save cannot be written
    EXPECT_FALSE(PassClaim::Pay(Track().Rewards().ForRank(1)));
    Engine::AtomicFile::ClearWriteLimit();
    EXPECT_EQ(record().Coin, before.Coin);
    EXPECT_EQ(record().Gem, before.Gem);
    EXPECT_EQ(PassClaim::StateOf(1), 1);
    EXPECT_FALSE(NativeData::Instance().HasKey(PassClaim::JournalKey));
    EXPECT_EQ(Saved().Coin, before.Coin);
}
