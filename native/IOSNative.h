#pragma once
#include "native/INativeMethods.h"

// The native methods where the plug-in has nothing to offer: every operation
// does nothing and there is no advertising id.
class IOSNative : public INativeMethods {
public:
    void ShowWebView(const std::string&, int, int, int, int) override {}
    void HideWebView() override {}
    void ShowSimpleAlert(const std::string&, const std::string&) override {}
    void Share(const std::string&, const std::string&) override {}
    void SendHelpMail(const std::string&, const std::string&) override {}
    std::string GetAdvertId() override { return ""; }
};
