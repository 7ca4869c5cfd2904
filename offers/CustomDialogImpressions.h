#pragma once
#include <chrono>
#include <string>

#include "offers/CustomDialog.h"

class NativeData;

// The impression limits of one remote dialog, kept in the preference store
// under its id: a counter "session,sessions counted,views in that session"
// and the end of a cool-down. A dialog may show in at most S sessions and V
// times in each; once both are used, it rests for H hours and then counts
// again from "0,0,0".
class CustomDialogImpressions {
public:
    using UtcTime = std::chrono::system_clock::time_point;
    // A cool-down longer than this is cut to it (100 years), so no stored
    // moment lies beyond what the time type holds.
    static constexpr int MaxResetHours = 876000;

    // Whether `dialog` may show now in session `sessionId`; counts the view
    // when it may, and starts the cool-down when the allowance is used up.
    static bool CountView(const CustomDialog::Dialog& dialog, NativeData& prefs, UtcTime now,
                          const std::string& sessionId);

private:
    static void StartCoolDown(const CustomDialog::Dialog& dialog, NativeData& prefs, UtcTime now);
};
