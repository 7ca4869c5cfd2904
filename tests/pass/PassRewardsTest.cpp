#include <gtest/gtest.h>

#include <map>

#include "economy/RankManager.h"
#include "content/AssetDownloadManager.h"
#include "engine/files/Resources.h"
#include "pass/PassRewards.h"
#include "tests/pass/PassFixture.h"

// Each rank file is checked as it is read; a bad one is refused with the
// reason, a good one gives its rewards.
TEST(PassRewardsParse, RefusesBadFilesWithTheirReason) {
    const auto exists = [](int index) { return index == 10; };
    const struct {
        const char* text;
        const char* problem;  // empty when the file is good
    } cases[] = {
        {R"({"Rank":3,"FreeRewardPass":{"CategoryIndex":10},"PaidRewardPass":{"SilverChest":1,"GoldChest":1}})", ""},
        {R"({"Rank":4,"FreeRewardPass":{},"PaidRewardPass":{}})", ""},
        {"{\"Rank\":", "not a JSON object"},
        {"[1, 2]", "not a JSON object"},
        {R"({"Rank":3,"FreeRewardPass":{"CategoryIndex":77}})", "category 77 does not exist"},
        {R"({"Rank":3,"PaidRewardPass":{"WoodChest":2,"GoldChest":1}})", "0 to 2 chests"},
        {R"({"Rank":3,"PaidRewardPass":{"WoodChest":-1}})", "0 to 2 chests"},
        {R"({"Rank":3,"FreeRewardPass":{"Coins":"100"}})", "\"Coins\" is not a whole number"},
        {R"({"Rank":3,"FreeRewardPass":[]})", "must be objects"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        PassRewardDataSO asset;
        std::string problem;
        const bool good = std::string(c.problem).empty();
        EXPECT_EQ(PassRewards::Parse(c.text, exists, asset, problem), good);
        EXPECT_EQ(asset.Valid, good);
        if (!good) EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
    }
}

// One precedence for what a free reward is, so the card shows what is paid;
// chests are paid wood, silver, gold.
TEST(PassRewardsParse, FreeRewardKindAndChestOrder) {
    using Kind = PassRewardDataSO::FreeKind;
    const struct {
        FreeRewardPass free;
        Kind kind;
    } cases[] = {
        {{10, 5, 100}, Kind::Category}, {{0, 5, 100}, Kind::Gems}, {{0, 0, 100}, Kind::Coins},
        {{0, 0, 0}, Kind::HardMode},    {{0, -5, 0}, Kind::None},  {{-1, 0, 0}, Kind::None},
    };
    for (const auto& c : cases) {
        PassRewardDataSO asset;
        asset.FreeRewardPass = c.free;
        EXPECT_EQ(asset.Kind(), c.kind) << c.free.CategoryIndex << "/" << c.free.Gems << "/" << c.free.Coins;
    }
    PassRewardDataSO asset;
    asset.PaidRewardPass = {0, 0, 0};
    asset.PaidRewardPass.GoldChest = 1;
    asset.PaidRewardPass.WoodChest = 1;
    EXPECT_EQ(asset.ChestGrades(), (std::vector<int>{0, 2}));
}

using PassRewardsGameTest = PassFixture;

// The built-in ranks all read and name existing categories; a rank file that
// is missing, not JSON or names an unknown category gives one error naming
// the file, its card offers nothing, it is never counted as claimable, and
// the rest of the track still works.
TEST_F(PassRewardsGameTest, BadRankFilesLeaveTheirCardEmptyAndTheRestWorking) {
    for (int rank = 1; rank <= PassRewards::RankCount; ++rank) EXPECT_TRUE(Track().Rewards().IsUsable(rank)) << rank;

    const std::map<int, std::string> broken = {
        {2, ""}, {3, "not json"}, {5, R"({"Rank":5,"FreeRewardPass":{"CategoryIndex":999}})"}};
    const auto reader = [&broken](const std::string& path, std::string& text) {
        for (const auto& [rank, content] : broken)
            if (path == PassRewards::PathOf(rank)) {
                text = content;
                return !content.empty();
            }
        return Engine::Resources::ReadText(path, text);
    };
    testing::internal::CaptureStderr();
    Track().Rewards().LoadAll(reader, [](int index) { return AssetDownloadManager::Instance->CategoryByIndex(index) != nullptr; });
    Track().SetupCards();
    const std::string errors = testing::internal::GetCapturedStderr();
    for (const auto& [rank, content] : broken) {
        const std::string name = "Data/BattlePass/" + std::to_string(rank) + "_rank";
        EXPECT_NE(errors.find(name), std::string::npos) << name;
        EXPECT_FALSE(Track().Rewards().IsUsable(rank));
    }

    Place(18, 5);
    States(5, 0);
    PassClaim::SetState(1, 2);
    PassClaim::SetState(4, 2);
    // Only ranks 2, 3 and 5 are reached and unclaimed, and none can be paid.
    EXPECT_FALSE(game().RankManager->CheckAvailablity());
    PassClaim::SetState(4, 1);
    EXPECT_TRUE(game().RankManager->CheckAvailablity());
    OpenFromHome();
    EXPECT_EQ(Track().SelectedIndex(), 3);
    for (int card : {1, 2, 4}) EXPECT_FALSE(Track().Card(card)->Active()) << card;
    Tap(*Track().Card(1));
    EXPECT_FALSE(Dialog().ActiveSelf());
    Tap(*Track().Card(3));
    GoThroughDialog();
    EXPECT_EQ(PassClaim::StateOf(4), 2);
    EXPECT_FALSE(game().RankManager->CheckAvailablity());
}
