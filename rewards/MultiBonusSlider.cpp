/*
 * Draws a bar of three bands and sweeps a pointer over it, and turns the pointer's x into the
 * number of chests to unlock. Play builds the endless sweep on first use and restarts it from the
 * left end after that. Stop only pauses it, so the pointer stays in place and GetValue can be read
 * afterwards.
 */
#include "rewards/MultiBonusSlider.h"

#include "engine/scene/Image.h"
#include "engine/scene/NodeTweens.h"
#include "engine/scene/Text.h"
#include "engine/tween/Sequence.h"
#include "shell/Style.h"
#include "shell/Widgets.h"
#include "shell/audio/AudioManager.h"

namespace {
constexpr float TrackWidth = 640;
constexpr float TrackHeight = 72;
constexpr Engine::Color Mint = Engine::Color::FromRgb(0x34C870);
constexpr Engine::Color Honey = Engine::Color::FromRgb(0xFFC933);
// The pointer picture is 80 × 120 with its tip at the bottom centre (40, 114).
constexpr float PointerHeight = 120;

void PlayLoopSound() { AudioManager::Instance().Play(AudioManager::Names::Wheel_Loop, false); }

// One band of the bar: a rounded strip in a colour, with its multiplier.
void AddBand(Engine::Node& track, const std::string& name, float fromX, float toX, Engine::Color colour,
             const std::string& caption) {
    auto band = track.AddNew<Engine::Image>(name);
    band->SetSprite("Textures/UI/timer_bar_fill_white");
    band->drawMode = Engine::Image::DrawMode::Sliced;
    band->color = colour;
    band->sizeDelta = {toX - fromX, TrackHeight - 20};
    band->anchoredPosition = {(fromX + toX) / 2, 0};
    if (caption.empty()) return;
    auto text = band->AddNew<Engine::Text>("Caption", caption, Style::CaptionSize, true);
    text->StretchToParent();
    text->color = Style::TextDark;
}
}  // namespace

MultiBonusSlider::MultiBonusSlider() : Engine::Node("Slider") {
    sizeDelta = {TrackWidth, 260};
    auto track = AddNew<Engine::Image>("Track");
    track->SetSprite("Textures/UI/star_bar_bg");
    track->drawMode = Engine::Image::DrawMode::Sliced;
    track->sizeDelta = {TrackWidth, TrackHeight};
    if (!track->GetSprite()) track->color = Style::Violet;
    // The side bands are drawn from 34 outwards and the centre one up to 30, which leaves a gap of
    // 4. In the gap ValueAt answers 1, so a pointer at 32 does not count as centre.
    AddBand(*track, "Left", -SweepEnd, -CentreHalfWidth - 4, Honey, "x1");
    AddBand(*track, "Right", CentreHalfWidth + 4, SweepEnd, Honey, "x1");
    AddBand(*track, "Centre", -CentreHalfWidth, CentreHalfWidth, Mint, "x2");
    auto hint = AddNew<Engine::Text>("Hint", "Stop on x2 for both chests!", Style::CaptionSize, true);
    hint->sizeDelta = {TrackWidth + 200, 50};
    hint->anchoredPosition = {0, -TrackHeight / 2 - 36};
    hint->shadowColor = Style::TextShadow;
    Widgets::Rim(*hint, 3);

    auto ticker = AddNew<Engine::Node>("Ticker");
    ticker->sizeDelta = {0, 0};
    // The pointer's centre is at 67 and its tip 114 below the picture's top, so the tip ends at 67
    // + 60 - 114 = 13, inside the coloured band that reaches up to 26.
    ticker->anchoredPosition = {-SweepEnd, TickerY};
    Ticker = ticker.get();
    auto pointer = ticker->AddNew<Engine::Image>("Pointer");
    pointer->SetSprite("Textures/UI/wheel_pointer");
    pointer->sizeDelta = {80, PointerHeight};
    pointer->preserveAspect = true;
}

void MultiBonusSlider::BuildSweep() {
    if (_sequence) return;
    _sequence = Engine::Sequence::Create();
    // One loop is a sound, 560 units to the right, a sound and 560 back, 1.32 seconds in all. At
    // that even speed the pointer crosses the 60 wide centre band in about 0.07 seconds.
    _sequence->AppendCallback(PlayLoopSound)
        ->Append(Engine::NodeTweens::MoveX(*Ticker, SweepEnd, SweepSeconds)->SetEase(Engine::Ease::Linear))
        ->AppendCallback(PlayLoopSound)
        ->Append(Engine::NodeTweens::MoveX(*Ticker, -SweepEnd, SweepSeconds)->SetEase(Engine::Ease::Linear))
        ->SetLoops(-1)
        ->SetAutoKill(false)
        ->SetLink(LifetimeToken());
    // Building must not start the sweep; Play does that. Auto-kill is off so the same sequence can
    // be restarted, and the link ties it to this node's lifetime, since it moves the node's child.
    _sequence->Pause();
}

void MultiBonusSlider::Play() {
    BuildSweep();
    Ticker->anchoredPosition = {-SweepEnd, TickerY};
    _sequence->Restart();
}

void MultiBonusSlider::Stop() {
    // A second call, or one before the first Play, returns here and leaves the sound alone.
    if (!_sequence || !_sequence->IsPlaying()) return;
    AudioManager::Instance().Stop(AudioManager::Names::Wheel_Loop);
    _sequence->Pause();
}

bool MultiBonusSlider::IsPlaying() const { return _sequence && _sequence->IsPlaying(); }

int MultiBonusSlider::GetValue() const { return ValueAt(Ticker->anchoredPosition.x); }

int MultiBonusSlider::ValueAt(float x) {
    // Each band includes its left edge: -30 gives 2 and 30 gives 1. Both ends of the sweep still
    // count as 1, so the pointer gets a value wherever it stops.
    if (x >= -SweepEnd && x < -CentreHalfWidth) return 1;
    if (x >= -CentreHalfWidth && x < CentreHalfWidth) return 2;
    if (x >= CentreHalfWidth && x <= SweepEnd) return 1;
    return 0;
}
