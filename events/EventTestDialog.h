#pragma once
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "shell/CommonDialog.h"

namespace Engine {
class Text;
}
class DropDownList;

// A debug tool (shown only while the game preset's DEBUG flag is on): picks
// a fake date for the weekend-event choice. The date is stored under the
// plain preference key "QV_EVT_TEST_1" as "dd/MM/yyyy" and the running
// event's name is emptied, so the next start-up chooses the event anew for
// that date. An impossible date (31 February) shows the invalid notice and
// stores nothing.
class EventTestDialog : public CommonDialog {
public:
    static constexpr const char* TestDateKey = "QV_EVT_TEST_1";

    EventTestDialog();

    // Opens the dialog with the stored date (or the local date) chosen.
    void Show();
    void Hide();
    // Stores the chosen date and closes, or shows the invalid notice.
    void OnUpdateAndClose();

    // The date "day/month name/year" written "dd/MM/yyyy", or none when it
    // is not a real calendar date.
    static std::optional<std::string> ValidDateText(const std::string& day, const std::string& monthName,
                                                    const std::string& year);

    DropDownList* DayDrop = nullptr;
    DropDownList* MonthDrop = nullptr;
    DropDownList* YearDrop = nullptr;
    Engine::Text* InvLabel = nullptr;

private:
    // Fills the three lists (once).
    void FillLists();

    std::chrono::sys_days _dateTime{};
    std::vector<std::string> dayList;
    std::vector<std::string> monList;
    std::vector<std::string> yearList;
};
