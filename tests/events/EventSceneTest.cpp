#include <gtest/gtest.h>

#include <filesystem>

#include "content/AssetDownloadManager.h"
#include "content/CategoryListReader.h"
#include "content/EventBgImageData.h"
#include "content/QuestionCache.h"
#include "engine/core/IsoTime.h"
#include "engine/files/Resources.h"
#include "engine/scene/Image.h"
#include "engine/scene/Text.h"
#include "engine/storage/PreferenceStore.h"
#include "events/EventProgress.h"
#include "events/EventProgressItem.h"
#include "events/EventSize.h"
#include "play/GemPriceButton.h"
#include "play/LevelSelectScene.h"
#include "tests/events/EventSceneFixture.h"
#include "tests/play/PlayContent.h"

namespace {
EventScene::Time At(const char* utc) { return *Engine::IsoTime::Parse(utc); }
}  // namespace

// The event's levels and steps follow its question count: a level per five
// questions, steps at each third of the levels.
TEST(EventSize, StepsFollowTheQuestionCount) {
    const struct {
        int questions, levels, step1, step2, step3;
    } cases[] = {{150, 30, 10, 20, 30}, {151, 30, 10, 20, 30}, {154, 30, 10, 20, 30},
                 {149, 29, 9, 18, 27},  {15, 3, 1, 2, 3},      {14, 2, 0, 0, 0}};
    for (const auto& c : cases) {
        const EventSize size = EventSize::FromQuestions(c.questions);
        EXPECT_EQ(size.Levels, c.levels) << c.questions;
        EXPECT_EQ(size.StepLevel(1), c.step1) << c.questions;
        EXPECT_EQ(size.StepLevel(2), c.step2) << c.questions;
        EXPECT_EQ(size.StepLevel(3), c.step3) << c.questions;
        EXPECT_EQ(size.HasSteps(), c.questions >= 15) << c.questions;
    }
}

// The time left is counted on the event clock, four hours behind UTC.
TEST(EventScene, TimeLeftOnTheEventClock) {
    const char* end = "2027-01-12T00:00:00Z";  // Tuesday 00:00 on the event clock
    const struct {
        const char* utcNow;
        const char* text;
    } cases[] = {{"2027-01-09T14:30:00Z", "2D 13H 30M"},
                 {"2027-01-08T04:00:00Z", "4D 0H 0M"},
                 {"2027-01-12T03:59:00Z", "0D 0H 1M"},
                 {"2027-01-12T09:00:00Z", "0D 0H 0M"}};
    for (const auto& c : cases) EXPECT_EQ(EventScene::TimeLeftText(At(end), At(c.utcNow)), c.text) << c.utcNow;
}

using EventScreen = EventSceneFixture;

// Opened from the home: the priced play control, and back goes home. From
// the level selection or after an event level: the free one, and back goes
// to the level selection.
TEST_F(EventScreen, OriginDecidesThePlayControlAndTheWayBack) {
    ASSERT_EQ(game().LevelManager->ActiveEventCategoryName, "Myths & Legends");
    ASSERT_TRUE(OpenFromHome());
    EXPECT_TRUE(Shown(scene().PlayCostButton));
    EXPECT_FALSE(Shown(scene().PlayButton));
    EXPECT_GT(scene().PlayCostButton->Price(), 0);
    EXPECT_EQ(scene().InfoLabel->GetText(), "Play Myths & Legends Event");
    Tap(*scene().BackButton);
    ASSERT_TRUE(WaitForInputOn("HomeScene"));

    game().ShowLevelSelect(nullptr);
    ASSERT_TRUE(WaitForInputOn("LevelSelectScene"));
    harness->Run(3);  // the tiles land
    Tap(*game().SceneManager->LevelSelectScene->NextButton);
    ASSERT_TRUE(WaitForInputOn("EventScene"));
    EXPECT_TRUE(Shown(scene().PlayButton));
    EXPECT_FALSE(Shown(scene().PlayCostButton));
    Tap(*scene().BackButton);
    ASSERT_TRUE(WaitForInputOn("LevelSelectScene"));

    game().ShowEvent(true);  // the return after an event level
    ASSERT_TRUE(WaitForInputOn("EventScene"));
    EXPECT_TRUE(Shown(scene().PlayButton));
    EXPECT_FALSE(Shown(scene().PlayCostButton));
}

// A claim pays twice the step's chest at once, saved with the step marked
// claimed before the coins and gems fly; the play control comes back after
// them and nothing more is paid.
TEST_F(EventScreen, ClaimPaysOnceAtTheTapAndBringsPlayBack) {
    SetProgress(10, -1, 0, 0);
    const int coins = record().Coin, gems = record().Gem;
    ASSERT_TRUE(OpenFromHome());
    EXPECT_EQ(claims().Step(2), 1);
    EXPECT_TRUE(Shown(scene().ClaimButton));
    EXPECT_FALSE(Shown(scene().PlayCostButton));
    EventProgressItem& step2 = *scene().EventProgress->Items[1];
    EXPECT_TRUE(step2.Shaking());
    EXPECT_TRUE(step2.Overlay->interactable);
    EXPECT_TRUE(Shown(scene().EventProgress->Items[0]->OpenChest));

    Tap(*scene().ClaimButton);
    EXPECT_EQ(record().Coin, coins + 100);
    EXPECT_EQ(record().Gem, gems + 10);
    EXPECT_EQ(claims().Step(2), -1);
    EXPECT_FALSE(Shown(scene().ClaimButton));
    // What a kill during the flight would leave on disk: paid and claimed.
    StorageManager saved(game().StorageManager->SaveFilePath(), false);
    ASSERT_TRUE(saved.LoadData());
    EXPECT_EQ(saved.GameData.Coin, coins + 100);
    EXPECT_EQ(saved.GameData.Gem, gems + 10);
    Engine::PreferenceStore storeOnDisk;
    ASSERT_TRUE(storeOnDisk.Open(harness->DataFolder() / "preferences.sqlite3"));
    NativeData prefsOnDisk(storeOnDisk, false);
    EXPECT_EQ(prefsOnDisk.GetKey<int>(PrefKeys::EVENT_PROGRESS_REWARD_2, 0), -1);
    EXPECT_FALSE(prefsOnDisk.HasKey(std::string(EventRewardClaim::NoteKey)));

    ASSERT_TRUE(WaitForInputOn("EventScene"));
    harness->Run(1);
    EXPECT_TRUE(Shown(scene().PlayCostButton));
    EXPECT_TRUE(Shown(step2.OpenChest));
    EXPECT_FALSE(step2.Shaking());
    scene().OnEventReward();
    EXPECT_EQ(record().Coin, coins + 100);
    EXPECT_EQ(record().Gem, gems + 10);
}

// The last step's claim completes the event: no play control any more.
TEST_F(EventScreen, LastStepCompletesTheEvent) {
    SetProgress(15, -1, -1, 0);
    const int coins = record().Coin, gems = record().Gem;
    ASSERT_TRUE(OpenFromHome());
    Tap(*scene().ClaimButton);
    EXPECT_EQ(record().Coin, coins + 200);
    EXPECT_EQ(record().Gem, gems + 20);
    ASSERT_TRUE(WaitForInputOn("EventScene"));
    EXPECT_EQ(scene().InfoLabel->GetText(), "Event Complete!");
    EXPECT_FALSE(Shown(scene().PlayButton));
    EXPECT_FALSE(Shown(scene().PlayCostButton));
    EXPECT_FALSE(Shown(scene().ClaimButton));
    for (EventProgressItem* item : scene().EventProgress->Items) EXPECT_TRUE(Shown(item->OpenChest));
}

// An event of 150 questions: steps labelled 10, 20 and 30; after ten levels
// the marker stands a third along the bar and step 1 waits.
TEST_F(EventScreen, BarOfAHundredAndFiftyQuestions) {
    QuestionCache::Instance().Store("Myths & Legends", PlayContent::TextQuestions("m", 150));
    SetProgress(10, 0, 0, 0);
    ASSERT_TRUE(OpenFromHome());
    harness->Run(3);
    const auto& items = scene().EventProgress->Items;
    EXPECT_EQ(items[0]->Value->GetText(), "10");
    EXPECT_EQ(items[1]->Value->GetText(), "20");
    EXPECT_EQ(items[2]->Value->GetText(), "30");
    EXPECT_NEAR(scene().EventProgress->AnchorRT->anchoredPosition.x, 560.0f * 10 / 30, 0.1f);
    EXPECT_EQ(scene().EventProgress->AnchorLabel->GetText(), "10");
    EXPECT_FLOAT_EQ(items[0]->Overlay->fillAmount, 1.0f);
    EXPECT_FLOAT_EQ(items[1]->Overlay->fillAmount, 0.0f);
    EXPECT_EQ(claims().Step(1), 1);
    EXPECT_EQ(claims().Step(2), 0);
}

// Play from the event screen starts an event level: its questions go to the
// event's own played list and the event level counter, not the ordinary ones.
TEST_F(EventScreen, PlayStartsAnEventLevelWithItsOwnPlayedList) {
    game().ShowEvent(true);
    ASSERT_TRUE(WaitForInputOn("EventScene"));
    const int level = record().Level;
    const std::string played = record().PlayedGameIds.value_or("");
    Tap(*scene().PlayButton);
    ASSERT_TRUE(harness->RunUntil([&] { return harness->CurrentScene() == "GameScene"; }, 10));
    EXPECT_EQ(game().CurrentGameType, GameType::EVENT);
    for (int question = 0; question < 5; ++question) {
        ASSERT_TRUE(harness->RunUntil([&] { return Engine::InputDispatcher::Instance().Enabled() &&
                                                   harness->CurrentScene() == "GameScene"; }, 20));
        game().ShowPuzzleSolved(true, false);
    }
    ASSERT_TRUE(harness->RunUntil([&] { return record().EventLevel == 1; }, 20));
    EXPECT_EQ(record().Level, level);
    EXPECT_EQ(record().PlayedGameIds.value_or(""), played);
    const std::string eventIds = record().EventGameIds.value_or("");
    EXPECT_EQ(std::count(eventIds.begin(), eventIds.end(), ',') + 1, 5) << eventIds;
}

// A missing logo picture shows the tinted icon instead; a missing layout
// file leaves the logo where the screen puts it. Neither stops the screen.
TEST_F(EventScreen, MissingLogoOrLayoutsStillShowTheScreen) {
    const CategoryData& myths = *AssetDownloadManager::Instance->CategoryByName("Myths & Legends");
    std::filesystem::remove(std::filesystem::path(myths.ContentFolder()) / "logo.png");
    ASSERT_TRUE(OpenFromHome());
    EXPECT_FALSE(Shown(scene().IconFullImage));
    EXPECT_TRUE(Shown(scene().IconImage));
    EXPECT_NEAR(scene().IconImage->color.r, 50 / 255.0f, 1e-4);
    EXPECT_TRUE(Shown(scene().PlayCostButton));
}

TEST_F(EventScreen, MissingLayoutFileLeavesTheLogoInItsPlace) {
    scene().BgImageDataFile = "Data/Events/no_such_layouts";
    ASSERT_TRUE(OpenFromHome());
    EXPECT_TRUE(Shown(scene().IconFullImage));
    EXPECT_EQ(scene().IconFullImage->sizeDelta.x, 900);
    EXPECT_TRUE(Shown(scene().PlayCostButton));
}

// The shipped layouts place the logo of every weekend-event category of
// the built-in category list.
TEST(EventBgImageLayouts, CoverEveryShippedEvent) {
    std::string layoutText, listText;
    ASSERT_TRUE(Engine::Resources::ReadText("Data/Events/event_bg_image_data", layoutText));
    ASSERT_TRUE(Engine::Resources::ReadText("Data/Default/category_list", listText));
    const auto layouts = EventBgImageData::ReadList(layoutText);
    const auto categories = CategoryListReader::ReadLocal(listText);
    ASSERT_TRUE(layouts && categories);
    int events = 0;
    for (const CategoryData& category : *categories) {
        if (!category.WeekEndEvent) continue;
        ++events;
        EXPECT_TRUE(EventBgImageData::Find(*layouts, category.Index)) << category.Name;
    }
    EXPECT_GT(events, 0);
}
