#include <gtest/gtest.h>

#include "engine/storage/PreferenceStore.h"
#include "foundation/presets/GamePreset.h"
#include "tests/content/CategoryManagerFixture.h"

namespace {

std::optional<std::string> MondayText(const std::string& date) {
    const auto monday = CategoryManager::GetMonday(date);
    if (!monday) return std::nullopt;
    return Engine::IsoTime::Format(*monday);
}

CategoryData Event(int index, const std::string& name, bool repeat, const std::string& date = "") {
    CategoryData category;
    category.Index = index;
    category.Name = name;
    category.Key = "key_" + name;
    category.WeekEndEvent = true;
    category.Repeat = repeat;
    category.SpecificDateRun = date;
    return category;
}

}  // namespace

TEST(CategoryManagerGetMonday, MovesEveryDayToTheNearestMonday) {
    const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
        {"02/01/2025", "2024-12-30T00:00:00Z"},  // Thursday: back 3 days
        {"03/01/2025", "2025-01-06T00:00:00Z"},  // Friday: on 3 days
        {"06/01/2025", "2025-01-06T00:00:00Z"},  // Monday itself
        {"07/01/2025", "2025-01-06T00:00:00Z"},  // Tuesday
        {"05/01/2025", "2025-01-06T00:00:00Z"},  // Sunday
        {"29/02/2024", "2024-02-26T00:00:00Z"},  // a leap day, Thursday
        {"31/02/2025", std::nullopt},
        {"3/1/2025", std::nullopt},
        {"2025-01-03", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [date, monday] : cases) EXPECT_EQ(MondayText(date), monday) << date;
}

// The weekend event: kept from Friday to Monday, chosen by date or by the
// fourteen-day rotation, ended from Tuesday to Thursday.
class CategoryManagerEvent : public CategoryManagerFixture {
protected:
    void SetUp() override {
        CategoryManagerFixture::SetUp();
        GamePreset::Instance().DEBUG = false;
        released = Event(5, "Released", false);
        released.Release = true;
        Use({Event(1, "RepeatA", true), Event(2, "RepeatB", true), Event(3, "RepeatC", true),
             Event(4, "Dated", false, "06/01/2025"), released});
        // Only a category whose content is on the device can run as the event.
        for (const char* name : {"RepeatA", "RepeatB", "RepeatC", "Dated", "Released"})
            InstallQuestions(std::string("key_") + name, Numbered(name, 20));
    }

    void TearDown() override {
        GamePreset::Instance().DEBUG = false;
        CategoryManagerFixture::TearDown();
    }

    void RunEventChoice() { ASSERT_TRUE(RunTask(manager->LoadEventIfAvailable())); }
    std::string StoredEvent() { return Prefs().GetKey<std::string>(PrefKeys::ACTIVE_EVENT_NAME, std::string("none")); }

    CategoryData released;
};

struct EventCase {
    const char* name;
    const char* eventClock;
    const char* chosen;  // empty: no event
    const char* end;
};

// Test names in failure messages instead of the bytes of the case.
inline void PrintTo(const EventCase& c, std::ostream* out) { *out << c.name; }

class CategoryManagerEventChoice : public CategoryManagerEvent, public ::testing::WithParamInterface<EventCase> {};

TEST_P(CategoryManagerEventChoice, ChoosesTheWeekendsEvent) {
    const EventCase& c = GetParam();
    Record().EventGameIds = "old1,old2";
    Record().EventLevel = 7;
    Prefs().SetKey(PrefKeys::EVENT_PROGRESS_REWARD_2, 1);
    SetEventClock(c.eventClock);
    RunEventChoice();
    EXPECT_EQ(levels.ActiveEventCategoryName, c.chosen);
    if (std::string(c.chosen).empty()) {
        EXPECT_EQ(Record().EventLevel, 7);
        return;
    }
    EXPECT_EQ(StoredEvent(), c.chosen);
    EXPECT_EQ(Prefs().GetKey<std::string>(PrefKeys::CUR_EVENT_END_TIME), c.end);
    EXPECT_EQ(Prefs().GetKey<int>(PrefKeys::EVENT_PROGRESS_REWARD_2), 0);
    const GameData saved = SavedRecord();
    EXPECT_EQ(saved.EventGameIds, "");
    EXPECT_EQ(saved.EventLevel, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Weekends, CategoryManagerEventChoice,
    ::testing::Values(
        // Friday 3 January 2025: the dated category's Monday (6 January) lies in the weekend.
        EventCase{"DatedOnItsFriday", "2025-01-03T00:00:00Z", "Dated", "2025-01-07T00:00:00Z"},
        EventCase{"DatedOnTheMondayNight", "2025-01-06T23:59:00Z", "Dated", "2025-01-07T00:00:00Z"},
        // The rotation: 1 July 2022 is turn 0, 15 July turn 1, 8 July no event.
        EventCase{"RotationStart", "2022-07-01T00:00:00Z", "RepeatA", "2022-07-05T00:00:00Z"},
        EventCase{"FourteenDaysLater", "2022-07-15T00:00:00Z", "RepeatB", "2022-07-19T00:00:00Z"},
        EventCase{"SundayOfThatWeekend", "2022-07-17T18:00:00Z", "RepeatB", "2022-07-19T00:00:00Z"},
        EventCase{"ThreeTurnsWrapAround", "2022-08-12T00:00:00Z", "RepeatA", "2022-08-16T00:00:00Z"},
        EventCase{"WeekBetweenTurns", "2022-07-08T00:00:00Z", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// UTC Tuesday 03:00 is still Monday on the event clock: the weekend goes on.
TEST_F(CategoryManagerEvent, EventClockRunsFourHoursBehindUtc) {
    Engine::Clock::Instance().SetUtcNow(*Engine::IsoTime::Parse("2022-07-19T03:00:00Z"));
    RunEventChoice();
    EXPECT_EQ(levels.ActiveEventCategoryName, "RepeatB");
    Engine::Clock::Instance().SetUtcNow(*Engine::IsoTime::Parse("2022-07-19T04:00:00Z"));
    RunEventChoice();
    EXPECT_EQ(levels.ActiveEventCategoryName, "");
    EXPECT_EQ(StoredEvent(), "");
}

TEST_F(CategoryManagerEvent, StoredEventContinuesWithoutCheckingDates) {
    Prefs().SetKey(PrefKeys::ACTIVE_EVENT_NAME, std::string("RepeatC"));
    Prefs().SetKey(PrefKeys::CUR_EVENT_END_TIME, std::string("2022-07-12T00:00:00Z"));
    Record().EventLevel = 3;
    SetEventClock("2022-07-09T10:00:00Z");  // a Saturday between rotation turns
    RunEventChoice();
    EXPECT_EQ(levels.ActiveEventCategoryName, "RepeatC");
    EXPECT_EQ(Prefs().GetKey<std::string>(PrefKeys::CUR_EVENT_END_TIME), "2022-07-12T00:00:00Z");
    EXPECT_EQ(Record().EventLevel, 3);
}

// A stored event the list no longer has is chosen anew.
TEST_F(CategoryManagerEvent, StoredEventMissingFromTheListIsChosenAnew) {
    Prefs().SetKey(PrefKeys::ACTIVE_EVENT_NAME, std::string("Retired"));
    SetEventClock("2022-07-15T09:00:00Z");
    testing::internal::CaptureStderr();
    RunEventChoice();
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Retired"), std::string::npos);
    EXPECT_EQ(levels.ActiveEventCategoryName, "RepeatB");
    EXPECT_EQ(StoredEvent(), "RepeatB");

    Prefs().SetKey(PrefKeys::ACTIVE_EVENT_NAME, std::string("Retired"));
    SetEventClock("2022-07-08T09:00:00Z");
    testing::internal::CaptureStderr();
    RunEventChoice();
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(levels.ActiveEventCategoryName, "");
    EXPECT_EQ(StoredEvent(), "");
}

TEST_F(CategoryManagerEvent, RotationWeekendWithoutRepeatingCategoriesHasNoEvent) {
    Use({Event(4, "Dated", false, "06/01/2025")});
    SetEventClock("2022-07-15T00:00:00Z");
    testing::internal::CaptureStderr();
    RunEventChoice();
    EXPECT_NE(testing::internal::GetCapturedStderr().find("without any repeating category"), std::string::npos);
    EXPECT_EQ(levels.ActiveEventCategoryName, "");
    EXPECT_EQ(StoredEvent(), "none");
}

// On Tuesday a played release event opens for good and its played ids join
// the normal played list; any other event just ends.
TEST_F(CategoryManagerEvent, TuesdayReleasesAPlayedReleaseEvent) {
    Prefs().SetKey(PrefKeys::ACTIVE_EVENT_NAME, std::string("Released"));
    levels.ActiveEventCategoryName = "Released";
    Record().PlayedGameIds = "p1";
    Record().EventGameIds = "e1,e2";
    SetEventClock("2025-01-07T00:00:00Z");
    RunEventChoice();
    const GameData saved = SavedRecord();
    EXPECT_TRUE(saved.IsCategoryIndexExists(released.Index));
    EXPECT_EQ(saved.PlayedGameIds, "p1,e1,e2");
    EXPECT_EQ(StoredEvent(), "");
    EXPECT_EQ(levels.ActiveEventCategoryName, "");

    // A second midweek launch has nothing left to release.
    RunEventChoice();
    EXPECT_EQ(SavedRecord().PlayedGameIds, "p1,e1,e2");
}

TEST_F(CategoryManagerEvent, ThursdayEndsAnEventThatIsNotReleased) {
    Prefs().SetKey(PrefKeys::ACTIVE_EVENT_NAME, std::string("RepeatA"));
    Record().EventGameIds = "e1";
    SetEventClock("2025-01-09T20:00:00Z");
    RunEventChoice();
    EXPECT_FALSE(Record().IsCategoryIndexExists(1));
    EXPECT_EQ(Record().PlayedGameIds, "");
    EXPECT_EQ(StoredEvent(), "");
}

// With the preset's DEBUG switch the date comes from the event test dialog.
TEST_F(CategoryManagerEvent, DebugTestDateReplacesTheClock) {
    GamePreset::Instance().DEBUG = true;
    Engine::PreferenceStore::Shared().Set("QV_EVT_TEST_1", "15/07/2022");
    SetEventClock("2025-01-08T12:00:00Z");  // a Wednesday: no event by the real clock
    RunEventChoice();
    EXPECT_EQ(levels.ActiveEventCategoryName, "RepeatB");
    EXPECT_EQ(Prefs().GetKey<std::string>(PrefKeys::CUR_EVENT_END_TIME), "2022-07-19T00:00:00Z");
}
