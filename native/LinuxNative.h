#pragma once
#include "native/INativeMethods.h"

// The native methods on the Linux desktop: alerts as message boxes, share as
// the clipboard plus an alert, the help mail as a mailto: address opened by
// the system (to the "SupportMail" setting), and the web view as the page in
// the player's browser. The desktop has no advertising id.
class LinuxNative : public INativeMethods {
public:
    void ShowWebView(const std::string& url, int leftMargin, int topMargin, int rightMargin,
                     int bottomMargin) override;
    void HideWebView() override;
    void ShowSimpleAlert(const std::string& title, const std::string& message) override;
    void Share(const std::string& title, const std::string& link) override;
    void SendHelpMail(const std::string& subject, const std::string& msg) override;
    std::string GetAdvertId() override { return ""; }
};
