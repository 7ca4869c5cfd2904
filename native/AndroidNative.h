#pragma once
#if defined(__ANDROID__)
#include <jni.h>

#include "native/INativeMethods.h"

// The native methods on Android: calls into the maker's plug-in objects (a web
// view and an alert view, each told the current activity) through JNI, and
// the advertising id from Google Play services.
class AndroidNative : public INativeMethods {
public:
    AndroidNative();
    ~AndroidNative() override;

    void ShowWebView(const std::string& url, int leftMargin, int topMargin, int rightMargin,
                     int bottomMargin) override;
    void HideWebView() override;
    void ShowSimpleAlert(const std::string& title, const std::string& message) override;
    void Share(const std::string& title, const std::string& link) override;
    void SendHelpMail(const std::string& subject, const std::string& msg) override;
    std::string GetAdvertId() override;

private:
    jobject _customWebView = nullptr;
    jobject _customAlertView = nullptr;
};
#endif
