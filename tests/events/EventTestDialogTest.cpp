#include <gtest/gtest.h>

#include "engine/app/App.h"
#include "engine/scene/Text.h"
#include "engine/storage/PreferenceStore.h"
#include "events/DropDownList.h"
#include "events/EventTestDialog.h"
#include "foundation/presets/GamePreset.h"
#include "tests/events/EventSceneFixture.h"

// Only real calendar dates are written, as "dd/MM/yyyy".
TEST(EventTestDialog, ValidDateText) {
    const struct {
        const char *day, *month, *year;
        std::optional<std::string> text;
    } cases[] = {{"31", "February", "2027", std::nullopt}, {"29", "February", "2023", std::nullopt},
                 {"29", "February", "2024", "29/02/2024"}, {"1", "January", "2027", "01/01/2027"},
                 {"31", "December", "2026", "31/12/2026"}, {"1", "Janvier", "2027", std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(EventTestDialog::ValidDateText(c.day, c.month, c.year), c.text) << c.day << " " << c.month;
}

class EventDatePicker : public EventSceneFixture {
protected:
    void SetUp() override {
        EventSceneFixture::SetUp();
        GamePreset::Instance().DEBUG = true;
    }
    void TearDown() override {
        GamePreset::Instance().DEBUG = false;
        EventSceneFixture::TearDown();
    }
    EventTestDialog& dialog() {
        return *static_cast<EventTestDialog*>(Engine::App::Instance().Root()->Find("Dialogs/EventTestDialog"));
    }
    std::optional<std::string> StoredDate() { return Engine::PreferenceStore::Shared().Get(EventTestDialog::TestDateKey); }
};

// The home's Date control opens the picker on today's date; 31 February is
// refused with the notice and nothing stored; a real date is stored and the
// event is left to be chosen anew at the next start-up.
TEST_F(EventDatePicker, RefusesAnImpossibleDateAndStoresARealOne) {
    HomeScene& home = *game().SceneManager->HomeScene;
    home.Load();
    ASSERT_TRUE(Shown(home.TestChangeDateButton));
    Tap(*home.TestChangeDateButton);
    harness->Run(0.5);
    EventTestDialog& picker = dialog();
    ASSERT_TRUE(picker.ActiveSelf());
    EXPECT_EQ(picker.DayDrop->Value(), "9");
    EXPECT_EQ(picker.MonthDrop->Value(), "January");
    EXPECT_EQ(picker.YearDrop->Value(), "2027");

    picker.DayDrop->Select(std::string("31"));
    picker.MonthDrop->Select(std::string("February"));
    picker.OnUpdateAndClose();
    EXPECT_TRUE(Shown(picker.InvLabel));
    EXPECT_TRUE(picker.ActiveSelf());
    EXPECT_EQ(StoredDate(), std::nullopt);
    EXPECT_EQ(NativeData::Instance().GetKey<std::string>(PrefKeys::ACTIVE_EVENT_NAME), "Myths & Legends");

    // Chosen through the list itself, as a player picks it.
    Tap(*picker.DayDrop);
    ASSERT_TRUE(picker.DayDrop->IsOpen());
    harness->Run(0.1);  // the options are laid out
    Tap(*picker.DayDrop->List->Find("Grid/4"));
    EXPECT_EQ(picker.DayDrop->Value(), "5");
    EXPECT_FALSE(picker.DayDrop->IsOpen());
    picker.MonthDrop->Select(std::string("January"));
    picker.OnUpdateAndClose();
    EXPECT_EQ(StoredDate(), "05/01/2027");
    EXPECT_EQ(NativeData::Instance().GetKey<std::string>(PrefKeys::ACTIVE_EVENT_NAME), "");
    harness->Run(0.5);
    EXPECT_FALSE(picker.ActiveSelf());
}
