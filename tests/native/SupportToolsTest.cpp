#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/app/App.h"
#include "engine/files/Settings.h"
#include "engine/scene/Button.h"
#include "engine/scene/Text.h"
#include "content/QuestionFlags.h"
#include "foundation/log/Debug.h"
#include "foundation/prefs/NativeData.h"
#include "foundation/presets/GamePreset.h"
#include "foundation/save/GameDataFile.h"
#include "foundation/session/Constants.h"
#include "native/ClickCount.h"
#include "native/CustomDebugDialog.h"
#include "engine/system/DesktopPlatform.h"
#include "native/FeedbackDialog.h"
#include "native/NativeBridge.h"
#include "native/SubTextLink.h"
#include "native/ValueAdDebugDialog.h"
#include "shell/MenuDialog.h"
#include "tests/support/StartedGameFixture.h"

namespace {
// Native methods that record the help mail and give a chosen advertising id.
class RecordingNative : public INativeMethods {
public:
    void ShowWebView(const std::string&, int, int, int, int) override {}
    void HideWebView() override {}
    void ShowSimpleAlert(const std::string&, const std::string&) override {}
    void Share(const std::string&, const std::string&) override {}
    void SendHelpMail(const std::string& subject, const std::string& msg) override { mails.push_back({subject, msg}); }
    std::string GetAdvertId() override { return advertId; }

    std::vector<std::pair<std::string, std::string>> mails;
    std::string advertId;
};

class SupportToolsTest : public StartedGameFixture {
protected:
    void SetUp() override {
        StartedGameFixture::SetUp();
        auto recorder = std::make_unique<RecordingNative>();
        native = recorder.get();
        NativeBridge::Replace(std::move(recorder));
        savedPreset = GamePreset::Instance();
    }
    void TearDown() override {
        NativeBridge::Replace(nullptr);
        Engine::DesktopPlatform::Override(nullptr);
        GamePreset::Instance() = savedPreset;
        StartedGameFixture::TearDown();
    }
    FeedbackDialog& feedback() { return *game().FeedbackDialog; }
    std::vector<std::string> BodyLines(const std::string& body) {
        std::vector<std::string> lines;
        size_t start = 0;
        for (size_t end; (end = body.find('\n', start)) != std::string::npos; start = end + 1)
            lines.push_back(body.substr(start, end - start));
        return lines;
    }

    RecordingNative* native = nullptr;
    GamePreset savedPreset;
};
}  // namespace

// The menu's Support row closes the menu and opens the help dialog, whose
// control sends "Need Help" with the device's and the player's state and closes.
TEST_F(SupportToolsTest, SupportRowOpensTheDialogThatSendsTheHelpMail) {
    game().MenuDialog->Show();
    Run(1.1);
    dynamic_cast<Engine::Button*>(game().MenuDialog->Find("Content/SupportRow"))->Click();
    Run(1.1);
    EXPECT_FALSE(game().MenuDialog->ActiveSelf());
    ASSERT_TRUE(feedback().ActiveSelf());

    record().Level = 12;
    record().EventLevel = 3;
    record().BadgeIndex = 2;
    record().Coin = 740;
    record().Gem = 85;
    record().HardMode = 1;
    record().CategoryIndexes = "0,4,9";
    native->advertId = "ad-123";
    dynamic_cast<Engine::Button*>(feedback().Find("Content/SendButton"))->Click();
    Run(0.5);
    ASSERT_EQ(native->mails.size(), 1u);
    EXPECT_EQ(native->mails[0].first, "Need Help");
    const auto lines = BodyLines(native->mails[0].second);
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(lines[0], "App: Quorvix");
    EXPECT_EQ(lines[1].rfind("APPVER: ", 0), 0u);
    EXPECT_GT(lines[2].size(), std::string("OS: ").size());
    EXPECT_EQ(lines[3].rfind("DEV: ", 0), 0u);
    EXPECT_EQ(lines[4], "ADID: ad-123");
    EXPECT_EQ(lines[5], "DATA: 12|3|2|740|85|1|0,4,9");
    EXPECT_FALSE(feedback().ActiveSelf());
}

// "TOKEN: " follows only while the log switch is on; without an advertising
// id the "ADID: " line is empty after its label.
TEST_F(SupportToolsTest, TokenLineOnlyWithTheLogSwitchAndEmptyAdvertId) {
    Constants::TestToken = "tok-9";
    for (const bool displayLog : {true, false}) {
        GamePreset::Instance().DISPLAY_LOG = displayLog;
        const std::string body = feedback().MailBody();
        EXPECT_NE(body.find("ADID: \n"), std::string::npos);
        EXPECT_EQ(body.find("TOKEN: tok-9\n") != std::string::npos, displayLog) << body;
        EXPECT_EQ(body.find("TOKEN:") != std::string::npos, displayLog);
    }
    EXPECT_EQ(feedback().GetProgressData().substr(feedback().GetProgressData().size() - 2), "\n\n");
}

// The player's question reports come after the fixed lines, and only when
// there are any.
TEST_F(SupportToolsTest, ReportedQuestionsFollowTheFixedLines) {
    GamePreset::Instance().DISPLAY_LOG = false;
    const std::string before = feedback().MailBody();
    EXPECT_EQ(before.find("Reported questions"), std::string::npos) << before;
    ASSERT_TRUE(QuestionFlags::Player().Add("mus_0003", QuestionFlags::Reason::Outdated, "Queen",
                                            std::chrono::system_clock::time_point(std::chrono::seconds(1798272000))));
    EXPECT_EQ(feedback().MailBody(),
              before + "\nReported questions:\nmus_0003 outdated 2026-12-26T08:00:00Z answer \"Queen\"\n");
}

// Taps closer than 0.5 s make one series and from the tenth on each runs the
// gesture; nine taps, or a pause of 0.5 s, do nothing.
TEST(ClickCountTest, TenQuickTapsRunTheCallback) {
    const struct {
        std::vector<float> gaps;  // pause before each tap after the first
        int calls;
        int finalCount;
    } cases[] = {
        {std::vector<float>(9, 0.3f), 1, 10},
        {std::vector<float>(8, 0.3f), 0, 9},
        {std::vector<float>(10, 0.49f), 2, 11},
        {[] { std::vector<float> g(8, 0.2f); g.push_back(0.5f); return g; }(), 0, 1},
        {[] { std::vector<float> g(4, 0.2f); g.push_back(0.6f); g.insert(g.end(), 9, 0.1f); return g; }(), 1, 10},
    };
    for (const auto& c : cases) {
        ClickCount count;
        int calls = 0;
        count.Callback = [&] { ++calls; };
        float now = 100;
        count.Press(now);
        for (float gap : c.gaps) count.Press(now += gap);
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(count.consecutiveTouchCount, c.finalCount);
    }
}

// The gesture on the help dialog's icon stores the opposite of the debug
// switch and quits; the next launch takes the stored switch.
TEST_F(SupportToolsTest, TenTapsOnTheIconSwitchDebugModeAndQuit) {
    GamePreset::Instance().DEBUG = false;
    feedback().ShowAnim();
    Run(1.1);
    for (int i = 0; i < 9; ++i) feedback().IconClickCount->Press(50.0f + i * 0.1f);
    EXPECT_FALSE(Engine::App::Instance().Quitting());
    EXPECT_FALSE(NativeData::Instance().HasKey(PrefKeys::DEBUG_MODE));
    feedback().IconClickCount->Press(51.0f);
    EXPECT_TRUE(Engine::App::Instance().Quitting());
    EXPECT_TRUE(NativeData::Instance().GetKey<bool>(PrefKeys::DEBUG_MODE, false));
    FeedbackDialog::ApplyStoredDebugMode();
    EXPECT_TRUE(GamePreset::Instance().DEBUG);
}

// A whole number typed on the keypad (negative too) is added to the gems or
// coins and saved at once; anything else changes nothing.
TEST_F(SupportToolsTest, ValueDialogAddsWholeNumbersOnly) {
    auto& dialog = *game().ValueAdDebugDialog;
    const struct {
        const char* keys;
        bool gems;
        int expectedChange;
    } cases[] = {
        {"25", true, 25}, {"-30", true, -30}, {"120", false, 120}, {"", true, 0},
        {"-", false, 0},  {"99999999999", true, 0}, {"12<<", true, 0}, {"1<7", false, 7},
    };
    for (const auto& c : cases) {
        dialog.Show();
        Run(0.5);
        for (const char* k = c.keys; *k; ++k) dialog.Type(*k);
        const int before = c.gems ? record().Gem : record().Coin;
        if (c.gems) dialog.UpdateGem();
        else dialog.UpdateCoin();
        Run(0.5);
        const int after = c.gems ? record().Gem : record().Coin;
        EXPECT_EQ(after - before, c.expectedChange) << c.keys;
        GameData saved;
        std::string error;
        std::ifstream file(game().StorageManager->SaveFilePath(), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        ASSERT_TRUE(GameDataFile::Decode(bytes, saved, error)) << error;
        EXPECT_EQ(c.gems ? saved.Gem : saved.Coin, after) << c.keys;
        if (c.expectedChange == 0 && *c.keys) {
            EXPECT_TRUE(dialog.ActiveSelf()) << c.keys;
        }
        dialog.Hide();
        Run(0.5);
    }
}

// A tap on "Privacy Policy" or "License Agreement" opens its page on the
// maker's site; a tap between them, or on a link of another id, opens nothing.
TEST_F(SupportToolsTest, LegalLinksOpenTheirPages) {
    Engine::Settings::Instance().Set("WebSiteHost", "https://quorvix.game");
    std::vector<std::string> opened;
    Engine::DesktopPlatform recorder;
    recorder.openAddress = [&](const std::string& address) {
        opened.push_back(address);
        return true;
    };
    Engine::DesktopPlatform::Override(&recorder);
    feedback().ShowAnim();
    Run(1.1);
    auto* links = feedback().Links;
    EXPECT_EQ(links->TapAt(links->Find("PP")->CanvasCenter()), "https://quorvix.game/privacy_policy.php");
    EXPECT_EQ(links->TapAt(links->Find("LA")->CanvasCenter()), "https://quorvix.game/license-agreement.php");
    EXPECT_EQ(links->TapAt(links->Find("Text")->CanvasCenter()), "");
    SubTextLink other("Other", {{"Somewhere", "XX", 300}}, 32);
    EXPECT_EQ(other.TapAt(other.Find("XX")->CanvasCenter()), "");
    EXPECT_EQ(opened, (std::vector<std::string>{"https://quorvix.game/privacy_policy.php",
                                                "https://quorvix.game/license-agreement.php"}));
}

// The log panel shows what the game logs, newest last, and keeps only the newest lines.
TEST_F(SupportToolsTest, LogPanelKeepsTheNewestLines) {
    Debug::Active = true;
    game().ToggleDebugLog();
    auto& panel = *game().CustomDebugDialog;
    EXPECT_TRUE(panel.ActiveSelf());
    for (int i = 0; i < 50; ++i) Debug::Log("line " + std::to_string(i));
    const std::string text = panel.LogLabel->GetText();
    EXPECT_EQ(text.find("line 13\n"), std::string::npos);
    EXPECT_NE(text.find("line 14\n"), std::string::npos);
    EXPECT_EQ(text.substr(text.size() - 8), "line 49\n");
    game().ToggleDebugLog();
    EXPECT_FALSE(panel.ActiveSelf());
}
