#pragma once
#include <string>

#include "shell/CommonDialog.h"

class ClickCount;
class SubTextLink;

// The support dialog from the menu: one control writes a help mail pre-filled
// with the device's and the player's state; the legal links sit at its foot.
// Ten quick taps on its icon switch the debug tools on or off for testers.
class FeedbackDialog : public CommonDialog {
public:
    FeedbackDialog();

    // Sends the help mail and closes.
    void OnClick();
    // The player's state in one line: Level|EventLevel|BadgeIndex|Coin|Gem|HardMode|CategoryIndexes,
    // then two line ends.
    std::string GetProgressData() const;
    // The whole help mail body, the player's question reports at its end.
    std::string MailBody() const;
    // The ten-tap gesture: stores the opposite of the current debug switch, then quits.
    void ActivateDebugMode();
    // At launch: a switch stored by the gesture in an earlier run wins over the built-in one.
    static void ApplyStoredDebugMode();

    void OnEnable() override;
    void OnDisable() override;

    ClickCount* IconClickCount = nullptr;
    SubTextLink* Links = nullptr;
};
