#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "engine/files/Settings.h"
#include "engine/storage/PreferenceStore.h"
#include "events/EventRewardClaim.h"
#include "foundation/prefs/NativeData.h"
#include "foundation/presets/Presets.h"
#include "foundation/save/StorageManager.h"
#include "shell/GameManager.h"
#include "tests/foundation/TempFolder.h"
#include "tests/support/GameHarness.h"

namespace {

// A stop of the game at a point of a payment, as a kill would leave it.
struct StopHere : std::runtime_error {
    StopHere() : std::runtime_error("stopped") {}
};

// A preference store and a save file of the test's own, and a way to start
// over from what is on disk, as the next launch does.
class EventRewardClaimTest : public ::testing::Test {
protected:
    void SetUp() override {
        Presets::Reset();
        std::filesystem::create_directories(folder / "save");
        ASSERT_TRUE(store.Open(folder / "prefs.sqlite3"));
        Relaunch();
        StartBalances();
    }

    // 500 coins and 100 gems, saved, and no payment under way.
    void StartBalances() {
        storage->GameData.Coin = 500;
        storage->GameData.Gem = 100;
        ASSERT_TRUE(storage->SaveData());
        prefs->DeleteKey(std::string(EventRewardClaim::NoteKey));
    }

    // Drops everything in memory and reads the record and the store back from disk.
    void Relaunch() {
        prefs.reset();
        store.Close();
        ASSERT_TRUE(store.Open(folder / "prefs.sqlite3"));
        prefs = std::make_unique<NativeData>(store, false);
        storage = std::make_unique<StorageManager>(folder / "save" / "record.dat", false);
        storage->Load();
        claims = std::make_unique<EventRewardClaim>(*prefs, *storage);
    }

    TempFolder folder;
    Engine::PreferenceStore store;
    std::unique_ptr<NativeData> prefs;
    std::unique_ptr<StorageManager> storage;
    std::unique_ptr<EventRewardClaim> claims;
};

// Each step pays twice its chest grade once, saved with the step marked
// claimed before any animation; a second claim of the same step pays nothing.
TEST_F(EventRewardClaimTest, EachStepPaysTwiceItsGradeOnce) {
    const struct {
        int step, coins, gems;
    } cases[] = {{1, 40, 4}, {2, 100, 10}, {3, 200, 20}};
    int coins = 500, gems = 100;
    for (const auto& c : cases) {
        claims->SetStep(c.step, 1);
        ASSERT_EQ(claims->Waiting(), c.step);
        ASSERT_TRUE(claims->Pay(c.step)) << "step " << c.step;
        coins += c.coins;
        gems += c.gems;
        EXPECT_EQ(claims->Step(c.step), -1);
        EXPECT_FALSE(claims->Pay(c.step)) << "step " << c.step << " paid twice";
        Relaunch();
        EXPECT_EQ(storage->GameData.Coin, coins) << "step " << c.step;
        EXPECT_EQ(storage->GameData.Gem, gems) << "step " << c.step;
        EXPECT_EQ(claims->Step(c.step), -1);
        EXPECT_FALSE(prefs->HasKey(std::string(EventRewardClaim::NoteKey)));
    }
    EXPECT_FALSE(claims->Waiting());
}

// A step that is not reached, or already claimed, is never paid.
TEST_F(EventRewardClaimTest, OnlyAWaitingStepPays) {
    for (int state : {0, -1}) {
        claims->SetStep(2, state);
        EXPECT_FALSE(claims->Pay(2)) << "state " << state;
        EXPECT_EQ(claims->Step(2), state);
    }
    EXPECT_FALSE(claims->Pay(4));
    EXPECT_EQ(storage->GameData.Coin, 500);
    EXPECT_EQ(storage->GameData.Gem, 100);
}

// A stop at any point of the payment, then a new launch: the reward is in
// the save exactly once and claimed, or not at all and claimable again.
TEST_F(EventRewardClaimTest, AStopAnywhereNeitherLosesNorRepeatsTheReward) {
    const struct {
        const char* point;
        bool paid;
    } cases[] = {{"noted", false}, {"saved", true}, {"marked", true}};
    for (const auto& c : cases) {
        StartBalances();
        claims->SetStep(2, 1);
        claims->OnPayStep = [&c](const std::string& point) {
            if (point == c.point) throw StopHere();
        };
        EXPECT_THROW(claims->Pay(2), StopHere);
        Relaunch();
        claims->SettlePending();
        EXPECT_FALSE(prefs->HasKey(std::string(EventRewardClaim::NoteKey))) << c.point;
        if (c.paid) {
            EXPECT_EQ(storage->GameData.Coin, 600) << c.point;
            EXPECT_EQ(storage->GameData.Gem, 110) << c.point;
            EXPECT_EQ(claims->Step(2), -1) << c.point;
            EXPECT_FALSE(claims->Pay(2)) << c.point;
        } else {
            EXPECT_EQ(storage->GameData.Coin, 500) << c.point;
            EXPECT_EQ(claims->Step(2), 1) << c.point;
            ASSERT_TRUE(claims->Pay(2)) << c.point;
            EXPECT_EQ(storage->GameData.Coin, 600) << c.point;
        }
        Relaunch();
        claims->SettlePending();
        EXPECT_EQ(storage->GameData.Coin, 600) << c.point;
        EXPECT_EQ(storage->GameData.Gem, 110) << c.point;
    }
}

// A save that fails takes the reward back: the step still waits and no
// note is left for the next launch to settle.
TEST_F(EventRewardClaimTest, AFailedSaveLeavesTheStepWaiting) {
    claims->SetStep(1, 1);
    std::filesystem::remove_all(folder / "save");
    { std::ofstream blocker(folder / "save"); }  // the save folder is now a file
    EXPECT_FALSE(claims->Pay(1));
    EXPECT_EQ(storage->GameData.Coin, 500);
    EXPECT_EQ(storage->GameData.Gem, 100);
    EXPECT_EQ(claims->Step(1), 1);
    EXPECT_FALSE(prefs->HasKey(std::string(EventRewardClaim::NoteKey)));
}

// A damaged note is dropped without touching the steps or the balances.
TEST_F(EventRewardClaimTest, ADamagedNoteIsDropped) {
    claims->SetStep(1, 1);
    for (const char* note : {"{not json", "[1,2]", "{\"step\":\"one\"}"}) {
        prefs->SetKey<std::string>(EventRewardClaim::NoteKey, note);
        claims->SettlePending();
        EXPECT_FALSE(prefs->HasKey(std::string(EventRewardClaim::NoteKey))) << note;
        EXPECT_EQ(claims->Step(1), 1) << note;
    }
    EXPECT_EQ(storage->GameData.Coin, 500);
}

}  // namespace


// The start-up settles a claim a kill interrupted, from the save it loads
// (a fresh record of 500 coins and 100 gems here): a note whose payment the
// save holds marks the step claimed; one it does not hold leaves it waiting.
TEST(EventRewardStartUp, SettlesAnInterruptedClaim) {
    const struct {
        const char* note;
        int step;
    } cases[] = {
        {R"({"step":1,"coinBefore":460,"gemBefore":96,"coinAfter":500,"gemAfter":100})", -1},
        {R"({"step":1,"coinBefore":500,"gemBefore":100,"coinAfter":540,"gemAfter":104})", 1},
    };
    for (const auto& c : cases) {
        GameHarness harness("2027-01-09T14:30:00Z");
        std::string error;
        ASSERT_TRUE(Engine::Settings::Instance().Load("", error)) << error;
        NativeData& prefs = NativeData::Instance();
        prefs.SetKey<std::string>(EventRewardClaim::NoteKey, c.note);
        prefs.SetKey(PrefKeys::EVENT_PROGRESS_REWARD_1, 1);
        prefs.SetKey(PrefKeys::ACTIVE_EVENT_NAME, std::string("Myths & Legends"));
        harness.StartUp();
        ASSERT_TRUE(harness.RunUntil([&] { return harness.Game().StartUpFinished(); }, 30));
        EXPECT_EQ(prefs.GetKey<int>(PrefKeys::EVENT_PROGRESS_REWARD_1), c.step) << c.note;
        EXPECT_FALSE(prefs.HasKey(std::string(EventRewardClaim::NoteKey)));
        EXPECT_EQ(harness.Game().StorageManager->GameData.Coin, 500);
    }
}
