/*
 * Builds the menu panel once, in the constructor, and afterwards only shows, hides and updates it.
 * Opening reads the saved sound and music switches into the two ticks and takes focus from the
 * current scene. Rows that lead elsewhere play a click, close the menu and then hand over to the
 * game manager or the top bar. The two switch rows leave the menu open and write each change
 * straight back to the saved settings, so there is no separate apply step.
 */
#include "shell/MenuDialog.h"

#include "engine/scene/Button.h"
#include "engine/scene/Image.h"
#include "engine/scene/Text.h"
#include "economy/TopBarPanel.h"
#include "foundation/prefs/NativeData.h"
#include "shell/GameManager.h"
#include "shell/SceneManager.h"
#include "shell/Style.h"
#include "shell/Transitionable.h"
#include "shell/Widgets.h"
#include "shell/audio/AudioManager.h"

namespace {
// One menu row: an icon, a label and, for switches, a tick box.
Engine::Button* AddRow(Engine::Node& panel, const std::string& name, const std::string& icon, const std::string& label,
                       float y, std::function<void()> onClick, Engine::Node** tick) {
    // The row is 720 wide, so the icon, label and tick box sit side by side: their centres are at
    // -290, -20 and 280, with widths of 90, 380 and 84.
    auto row = panel.AddNew<Engine::Button>(name);
    row->SetSprite("Textures/UI/button_secondary");
    row->drawMode = Engine::Image::DrawMode::Sliced;
    if (!row->GetSprite()) row->color = Style::Primary;
    row->sizeDelta = {720, 130};
    row->anchoredPosition = {0, y};
    row->AddListener(std::move(onClick));
    Widgets::Picture(*row, "Icon", icon, {-290, 0}, {90, 90});
    auto text = Widgets::Label(*row, "Label", label, {-20, 0}, {380, 100}, Style::ButtonSize, true);
    text->hAlign = Engine::Text::HAlign::Left;
    text->shadowColor = Style::TextShadow;
    // A null `tick` means a plain row. Otherwise the caller receives a raw pointer to the mark
    // inside the box, which relies on the box keeping the mark as its child.
    if (tick) {
        auto box = row->AddNew<Engine::Image>("TickBox");
        box->SetSprite("Textures/UI/checkbox");
        box->preserveAspect = true;
        box->sizeDelta = {84, 84};
        box->anchoredPosition = {280, 0};
        if (!box->GetSprite()) box->color = {1, 1, 1, 0.9f};
        auto mark = Widgets::Picture(*box, "Tick", "Textures/UI/tick", {0, 0}, {76, 76});
        *tick = mark.get();
    }
    return row.get();
}
}  // namespace

MenuDialog::MenuDialog() : CommonDialog("MenuDialog", {860, 1000}) {
    AddPanelTitle("Menu");
    // Rows are 150 apart and 130 high, which leaves a gap of 20 between neighbours.
    AddRow(*Content, "HomeRow", "Textures/UI/home", "Home", 260, [this] { OnHomeClick(); }, nullptr);
    AddRow(*Content, "StoreRow", "Textures/UI/coin", "Store", 110, [this] { OnStoreClick(); }, nullptr);
    AddRow(*Content, "SoundRow", "Textures/UI/sound_on", "Sound", -40, [this] { OnSoundClick(); }, &SoundTick);
    AddRow(*Content, "MusicRow", "Textures/UI/music_on", "Music", -190, [this] { OnMusicClick(); }, &MusicTick);
    AddRow(*Content, "SupportRow", "Textures/UI/support", "Support", -340, [this] { OnSupportClick(); }, nullptr);
    AddCloseButton([this] {
        AudioManager::Instance().Play(AudioManager::Names::Button_Click, false);
        Hide();
    });
}

// The ticks are refreshed on each opening, with true as the fallback, so a player who has never
// touched a switch sees it on.
void MenuDialog::Show() {
    SoundTick->SetActive(NativeData::Instance().GetKey<bool>(PrefKeys::PLAY_SOUND, true));
    MusicTick->SetActive(NativeData::Instance().GetKey<bool>(PrefKeys::PLAY_MUSIC, true));
    if (auto* scene = GameManager::Instance()->SceneManager->CurrentActiveScene) scene->OnFocusDisable();
    ShowAnim();
}

void MenuDialog::Hide() {
    if (auto* scene = GameManager::Instance()->SceneManager->CurrentActiveScene) scene->OnFocusEnable();
    HideAnim();
}

void MenuDialog::OnHomeClick() {
    AudioManager::Instance().Play(AudioManager::Names::Button_Click, false);
    // Hide comes first because it gives focus back to whichever scene is current at that moment,
    // so it must run before ShowHome can start a change of scene.
    Hide();
    GameManager::Instance()->ShowHome(false);
}

void MenuDialog::OnStoreClick() {
    AudioManager::Instance().Play(AudioManager::Names::Button_Click, false);
    Hide();
    if (auto* topBar = GameManager::Instance()->TopBarPanel) topBar->OnStoreShow();
}

// Flips the saved value and shows the result at once. With nothing saved the switch reads as on,
// so the first click stores false, clears the tick and plays no sound; the next click stores true
// and is heard.
void MenuDialog::OnSoundClick() {
    const bool on = !NativeData::Instance().GetKey<bool>(PrefKeys::PLAY_SOUND, true);
    NativeData::Instance().SetKey<bool>(PrefKeys::PLAY_SOUND, on);
    SoundTick->SetActive(on);
    if (on) AudioManager::Instance().Play(AudioManager::Names::Button_Click1, false);
}

// Turning music off pauses the background track, while turning it on goes through PlayMusic with a
// fade-in. Unlike the sound switch, this one plays a click both ways, with a different sound for
// on and off.
void MenuDialog::OnMusicClick() {
    const bool on = !NativeData::Instance().GetKey<bool>(PrefKeys::PLAY_MUSIC, true);
    NativeData::Instance().SetKey<bool>(PrefKeys::PLAY_MUSIC, on);
    auto& audio = AudioManager::Instance();
    if (on) audio.PlayMusic(AudioManager::Names::BG_Sound, true, AudioManager::MusicFadeInMs);
    else audio.Pause(AudioManager::Names::BG_Sound);
    audio.Play(on ? AudioManager::Names::Button_Click1 : AudioManager::Names::Button_Click2, false);
    MusicTick->SetActive(on);
}

void MenuDialog::OnSupportClick() {
    AudioManager::Instance().Play(AudioManager::Names::Button_Click, false);
    Hide();
    GameManager::Instance()->ShowFeedback();
}
