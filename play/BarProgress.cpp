/*
 * Draws a countdown as one bar picture seen through two clipping windows, and animates it from the
 * static TickTimer events. A start, tick or completion reads the current TopBarTimer value and
 * starts tweens of fill and colour on both halves; Layout then turns each fillAmount into a width.
 * Colour tweens are tracked so that a fade can stop them, while fill tweens run on untouched. The
 * event handlers capture this bar's raw pointer, so they have to be removed before it is
 * destroyed.
 */
#include "play/BarProgress.h"

#include <algorithm>

#include "engine/scene/Image.h"
#include "engine/scene/NodeTweens.h"
#include "engine/tween/Sequence.h"
#include "play/NodeAnimations.h"
#include "play/TickTimer.h"
#include "play/TopBarTimer.h"

namespace {
// Narrower than the picture's two rounded ends, the bar fades instead.
constexpr float MinWidth = 44;
constexpr float FadeSeconds = 0.5f;
constexpr float ProgressSeconds = 1.0f;
constexpr float FlashSeconds = 0.5f;
// From this many seconds left the bar flashes white each second.
constexpr int FlashFrom = 3;
constexpr float FillHeight = BarProgress::Height - 8;

// One side of the bar: a clipping window over its half of the trough, and
// in it the whole bar picture centred on the middle, so the two sides join
// without a seam and keep both rounded outer ends at any length.
std::shared_ptr<Engine::Image> AddHalf(Engine::Node& bar, const std::string& name, bool left) {
    // The left window covers -450 to 0 and is centred at -225; shifting its picture by +225 puts
    // the picture's centre back on the bar's middle. At a width of 450 the picture spans -225 to
    // 225 and this window shows the part left of 0.
    auto window = bar.AddNew<Engine::Node>(left ? "LeftHalf" : "RightHalf");
    window->clipsChildren = true;
    window->sizeDelta = {BarProgress::Width / 2, BarProgress::Height};
    window->anchoredPosition = {left ? -BarProgress::Width / 4 : BarProgress::Width / 4, 0};
    auto half = window->AddNew<Engine::Image>(name);
    half->SetSprite("Textures/UI/timer_bar_fill_white");
    half->drawMode = Engine::Image::DrawMode::Sliced;
    half->anchoredPosition = {left ? BarProgress::Width / 4 : -BarProgress::Width / 4, 0};
    half->sizeDelta = {BarProgress::Width, FillHeight};
    return half;
}
}  // namespace

BarProgress::BarProgress() : Engine::Node("BarProgress") {
    sizeDelta = {Width, Height};
    auto trough = AddNew<Engine::Image>("Trough");
    trough->SetSprite("Textures/UI/timer_bar_bg");
    trough->drawMode = Engine::Image::DrawMode::Sliced;
    trough->StretchToParent();
    trough->color = {1, 1, 1, 0.9f};
    LeftImage = AddHalf(*this, "LeftImage", true).get();
    RightImage = AddHalf(*this, "RightImage", false).get();
    // Alpha starts at 0, so only the trough shows until Show runs.
    LeftImage->color = RightImage->color = LoadColor;
}

BarProgress::~BarProgress() { OnDisable(); }

// The 0.05 is one second of a 20-second bar, so each one-second move aims at where the countdown
// will be when it ends: 20 heads for 0.95, 1 for 0, and 0 for -0.05, which Layout clamps to empty.
float BarProgress::FillFor(int value) { return static_cast<float>(value) / FullSeconds - 0.05f; }

// A fill of 1 gives 115, 32, 251, the same violet as LoadColor; 0.5 gives 185, 58, 183 and 0 gives
// 255, 85, 116.
Engine::Color BarProgress::ColorFor(float fill) {
    const float t = std::clamp(fill, 0.0f, 1.0f);
    // Whole numbers of 255, truncated, as the colour table of the bar gives them.
    const int red = static_cast<int>(255 - 140 * t);
    const int green = static_cast<int>(85 - 53 * t);
    const int blue = static_cast<int>(116 + 135 * t);
    return {red / 255.0f, green / 255.0f, blue / 255.0f, 1.0f};
}

void BarProgress::Load() {
    for (Engine::Image* half : {LeftImage, RightImage}) {
        NodeAnimations::Stop(*half);
        half->fillAmount = 1;
        half->color = LoadColor;
    }
}

void BarProgress::Show() {
    StopColourTweens();
    for (Engine::Image* half : {LeftImage, RightImage}) TrackColour(Engine::NodeTweens::FadeColor(*half, 1, FadeSeconds));
}

void BarProgress::Hide() {
    StopColourTweens();
    for (Engine::Image* half : {LeftImage, RightImage}) TrackColour(Engine::NodeTweens::FadeColor(*half, 0, FadeSeconds));
}

void BarProgress::TrackColour(const std::shared_ptr<Engine::Tween>& tween) {
    // Expired entries are dropped on each add, so the list does not grow with every tick.
    std::erase_if(colourTweens_, [](const std::weak_ptr<Engine::Tween>& kept) { return kept.expired(); });
    colourTweens_.push_back(tween);
}

void BarProgress::StopColourTweens() {
    for (const auto& kept : colourTweens_)
        if (auto tween = kept.lock()) tween->Kill();
    colourTweens_.clear();
}

void BarProgress::Progress() {
    const TickTimer* timer = TopBarTimer::Current();
    // Without a current timer the bar runs down as if the value were 0.
    const int value = timer ? timer->Value() : 0;
    const float fill = FillFor(value);
    ProgressHalf(*LeftImage, value, fill);
    ProgressHalf(*RightImage, value, fill);
}

void BarProgress::ProgressHalf(Engine::Image& half, int value, float fill) {
    Engine::NodeTweens::Fill(half, fill, ProgressSeconds)->SetEase(Engine::Ease::Linear);
    const Engine::Color target = ColorFor(fill);
    // Values of 4 and above get a plain tint; 3 and below go on to the flash.
    if (value > FlashFrom) {
        TrackColour(Engine::NodeTweens::Tint(half, target, ProgressSeconds)->SetEase(Engine::Ease::Linear));
        return;
    }
    auto flash = Engine::Sequence::Create();
    flash->Append(Engine::NodeTweens::Tint(half, Engine::Color::White(), FlashSeconds)->SetEase(Engine::Ease::Linear))
        ->Append(Engine::NodeTweens::Tint(half, target, FlashSeconds)->SetEase(Engine::Ease::Linear)->SetDelay(FlashSeconds))
        ->SetLink(half.LifetimeToken());
    TrackColour(flash);
}

void BarProgress::OnStart() {
    // Show comes first because it kills the tracked colour tweens, which would include the tint
    // Progress starts.
    Show();
    Progress();
}

void BarProgress::OnTick() { Progress(); }

void BarProgress::OnComplete() {
    // Hide then stops the tint or flash just started here, but the fill keeps moving to its end
    // while the halves fade.
    Progress();
    Hide();
}

void BarProgress::OnEnable() {
    // A set startId_ stands for all three subscriptions, so enabling twice does not make each tick
    // count double.
    if (startId_) return;
    startId_ = TickTimer::OnStart.Add([this] { OnStart(); });
    tickId_ = TickTimer::OnTick.Add([this] { OnTick(); });
    completeId_ = TickTimer::OnComplete.Add([this] { OnComplete(); });
}

void BarProgress::OnDisable() {
    TickTimer::OnStart.Remove(startId_);
    TickTimer::OnTick.Remove(tickId_);
    TickTimer::OnComplete.Remove(completeId_);
    startId_ = tickId_ = completeId_ = 0;
}

void BarProgress::Layout() {
    for (Engine::Image* half : {LeftImage, RightImage}) {
        // A fill of 0.5 gives 450 units at full alpha; 0.02 gives 18, so the width stays at 44 and
        // the alpha drops to 18 / 44, about 0.41.
        const float width = std::clamp(half->fillAmount, 0.0f, 1.0f) * Width;
        half->sizeDelta.x = std::max(width, MinWidth);
        // Below the rounded ends' width the bar fades instead of shrinking.
        half->SetAlpha(width >= MinWidth ? 1.0f : width / MinWidth);
    }
}
