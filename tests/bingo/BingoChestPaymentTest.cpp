#include <gtest/gtest.h>

#include "bingo/BingoChestPayment.h"
#include "foundation/presets/Presets.h"
#include "tests/bingo/BingoBoardFixture.h"

// A solved top row whose first chest is paid with the record and prefs left
// as a kill at each point of the payment would leave them; the next board
// check settles it from the save file.
class BingoChestPaymentTest : public BingoBoardFixture {
protected:
    void SetUp() override {
        BingoBoardFixture::SetUp();
        StoreRepeatingBoard();
        for (int k = 0; k < 5; ++k) FillChosen(k);
        ASSERT_TRUE(Prefs().GetKey<bool>(PrefKeys::BINGO_COMPLETE, false));
        ASSERT_TRUE(storage->SaveData());
    }
    void TearDown() override {
        Presets::Reset();
        BingoBoardFixture::TearDown();
    }
    // Reads the save file and the board back as a restarted game would.
    void Restart() {
        storage = std::make_unique<StorageManager>(root / "record.dat", false);
        storage->Load();
        BingoChestPayment::Settle(*storage);
        manager->LoadBingoBoard();
    }
    bool CanBePaid() {
        ChestGrade::Contents paid;
        return BingoChestPayment::Pay(*manager, *storage, 0, 0, paid);
    }
};

TEST_F(BingoChestPaymentTest, APaymentCutShortIsNeitherLostNorRepeated) {
    const int coins = Record().Coin;
    const int purple = Presets::Int("BaseCoinValuesPreset[3]").Value;
    const std::string note = "0," + std::to_string(coins + purple) + "," +
                             std::to_string(Record().Gem + Presets::Int("BaseGemValuesPreset[3]").Value);
    struct Case {
        const char* killed;
        bool recordSaved;
        bool boardMarked;
        int coinsAfter;
    } cases[] = {
        {"after the note, before the save", false, false, coins},
        {"after the save, before the board", true, false, coins + purple},
        {"after the board, before the note went", true, true, coins + purple},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.killed);
        StoreRepeatingBoard();
        for (int k = 0; k < 5; ++k) FillChosen(k);
        Record().Coin = coins;
        Record().Gem = coins;  // any gem count works; the note names the result
        Record().Gem = std::stoi(note.substr(note.rfind(',') + 1)) - Presets::Int("BaseGemValuesPreset[3]").Value;
        ASSERT_TRUE(storage->SaveData());
        Prefs().SetKey(BingoChestPayment::NoteKey, note);
        if (c.recordSaved) {
            Record().Coin += purple;
            Record().Gem += Presets::Int("BaseGemValuesPreset[3]").Value;
            ASSERT_TRUE(storage->SaveData());
        }
        if (c.boardMarked) {
            Cell(0).ChestOpened = true;
            manager->SaveBingoBoard();
        }

        Restart();
        EXPECT_FALSE(Prefs().HasKey(BingoChestPayment::NoteKey));
        EXPECT_EQ(Record().Coin, c.coinsAfter);
        EXPECT_EQ(Cell(0).ChestOpened, c.recordSaved);
        // Opened exactly once over both runs.
        EXPECT_EQ(CanBePaid(), !c.recordSaved);
        EXPECT_EQ(Record().Coin, coins + purple);
    }
}

TEST_F(BingoChestPaymentTest, DoubledChestsPayTwiceThePreset) {
    const int coins = Record().Coin, gems = Record().Gem;
    Prefs().SetKey(PrefKeys::BINGO_X2, true);
    ChestGrade::Contents paid;
    ASSERT_TRUE(BingoChestPayment::Pay(*manager, *storage, 0, 1, paid));
    EXPECT_EQ(paid.coins, 2 * Presets::Int("BaseCoinValuesPreset[3]").Value);
    EXPECT_EQ(paid.gems, 2 * Presets::Int("BaseGemValuesPreset[3]").Value);
    EXPECT_EQ(SavedRecord().Coin, coins + paid.coins);
    EXPECT_EQ(SavedRecord().Gem, gems + paid.gems);
    EXPECT_FALSE(BingoChestPayment::Pay(*manager, *storage, 0, 1, paid));  // paid once
    EXPECT_FALSE(BingoChestPayment::Pay(*manager, *storage, 1, 0, paid));  // not filled
    EXPECT_EQ(SavedRecord().Coin, coins + 2 * Presets::Int("BaseCoinValuesPreset[3]").Value);
}
