/*
 * Builds the home screen once in the constructor and adapts it to the current state on every Load.
 * The constructor places all controls, including those for the event and for testing, and keeps
 * plain pointers to them; Load then decides which are visible and where they sit. ShowEventSection
 * has to run first in Load, since the daily card's place depends on whether the event button is
 * active. The focus callbacks switch the tapping of the badge and the pass line on and off, and
 * the buttons hand over to GameManager for moving to other screens.
 */
#include "shell/scenes/HomeScene.h"

#include <cstdio>

#include "bingo/BingoThumb.h"
#include "economy/Badge.h"
#include "economy/PassProgressLine.h"
#include "economy/TopBarPanel.h"
#include "engine/core/Log.h"
#include "engine/scene/Button.h"
#include "engine/scene/Image.h"
#include "engine/scene/NodeTweens.h"
#include "engine/scene/Text.h"
#include "engine/time/Clock.h"
#include "engine/tween/Tween.h"
#include "foundation/presets/GamePreset.h"
#include "foundation/prefs/NativeData.h"
#include "foundation/presets/Presets.h"
#include "foundation/save/StorageManager.h"
#include "play/LevelManager.h"
#include "rewards/HomeDailyEntry.h"
#include "shell/GameManager.h"
#include "shell/Style.h"
#include "shell/Widgets.h"
#include "shell/audio/AudioManager.h"

namespace {
// The lower half, top to bottom: the badge (with the bingo thumbnail beside
// it), the pass progress line, the play control (its two places are fixed),
// the event entry with its countdown while an event runs, the daily card and,
// in debug builds, the test controls along the bottom edge.
constexpr float PassProgressY = -80;
// Heights are offsets with y growing upwards, so a more negative value lies lower on the screen.
constexpr float EventButtonY = -520;
constexpr float EventExpireY = -622;
constexpr float DailyEntryY = -690;
// 55 lower than without an event, leaving room for the countdown above the card.
constexpr float DailyEntryWithEventY = -745;
constexpr float TestButtonsY = -885;
constexpr Engine::Vec2 TestButtonSize{300, 90};
}  // namespace

HomeScene::HomeScene() : Transitionable("HomeScene") {
    AddBackground("Textures/bg/main_bg");
    auto logo = Widgets::Picture(*this, "Logo", "Textures/UI/logo", {0, 520}, {760, 285});
    // A missing logo picture is replaced by the name as text at the same height.
    if (!logo->GetSprite()) AddTitle("Title", "Quorvix", 520);

    // The leading :: is needed because the member Badge hides the class of the same name inside
    // this scope. The same holds for BingoThumb.
    auto badge = std::make_shared<::Badge>();
    badge->anchoredPosition = {0, 170};
    badge->sizeDelta = {300, 300};
    AddChild(badge);
    // The local shared pointer ends with the constructor, so this plain pointer, like the others
    // kept below, relies on the scene holding the node as its child.
    Badge = badge.get();

    auto pass = AddNew<PassProgressLine>();
    pass->anchoredPosition = {0, PassProgressY};
    PassProgress = pass.get();

    auto play = Widgets::LabelButton(*this, "PlayButton", "PLAY", {0, -430}, {Style::ButtonWidth, 190},
                                     "Textures/UI/button_primary", [this] { OnPlayClickSuccess(); });
    Widgets::ButtonLabel(*play)->fontSize = Style::TitleSize * 0.8f;
    PlayButton = play.get();

    auto eventButton = Widgets::LabelButton(*this, "EventButton", "WEEKEND EVENT", {0, EventButtonY}, {560, 140},
                                            "Textures/UI/button_secondary",
                                            [] { GameManager::Instance()->AlterHomeAndEvent(); });
    EventButton = eventButton.get();
    // A child of the event button, so its offset counts from that button and not from the screen.
    auto note = Widgets::Picture(*eventButton, "EventNote", "Textures/UI/new_marker", {250, 60}, {80, 80});
    EventNote = note.get();
    auto label = Widgets::Label(*this, "EventExpireTimeLabel", "", {0, EventExpireY}, {560, 60}, Style::CaptionSize, true);
    label->shadowColor = Style::TextShadow;
    // The countdown sits on the lighter middle of the backdrop: the Night rim keeps it readable.
    Widgets::Rim(*label);
    EventExpireTimeLabel = label.get();
    auto next = Widgets::IconButton(*this, "NextButton", "Textures/UI/play", {380, EventButtonY}, 120,
                                    [] { GameManager::Instance()->AlterHomeAndEvent(); });
    NextButton = next.get();

    auto bingo = AddNew<::BingoThumb>();
    bingo->anchoredPosition = {-370, 170};
    BingoThumb = bingo.get();

    auto daily = AddNew<::HomeDailyEntry>();
    daily->anchoredPosition = {0, DailyEntryY};
    // GameManager is looked up when the card is opened, not while the scene is being built.
    daily->OnOpen = [] {
        GameManager::Instance()->DailyBonusCheck([] { GameManager::Instance()->ShowHome(false); });
    };
    DailyEntry = daily.get();

    // Test controls, shown only in debug builds of the data.
    TestChangeDateButton = Widgets::LabelButton(*this, "TestChangeDateButton", "Date", {-360, TestButtonsY}, TestButtonSize,
                                                "Textures/UI/button_secondary").get();
    TestLogButton = Widgets::LabelButton(*this, "TestLogButton", "Log", {0, TestButtonsY}, TestButtonSize,
                                         "Textures/UI/button_secondary",
                                         [] { GameManager::Instance()->ToggleDebugLog(); }).get();
    DebugValueAddButton = Widgets::LabelButton(*this, "DebugValueAddButton", "+Values", {360, TestButtonsY}, TestButtonSize,
                                               "Textures/UI/button_secondary",
                                               [] { GameManager::Instance()->ShowValueDebug(); }).get();
}

void HomeScene::OnEnable() {
    Badge->Show(this);
    Badge->StartParticles();
}

void HomeScene::OnFocusEnable() {
    // The top bar may not exist, in which case only the tapping is switched on.
    if (auto* topBar = GameManager::Instance()->TopBarPanel) topBar->ShowAsDefault();
    Badge->SetTappable(true);
    PassProgress->SetTappable(true);
}

void HomeScene::OnFocusDisable() {
    Badge->SetTappable(false);
    PassProgress->SetTappable(false);
}

std::string HomeScene::FormatTimeLeft(std::chrono::system_clock::duration left) {
    using namespace std::chrono;
    // An end already passed shows as "0D 0H 0M" instead of negative numbers.
    if (left < left.zero()) left = left.zero();
    const auto total = duration_cast<minutes>(left).count();
    // Whole minutes are split up and seconds dropped. For 3197 minutes: 3197 / 1440 = 2 days, 3197
    // / 60 = 53 and 53 % 24 = 5 hours, 3197 % 60 = 17 minutes, giving "2D 5H 17M".
    const long long days = total / (24 * 60), hours = (total / 60) % 24, mins = total % 60;
    return std::to_string(days) + "D " + std::to_string(hours) + "H " + std::to_string(mins) + "M";
}

// Both branches set every control they share, because the same scene is loaded again and again and
// an event may have begun or ended since the last time. An empty name means that no event runs.
void HomeScene::ShowEventSection(const std::string& activeEvent) {
    if (!activeEvent.empty()) {
        NextButton->SetActive(true);
        EventNote->SetActive(true);
        EventButton->SetActive(true);
        // Load may come again while the event still runs. Without ending the earlier tween, two
        // would move the same marker.
        if (eventNotePunch_) eventNotePunch_->Kill();
        eventNotePunch_ = Engine::NodeTweens::PunchPosition(*EventNote, {0, 10}, 1.0f, 3, 1.0f);
        eventNotePunch_->SetLoops(-1);
        // Raised by 100 from its usual -430 to make room for the event button below it.
        PlayButton->anchoredPosition = {0, -330};
        const auto end = GameManager::Instance()->EventEndTime();
        // The end time is compared with a clock running four hours behind UTC: at 12:00 UTC it
        // reads 08:00. An end of 10:00 then gives two hours left, where plain UTC would give none.
        const auto eventClock = Engine::Clock::Instance().UtcNow() - std::chrono::hours(4);
        // Without a known end the label stays active but empty.
        EventExpireTimeLabel->SetText(end ? FormatTimeLeft(*end - eventClock) : "");
        EventExpireTimeLabel->SetActive(true);
    } else {
        if (eventNotePunch_) eventNotePunch_->Kill();
        eventNotePunch_.reset();
        EventNote->SetActive(false);
        NextButton->SetActive(false);
        EventButton->SetActive(false);
        EventExpireTimeLabel->SetActive(false);
        // The same place the constructor gives it. Without this the control would stay raised
        // after an event has ended.
        PlayButton->anchoredPosition = {0, -430};
    }
}

void HomeScene::Load() {
    // Must come before the daily card is placed, which reads the state of EventButton set here.
    ShowEventSection(GameManager::Instance()->LevelManager->ActiveEventCategoryName);
    DailyEntry->Load(GameManager::Instance()->StorageManager->GameData, Presets::Int("DailyBonusChestFeature").Value,
                     NativeData::Instance().GetKey<std::string>(PrefKeys::DAILY_BONUS_TIMESTAMP, std::string()),
                     Engine::Clock::Instance().UtcNow());
    // Only the height changes; the horizontal place stays as the constructor set it. With an event
    // the card goes to -745, otherwise to -690.
    DailyEntry->anchoredPosition.y = EventButton->ActiveSelf() ? DailyEntryWithEventY : DailyEntryY;
    // Set on every Load, as the constructor creates the test controls whatever this setting says.
    const bool debug = GamePreset::Instance().DEBUG;
    TestChangeDateButton->SetActive(debug);
    TestLogButton->SetActive(debug);
    DebugValueAddButton->SetActive(debug);
    BingoThumb->Load(this);
    PassProgress->Load(this);
}

void HomeScene::OnPlayClickSuccess() {
    // With effects switched off this does nothing, and the level selection opens all the same.
    AudioManager::Instance().Play(AudioManager::Names::Play_Game, false);
    // The dialog request is passed along as a callback, so ShowLevelSelect decides when it runs.
    GameManager::Instance()->ShowLevelSelect([] { GameManager::Instance()->InvokeCustomDialog(CustomDialog::Location::PLAY_NOW); });
}
