#pragma once
#include <string>

// What the game asks of the phone beyond the engine: a native web view with
// margins, a native alert, the share sheet, a pre-filled help mail and the
// advertising id. Game code reaches the platform only through this.
class INativeMethods {
public:
    virtual ~INativeMethods() = default;

    virtual void ShowWebView(const std::string& url, int leftMargin, int topMargin, int rightMargin,
                             int bottomMargin) = 0;
    virtual void HideWebView() = 0;
    virtual void ShowSimpleAlert(const std::string& title, const std::string& message) = 0;
    virtual void Share(const std::string& title, const std::string& link) = 0;
    virtual void SendHelpMail(const std::string& subject, const std::string& msg) = 0;
    // The advertising id, or an empty text when there is none.
    virtual std::string GetAdvertId() = 0;
};
