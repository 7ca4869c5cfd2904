/*
 * Builds the support dialog and the help mail behind it. The send button gathers device facts, the
 * advertising id, saved progress and reported questions into one text, hands it to the platform's
 * mail call and closes the dialog. The tap counter over the icon has a callback only while the
 * dialog is enabled. A long enough series stores the flipped debug switch and quits, and
 * ApplyStoredDebugMode puts the stored value into effect in a later run.
 */
#include "native/FeedbackDialog.h"

#include <SDL.h>

#include "engine/app/App.h"
#include "engine/scene/Button.h"
#include "engine/scene/Image.h"
#include "engine/scene/Text.h"
#include "content/QuestionFlags.h"
#include "foundation/prefs/NativeData.h"
#include "foundation/presets/GamePreset.h"
#include "foundation/save/StorageManager.h"
#include "foundation/session/Constants.h"
#include "native/ClickCount.h"
#include "native/DeviceInfo.h"
#include "native/NativeBridge.h"
#include "native/SubTextLink.h"
#include "shell/GameManager.h"
#include "shell/Style.h"
#include "shell/Widgets.h"
#include "shell/audio/AudioManager.h"

FeedbackDialog::FeedbackDialog() : CommonDialog("FeedbackDialog", {900, 1060}) {
    AddPanelTitle("Support");
    auto icon = Widgets::Picture(*Content, "Icon", "Textures/UI/logo", {0, 230}, {300, 300});
    icon->preserveAspect = true;
    auto count = icon->AddNew<ClickCount>("IconClickCount");
    count->StretchToParent();
    IconClickCount = count.get();
    auto message = Widgets::Label(*Content, "Message",
                                  "Something not working, or an idea for us? Write to our support team: your mail "
                                  "opens with the details we need to help you.",
                                  {0, -20}, {760, 200}, Style::BodySize - 6);
    message->color = Style::TextDark;
    Widgets::LabelButton(*Content, "SendButton", "Write to Support", {0, -220}, {560, 140},
                         "Textures/UI/button_primary", [this] {
                             AudioManager::Instance().Play(AudioManager::Names::Button_Click, false);
                             OnClick();
                         });
    // Each piece is a text, a link id and a width. The empty id marks the dot as a plain
    // separator, and the widths add up to 710, inside the 900 wide panel.
    auto links = Content->AddNew<SubTextLink>(
        "Links",
        std::vector<SubTextLink::Piece>{{"Privacy Policy", "PP", 300}, {"  ·  ", "", 70}, {"License Agreement", "LA", 340}},
        Style::CaptionSize);
    links->anchoredPosition = {0, -400};
    Links = links.get();
    AddCloseButton([this] {
        AudioManager::Instance().Play(AudioManager::Names::Button_Click, false);
        HideAnim();
    });
}

void FeedbackDialog::OnEnable() {
    IconClickCount->Callback = [this] { ActivateDebugMode(); };
}

// The callback captures this dialog, so it is dropped here and taps counted while the dialog is
// disabled run nothing.
void FeedbackDialog::OnDisable() { IconClickCount->Callback = nullptr; }

std::string FeedbackDialog::GetProgressData() const {
    const GameData& data = GameManager::Instance()->StorageManager->GameData;
    // The order of the fields is what a reader of the mail relies on. Without category indexes the
    // line ends at the last bar, as in "12|3|2|500|10|0|".
    return std::to_string(data.Level) + "|" + std::to_string(data.EventLevel) + "|" + std::to_string(data.BadgeIndex) +
           "|" + std::to_string(data.Coin) + "|" + std::to_string(data.Gem) + "|" + std::to_string(data.HardMode) + "|" +
           data.CategoryIndexes.value_or("") + "\n\n";
}

std::string FeedbackDialog::MailBody() const {
    std::string body;
    body += "App: " + DeviceInfo::ProductName() + "\n";
    body += "APPVER: " + DeviceInfo::AppVersion() + "\n";
    body += "OS: " + DeviceInfo::OperatingSystem() + "\n";
    body += "DEV: " + DeviceInfo::DeviceModel() + "\n";
    // Where the platform has no advertising id, the label stays with nothing after it.
    body += "ADID: " + NativeBridge::Methods().GetAdvertId() + "\n";
    body += "DATA: " + GetProgressData() + "\n";
    if (GamePreset::Instance().DISPLAY_LOG) body += "TOKEN: " + Constants::TestToken + "\n";
    // The questions the player reported, so support sees them with the rest.
    if (const std::string reports = QuestionFlags::Player().SupportText(); !reports.empty()) body += "\n" + reports;
    return body;
}

void FeedbackDialog::OnClick() {
    NativeBridge::Methods().SendHelpMail("Need Help", MailBody());
    HideAnim();
}

void FeedbackDialog::ActivateDebugMode() {
    // Only the stored preference changes: with DEBUG off, true is stored while this run keeps its
    // value, which is why the program quits straight away.
    NativeData::Instance().SetKey<bool>(PrefKeys::DEBUG_MODE, !GamePreset::Instance().DEBUG);
    Engine::App::Instance().Quit(0);
}

void FeedbackDialog::ApplyStoredDebugMode() {
    auto& prefs = NativeData::Instance();
    // With no stored key the built-in value stays. Code that reads DEBUG before this call still
    // sees the built-in value.
    if (prefs.HasKey(PrefKeys::DEBUG_MODE))
        GamePreset::Instance().DEBUG = prefs.GetKey<bool>(PrefKeys::DEBUG_MODE, GamePreset::Instance().DEBUG);
}
