/*
 * Plays a built-in advert with its own countdown and reports to the caller whether the reward was
 * earned. The constructor builds the screen once and leaves it hidden, and Play resets it for each
 * run. Update moves the decoration and counts down; at zero it swaps the skip button for the close
 * button. Both buttons end in Finish, which restores the input state saved by Play and then calls
 * the stored callback.
 */
#include "offers/HouseAdPanel.h"

#include <cmath>

#include "engine/input/InputDispatcher.h"
#include "engine/scene/Button.h"
#include "engine/scene/Image.h"
#include "engine/scene/Text.h"
#include "shell/Style.h"
#include "shell/Widgets.h"

namespace {
constexpr float BarWidth = 900;
constexpr int FloaterCount = 8;
constexpr float OrbitRadius = 330;

// Rounded up, so 4.2 seconds left reads "Reward in 5" and the label does not reach 0 while time
// remains.
std::string CountdownLabel(float secondsLeft) {
    return "Reward in " + std::to_string(static_cast<int>(std::ceil(secondsLeft)));
}
}  // namespace

HouseAdPanel::HouseAdPanel() : Engine::Node("HouseAdPanel") {
    StretchToParent();
    auto backdrop = AddNew<Engine::Image>("Backdrop");
    backdrop->StretchToParent();
    backdrop->SetSprite("Textures/bg/main_bg");
    backdrop->color = {0.55f, 0.45f, 0.95f, 1};
    backdrop->blocksPointer = true;

    for (int i = 0; i < FloaterCount; ++i) {
        // All start at the same point; Animate spreads them out before the panel is shown.
        auto floater = Widgets::Picture(*this, "Floater" + std::to_string(i),
                                        i % 2 == 0 ? "Textures/UI/coin" : "Textures/UI/gem", {0, 0}, {110, 110});
        floaters_.push_back(floater.get());
    }
    Logo = Widgets::Picture(*this, "Logo", "Textures/UI/logo", {0, 330}, {560, 560}).get();
    Logo->preserveAspect = true;

    auto headline = Widgets::Label(*this, "Headline", "Five questions.\nEndless categories.", {0, -200}, {960, 240},
                                   Style::HeadingSize, true);
    headline->shadowColor = Style::TextShadow;
    auto pitch = Widgets::Label(*this, "Pitch", "Play Quorvix every day: chests, gems and a new bonus each morning.",
                                {0, -420}, {900, 200}, Style::BodySize);
    pitch->shadowColor = Style::TextShadow;
    auto badge = Widgets::Label(*this, "AdBadge", "Ad", {-470, 880}, {100, 70}, Style::BodySize, true);
    badge->color = {1, 1, 1, 0.8f};
    Widgets::Rim(*badge, 3);

    auto track = AddNew<Engine::Image>("ProgressTrack");
    track->sizeDelta = {BarWidth, 28};
    track->anchoredPosition = {0, -760};
    track->color = {0, 0, 0, 0.35f};
    auto fill = track->AddNew<Engine::Image>("ProgressFill");
    fill->StretchToParent();
    fill->color = Style::Gold;
    fill->drawMode = Engine::Image::DrawMode::Filled;
    fill->fillMethod = Engine::Image::FillMethod::Horizontal;
    fill->fillAmount = 0;
    ProgressFill = fill.get();

    CountdownText = Widgets::Label(*this, "CountdownText", CountdownLabel(CountdownSeconds), {0, -840}, {700, 90},
                                   Style::BodySize, true)
                        .get();
    CountdownText->shadowColor = Style::TextShadow;
    SkipButton = Widgets::LabelButton(*this, "SkipButton", "Skip", {380, 870}, {220, 110},
                                      "Textures/UI/button_secondary", [this] { OnSkipClick(); })
                     .get();
    CloseButton = Widgets::IconButton(*this, "CloseButton", "Textures/UI/close", {440, 870}, 120,
                                      [this] { OnCloseClick(); })
                      .get();
    CloseButton->SetActive(false);
    SetActive(false);
}

void HouseAdPanel::Play(const std::string& placement, std::function<void(bool rewarded)> onClosed) {
    (void)placement;
    // The panel is reused, so everything the last run changed is set back here: the time, the bar,
    // the label and the two buttons.
    onClosed_ = std::move(onClosed);
    secondsLeft_ = CountdownSeconds;
    elapsed_ = 0;
    playing_ = true;
    ProgressFill->fillAmount = 0;
    CountdownText->SetText(CountdownLabel(secondsLeft_));
    SkipButton->SetActive(true);
    CloseButton->SetActive(false);
    // Puts the logo and floaters in their starting pose, so the first frame does not show where
    // the last run stopped.
    Animate(0);
    // Callers switch input off before asking for a video; the ad's own
    // controls must still answer, and the caller's state comes back on close.
    auto& input = Engine::InputDispatcher::Instance();
    inputWasEnabled_ = input.Enabled();
    input.SetEnabled(true);
    SetAsLastSibling();
    SetActive(true);
}

void HouseAdPanel::Update(float deltaSeconds) {
    if (!playing_) return;
    elapsed_ += deltaSeconds;
    Animate(elapsed_);
    // Once the countdown is over only the decoration keeps moving, until the player closes the
    // panel.
    if (secondsLeft_ <= 0) return;
    secondsLeft_ -= deltaSeconds;
    if (secondsLeft_ <= 0) {
        // A long frame can overshoot, for example from 0.01 to -0.02, so the time is set to
        // exactly 0 and the bar to full.
        secondsLeft_ = 0;
        ProgressFill->fillAmount = 1;
        CountdownText->SetText("Reward earned!");
        SkipButton->SetActive(false);
        CloseButton->SetActive(true);
        return;
    }
    // The bar grows as the time shrinks: with a quarter of CountdownSeconds left it is filled to
    // 0.75.
    ProgressFill->fillAmount = 1 - secondsLeft_ / CountdownSeconds;
    CountdownText->SetText(CountdownLabel(secondsLeft_));
}

// Computes the whole pose from t instead of adding to the last one, so frame length causes no
// drift and the same t gives the same picture.
void HouseAdPanel::Animate(float t) {
    const float beat = 1 + 0.06f * std::sin(t * 5.0f);
    Logo->scale = {beat, beat};
    for (int i = 0; i < FloaterCount; ++i) {
        // The floaters stand an eighth of a turn apart and circle in about 7 seconds (6.28 / 0.9).
        // At t = 0, floater 2 has an angle of 1.57 and a wobble of about 36, which puts it near x
        // = 0, y = 696, straight above the logo's centre at 330.
        const float angle = t * 0.9f + i * 6.2831853f / FloaterCount;
        const float wobble = 40 * std::sin(t * 2.0f + i);
        floaters_[i]->anchoredPosition = {(OrbitRadius + wobble) * std::cos(angle),
                                          330 + (OrbitRadius + wobble) * std::sin(angle)};
        floaters_[i]->rotation = t * 60.0f + i * 45.0f;
    }
}

void HouseAdPanel::OnSkipClick() {
    // The playing_ check here and in OnCloseClick keeps a second tap from finishing the same run
    // twice.
    if (playing_) Finish(false);
}

void HouseAdPanel::OnCloseClick() {
    // The reward needs the countdown to have run out, whatever the button's visibility.
    if (playing_ && secondsLeft_ <= 0) Finish(true);
}

// The panel is hidden and input restored before the callback runs, so the caller finds the state
// it had before Play.
void HouseAdPanel::Finish(bool rewarded) {
    playing_ = false;
    SetActive(false);
    Engine::InputDispatcher::Instance().SetEnabled(inputWasEnabled_);
    // Moved out and cleared first, so the callback may call Play again: the new callback it stores
    // is not overwritten when this one returns.
    auto onClosed = std::move(onClosed_);
    onClosed_ = nullptr;
    if (onClosed) onClosed(rewarded);
}
