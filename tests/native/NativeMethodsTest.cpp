#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/files/Settings.h"
#include "engine/system/DesktopPlatform.h"
#include "native/LinuxNative.h"
#include "native/MailtoLink.h"
#include "native/NativeBridge.h"
#include "engine/system/SystemBrowser.h"

namespace {
// Records what the desktop methods ask of the system instead of opening anything.
class RecordingPlatform : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(Engine::Settings::Instance().Load("", error)) << error;
        platform.showMessage = [this](const std::string& title, const std::string& message) {
            alerts.push_back(title + ": " + message);
        };
        platform.setClipboard = [this](const std::string& text) { clipboard = text; };
        platform.openAddress = [this](const std::string& address) {
            opened.push_back(address);
            return openSucceeds;
        };
        Engine::DesktopPlatform::Override(&platform);
    }
    void TearDown() override { Engine::DesktopPlatform::Override(nullptr); }

    Engine::DesktopPlatform platform;
    std::vector<std::string> alerts;
    std::vector<std::string> opened;
    std::string clipboard;
    bool openSucceeds = true;
};
}  // namespace

// Only http and https pages with a host are web addresses; a page or a
// setting can never make the game open a file, a script or another scheme.
TEST(SystemBrowserTest, OpensOnlyWebAddresses) {
    const struct {
        const char* address;
        bool web;
    } cases[] = {
        {"https://quorvix.game/privacy_policy.php", true},
        {"http://127.0.0.1:8080/page?x=1", true},
        {"HTTPS://Quorvix.Game", true},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"ftp://quorvix.game/", false},
        {"mailto:someone@quorvix.game", false},
        {"https://", false},
        {"https:///path", false},
        {"https://quorvix.game/a b", false},
        {"https://quorvix.game/\nx", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(Engine::SystemBrowser::IsWebAddress(c.address), c.web) << c.address;
}

// Blanks, line ends and the characters that would start another header or
// recipient are encoded, so the body reaches the mail program as one body.
TEST(MailtoLinkTest, EncodesEverythingThatCouldEndTheBody) {
    EXPECT_EQ(MailtoLink::Encode("Need Help"), "Need%20Help");
    EXPECT_EQ(MailtoLink::Encode("a\nb"), "a%0Ab");
    EXPECT_EQ(MailtoLink::Encode("x&cc=evil@example.com?"), "x%26cc%3Devil%40example.com%3F");
    EXPECT_EQ(MailtoLink::Make("help@quorvix.game", "Need Help", "App: Quorvix\n"),
              "mailto:help@quorvix.game?subject=Need%20Help&body=App%3A%20Quorvix%0A");
    EXPECT_EQ(MailtoLink::Make("a?b@x", "s", ""), "mailto:a%3Fb@x?subject=s&body=");
}

// The help mail opens as a mailto: address to the support setting; when no
// mail program opens, the player is told where to write instead.
TEST_F(RecordingPlatform, HelpMailOpensAMailtoAddressToSupport) {
    Engine::Settings::Instance().Set("SupportMail", "help@quorvix.game");
    LinuxNative native;
    native.SendHelpMail("Need Help", "DATA: 3|0\n");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], "mailto:help@quorvix.game?subject=Need%20Help&body=DATA%3A%203%7C0%0A");
    EXPECT_TRUE(alerts.empty());

    openSucceeds = false;
    native.SendHelpMail("Need Help", "x");
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_NE(alerts[0].find("help@quorvix.game"), std::string::npos) << alerts[0];
}

// Share puts the link on the clipboard and says so; the web view opens only
// web pages, in the player's browser; the desktop has no advertising id.
TEST_F(RecordingPlatform, ShareWebViewAndAdvertId) {
    LinuxNative native;
    native.Share("Quorvix", "https://quorvix.game/play");
    EXPECT_EQ(clipboard, "https://quorvix.game/play");
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_NE(alerts[0].find("copied"), std::string::npos);

    native.ShowWebView("javascript:alert(1)", 5, 100, 5, 150);
    native.ShowWebView("file:///etc/passwd", 5, 100, 5, 150);
    EXPECT_TRUE(opened.empty());
    native.ShowWebView("https://quorvix.game/offer", 5, 100, 5, 150);
    EXPECT_EQ(opened, std::vector<std::string>{"https://quorvix.game/offer"});
    EXPECT_EQ(native.GetAdvertId(), "");
}

// The bridge hands out one implementation for the whole run: the desktop one here.
TEST(NativeBridgeTest, MethodsIsMadeOnceAndIsTheDesktopOne) {
    INativeMethods& first = NativeBridge::Methods();
    EXPECT_EQ(&first, &NativeBridge::Methods());
    EXPECT_NE(dynamic_cast<LinuxNative*>(&first), nullptr);
}
