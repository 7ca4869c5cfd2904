/*
 * Passes each request on to the system browser or the desktop platform layer and keeps no state of
 * its own.
 */
#include "native/LinuxNative.h"

#include "engine/files/Settings.h"
#include "foundation/log/Debug.h"
#include "engine/system/DesktopPlatform.h"
#include "native/MailtoLink.h"
#include "engine/system/SystemBrowser.h"

void LinuxNative::ShowWebView(const std::string& url, int, int, int, int) {
    // A desktop browser has its own window: margins do not apply.
    Engine::SystemBrowser::Open(url);
}

void LinuxNative::HideWebView() {
    // The page lives in the player's browser, which the game does not close.
}

void LinuxNative::ShowSimpleAlert(const std::string& title, const std::string& message) {
    Engine::DesktopPlatform::Current().showMessage(title, message);
}

void LinuxNative::Share(const std::string& title, const std::string& link) {
    // The clipboard is filled first, because the message tells the player that the link has
    // already been copied.
    Engine::DesktopPlatform::Current().setClipboard(link);
    Engine::DesktopPlatform::Current().showMessage(title, "The link was copied to the clipboard:\n" + link);
}

void LinuxNative::SendHelpMail(const std::string& subject, const std::string& msg) {
    const std::string recipient = Engine::Settings::Instance().Text("SupportMail");
    // A missing address is only a warning: the mail opens as "mailto:?subject=..." and the player
    // can fill in the recipient.
    if (recipient.empty()) Debug::LogWarning("No SupportMail setting: the help mail opens without a recipient");
    // If nothing opens the address, the message box names the support address so the player can
    // write by hand, or speaks of it in general words when none is set.
    if (!Engine::DesktopPlatform::Current().openAddress(MailtoLink::Make(recipient, subject, msg)))
        Engine::DesktopPlatform::Current().showMessage("Support", "No mail program could be opened. Write to us at " +
                                                              (recipient.empty() ? std::string("our support address") : recipient) + ".");
}
