/*
 * Swings a pointer over a strip of star values and keeps a label showing the value beneath it.
 * Play builds the sweep once and restarts it from the left, each update rewrites the label through
 * GetValue, and Stop pauses it so that label and GetValue agree on the final value. ValueAt holds
 * the band limits as plain numbers, which have to match the strip picture and SweepEnd.
 */
#include "rewards/Wheel.h"

#include "engine/scene/Image.h"
#include "engine/scene/NodeTweens.h"
#include "engine/scene/Text.h"
#include "engine/tween/Sequence.h"
#include "foundation/log/Debug.h"
#include "shell/Style.h"
#include "shell/audio/AudioManager.h"

namespace {
// The strip picture is 560 × 160; pointer positions −240…240 map to its
// pixels 40…520, and the pointer's tip touches the strip 44 pixels below
// its top edge.
constexpr float StripWidth = 560;
constexpr float StripHeight = 160;
// 80 - 44 puts the contact point 36 above the strip's centre.
constexpr float TipOnStrip = StripHeight / 2 - 44;
// The pointer picture is 80 × 120 with its tip at (40, 114).
constexpr float PointerHeight = 120;
// 114 - 60 puts the tip 54 below the middle of the pointer picture.
constexpr float TipBelowCentre = 114 - PointerHeight / 2;
}  // namespace

Wheel::Wheel() : Engine::Node("Wheel") {
    sizeDelta = {StripWidth, StripHeight + 160};
    auto strip = AddNew<Engine::Image>("Strip");
    strip->SetSprite("Textures/UI/wheel");
    strip->sizeDelta = {StripWidth, StripHeight};
    if (!strip->GetSprite()) strip->color = Style::Violet;

    auto ticker = AddNew<Engine::Node>("Ticker");
    ticker->sizeDelta = {0, 0};
    ticker->anchoredPosition = {-SweepEnd, TickerY};
    Ticker = ticker.get();
    auto pointer = ticker->AddNew<Engine::Image>("Pointer");
    pointer->SetSprite("Textures/UI/wheel_pointer");
    pointer->sizeDelta = {80, PointerHeight};
    // 36 - 50 + 54 gives 40, so with the ticker at 50 the tip lands at 50 + 40 - 54 = 36, the
    // contact point.
    pointer->anchoredPosition = {0, TipOnStrip - TickerY + TipBelowCentre};

    auto value = AddNew<Engine::Text>("Value", "+" + std::to_string(ValueAt(-SweepEnd)), Style::NumberSize + 8, true);
    value->sizeDelta = {400, 90};
    value->anchoredPosition = {0, -StripHeight / 2 - 56};
    value->color = Style::Gold;
    value->shadowColor = Style::TextShadow;
    Value = value.get();
}

void Wheel::BuildSweep() {
    if (_sequence) return;
    // The node owns the sequence and the sequence owns its callback, so a shared pointer here
    // would keep all of them alive for ever. It also cannot be taken in the constructor, where
    // weak_from_this is still empty.
    std::weak_ptr<Engine::Node> weak = weak_from_this();
    _sequence = Engine::Sequence::Create();
    _sequence->Append(Engine::NodeTweens::MoveX(*Ticker, SweepEnd, SweepSeconds)->SetEase(Engine::Ease::Linear))
        ->Append(Engine::NodeTweens::MoveX(*Ticker, -SweepEnd, SweepSeconds)->SetEase(Engine::Ease::Linear))
        ->SetLoops(-1)
        ->SetAutoKill(false)
        ->OnUpdate([weak] {
            if (auto self = std::static_pointer_cast<Wheel>(weak.lock()))
                self->Value->SetText("+" + std::to_string(self->GetValue()));
        })
        ->SetLink(LifetimeToken());
    // Paused straight away, so that Stop can build the sweep too without setting it moving.
    _sequence->Pause();
}

void Wheel::Play() {
    BuildSweep();
    Debug::Log("!!! PLAY WHEEL !!!");
    Ticker->anchoredPosition = {-SweepEnd, TickerY};
    AudioManager::Instance().Play(AudioManager::Names::Wheel_Start, false);
    AudioManager::Instance().Play(AudioManager::Names::Wheel_Loop, true);
    _sequence->Restart();
}

void Wheel::Stop() {
    // Guarantees a sequence for the check below; before the first Play it is a paused one, and
    // Stop returns without touching the sound.
    BuildSweep();
    Debug::Log("### Stop Wheel ###");
    if (!_sequence->IsPlaying()) return;
    AudioManager::Instance().Stop(AudioManager::Names::Wheel_Loop);
    _sequence->Pause();
}

bool Wheel::IsPlaying() const { return _sequence && _sequence->IsPlaying(); }

int Wheel::GetValue() const { return ValueAt(Ticker->anchoredPosition.x); }

// Each band includes its left limit and excludes its right: -40 gives 25, while 40 already gives
// 15. The inner bands are 80 wide and the outer ones 40, so at constant speed the 25 lasts 0.125 s
// of each 0.75 s leg.
int Wheel::ValueAt(float x) {
    if (x >= -240 && x < -200) return 5;
    if (x >= -200 && x < -120) return 10;
    if (x >= -120 && x < -40) return 15;
    if (x >= -40 && x < 40) return 25;
    if (x >= 40 && x < 120) return 15;
    if (x >= 120 && x < 200) return 10;
    if (x >= 200 && x < 240) return 5;
    return 0;
}
