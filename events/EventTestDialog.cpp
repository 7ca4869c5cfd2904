/*
 * Lets a tester choose a date from three lists and stores it as the event test date. Show fills
 * the lists on first use and selects the stored date, or today's local date when the stored text
 * cannot be parsed. OnUpdateAndClose passes the three chosen texts to ValidDateText, which decides
 * whether anything is stored: a rejected date shows the notice and leaves the dialog open. The
 * month names tie the two directions together, since the list shows the same array that
 * ValidDateText searches.
 */
#include "events/EventTestDialog.h"

#include <cctype>
#include <ctime>

#include "content/EventSchedule.h"
#include "engine/core/Log.h"
#include "engine/scene/Image.h"
#include "engine/scene/Text.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/time/Clock.h"
#include "events/DropDownList.h"
#include "foundation/log/Debug.h"
#include "foundation/prefs/NativeData.h"
#include "foundation/presets/GamePreset.h"
#include "shell/Style.h"
#include "shell/Widgets.h"

using namespace std::chrono;

namespace {
// Month names in the invariant culture: the same names are written and parsed.
const char* const MonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                  "July",    "August",   "September", "October", "November", "December"};

// Guards the std::stoi calls in ValidDateText: empty text or a sign is refused. The cast matters
// because std::isdigit is undefined for negative char values other than EOF.
bool AllDigits(const std::string& text) {
    if (text.empty()) return false;
    for (char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

std::string TwoDigits(unsigned value) { return (value < 10 ? "0" : "") + std::to_string(value); }

// The device's local date now, from the engine's clock.
sys_days LocalToday() {
    const auto utc = Engine::Clock::Instance().UtcNow();
    const std::time_t t = system_clock::to_time_t(utc);
    std::tm local{};
    localtime_r(&t, &local);
    // Adding the offset before cutting to whole days gives the local date: 22:30 UTC at +2 hours
    // becomes 00:30, which is the next day.
    return floor<days>(utc + seconds(local.tm_gmtoff));
}
}  // namespace

EventTestDialog::EventTestDialog() : CommonDialog("EventTestDialog", {900, 860}) {
    AddPanelTitle("Event Date");
    auto day = std::make_shared<DropDownList>("DayDrop", Engine::Vec2{200, 110}, 7, 90);
    day->anchoredPosition = {-280, 120};
    auto month = std::make_shared<DropDownList>("MonthDrop", Engine::Vec2{320, 110}, 3, 220);
    month->anchoredPosition = {0, 120};
    auto year = std::make_shared<DropDownList>("YearDrop", Engine::Vec2{200, 110}, 1, 200);
    year->anchoredPosition = {280, 120};
    auto invalid = Widgets::Label(*Content, "InvLabel", "Invalid date", {0, -60}, {700, 80}, Style::BodySize, true);
    invalid->color = Style::AnswerWrong;
    invalid->SetActive(false);
    InvLabel = invalid.get();
    Widgets::LabelButton(*Content, "OkButton", "Update", {0, -260}, {420, 140}, "Textures/UI/button_primary",
                         [this] { OnUpdateAndClose(); });
    AddCloseButton([this] { Hide(); });
    // The lists come last, so an open list lies over the other controls.
    Content->AddChild(day);
    Content->AddChild(month);
    Content->AddChild(year);
    DayDrop = day.get();
    MonthDrop = month.get();
    YearDrop = year.get();
    SetActive(false);
}

void EventTestDialog::FillLists() {
    // dayList doubles as the filled mark; a second pass would append the entries again.
    if (!dayList.empty()) return;
    for (int d = 1; d <= 31; ++d) dayList.push_back(std::to_string(d));
    for (const char* name : MonthNames) monList.push_back(name);
    for (int y = 2023; y <= 2027; ++y) yearList.push_back(std::to_string(y));
    DayDrop->SetOptions(dayList);
    MonthDrop->SetOptions(monList);
    YearDrop->SetOptions(yearList);
}

void EventTestDialog::Show() {
    ShowAnim();
    if (!GamePreset::Instance().DEBUG) return;
    FillLists();
    const std::string stored = Engine::PreferenceStore::Shared().Get(TestDateKey).value_or(std::string());
    Debug::Log("Current Date: " + stored);
    const auto date = EventSchedule::ParseDate(stored);
    _dateTime = date ? floor<days>(*date) : LocalToday();
    const year_month_day ymd{_dateTime};
    DayDrop->Select(std::to_string(static_cast<unsigned>(ymd.day())));
    // Months count from 1 and list entries from 0: March is 3, so entry 2 is selected.
    MonthDrop->Select(static_cast<int>(static_cast<unsigned>(ymd.month())) - 1);
    YearDrop->Select(std::to_string(static_cast<int>(ymd.year())));
    InvLabel->SetActive(false);
}

void EventTestDialog::Hide() {
    DayDrop->Close();
    MonthDrop->Close();
    YearDrop->Close();
    HideAnim();
}

std::optional<std::string> EventTestDialog::ValidDateText(const std::string& day, const std::string& monthName,
                                                          const std::string& year) {
    // The length limits keep std::stoi within range, so neither call below can throw.
    if (!AllDigits(day) || day.size() > 2 || !AllDigits(year) || year.size() != 4) return std::nullopt;
    // 0 stands for a name not found, as real months start at 1.
    unsigned monthNumber = 0;
    for (unsigned i = 0; i < 12; ++i)
        if (monthName == MonthNames[i]) monthNumber = i + 1;
    if (monthNumber == 0) return std::nullopt;
    const year_month_day date{std::chrono::year(std::stoi(year)), month(monthNumber),
                              std::chrono::day(static_cast<unsigned>(std::stoi(day)))};
    // Only the whole date can be judged here: 29 February passes for 2024 and fails for 2023.
    if (!date.ok()) return std::nullopt;
    // The day 5, March and 2024 come out as 05/03/2024.
    return TwoDigits(static_cast<unsigned>(date.day())) + "/" + TwoDigits(monthNumber) + "/" + year;
}

void EventTestDialog::OnUpdateAndClose() {
    const std::string text = DayDrop->Value() + "/" + MonthDrop->Value() + "/" + YearDrop->Value();
    Debug::Log(text);
    const auto valid = ValidDateText(DayDrop->Value(), MonthDrop->Value(), YearDrop->Value());
    if (!valid) {
        InvLabel->SetActive(true);
        return;
    }
    Debug::Log("Valid Date: " + *valid);
    // The event name is emptied only once the date is stored; if storing fails, the name is left
    // alone and the dialog stays open.
    if (!Engine::PreferenceStore::Shared().Set(TestDateKey, *valid)) {
        Engine::Log::Error("The event test date could not be stored");
        return;
    }
    NativeData::Instance().SetKey(PrefKeys::ACTIVE_EVENT_NAME, std::string());
    InvLabel->SetActive(false);
    Hide();
}
