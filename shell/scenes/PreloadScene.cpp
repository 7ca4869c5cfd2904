/*
 * Builds the loading screen and moves its spinner and bar on every Update. Update asks
 * ProgressSource for the share done and hands it to ShowProgress, which draws either a filled part
 * or a gliding glow with the same Fill image. Each of the two modes therefore sets the fill's
 * place, width and opacity anew, so that nothing remains from the other.
 */
#include "shell/scenes/PreloadScene.h"

#include "engine/scene/Image.h"
#include "engine/scene/Text.h"
#include "shell/Style.h"
#include "shell/Widgets.h"

#include <algorithm>
#include <cmath>

namespace {
// The bar sits under the spinner, the progress line under the bar.
constexpr float BarY = -540;
constexpr float InfoY = -630;
constexpr float SweepWidth = PreloadScene::BarWidth / 4;
constexpr float SweepSeconds = 1.2f;
}  // namespace

PreloadScene::PreloadScene() : Transitionable("PreloadScene") {
    // The loading background carries the game's logo.
    if (!AddBackground("Textures/bg/preload_bg")->GetSprite()) AddTitle("Title", "Quorvix", 380);
    auto spinner = AddNew<Engine::Image>("Spinner");
    spinner->SetSprite("Textures/UI/reroll");
    spinner->preserveAspect = true;
    spinner->hideWithoutSprite = true;
    spinner->sizeDelta = {140, 140};
    spinner->anchoredPosition = {0, -400};
    spinner_ = spinner.get();
    auto bar = AddNew<Engine::Image>("ProgressBar");
    bar->SetSprite("Textures/UI/star_bar_bg");
    bar->drawMode = Engine::Image::DrawMode::Sliced;
    if (!bar->GetSprite()) bar->color = Style::HolderFallback;
    bar->sizeDelta = {BarWidth, BarHeight};
    bar->anchoredPosition = {0, BarY};
    bar->clipsChildren = true;
    ProgressBar = bar.get();
    auto fill = bar->AddNew<Engine::Image>("Fill");
    fill->SetSprite("Textures/UI/star_bar_fill");
    fill->drawMode = Engine::Image::DrawMode::Sliced;
    if (!fill->GetSprite()) fill->color = Style::Gold;
    // Anchored and pivoted at the left edge, so a wider fill grows to the right and x is the
    // distance of its left end from the bar's start.
    fill->anchorMin = fill->anchorMax = {0, 0.5f};
    fill->pivot = {0, 0.5f};
    fill->sizeDelta = {0, BarHeight};
    ProgressFill = fill.get();
    auto info = Widgets::Label(*this, "ProgressInfo", "Loading...", {0, InfoY}, {960, 90}, Style::BodySize, true);
    info->shadowColor = Style::TextShadow;
    info->bestFit = true;
    Widgets::Rim(*info);
    ProgressInfo = info.get();
    // Comes last because it writes to ProgressFill. The glow is in place before the first Update.
    ShowProgress(-1);
}

void PreloadScene::Update(float deltaSeconds) {
    spinner_->rotation -= 270.0f * deltaSeconds;
    sweepSeconds_ += deltaSeconds;
    // No source set counts as nothing measurable, so the glow is shown.
    ShowProgress(ProgressSource ? ProgressSource() : -1.0f);
}

void PreloadScene::ShowProgress(float fraction) {
    if (fraction >= 0) {
        // The fill keeps its rounded ends: under their width it fades instead of shrinking.
        const float width = BarWidth * std::min(fraction, 1.0f);
        ProgressFill->anchoredPosition.x = 0;
        // Half done gives 360 of 720. At 0.05 the width would be 36, so the fill stays 56 wide at
        // an opacity of 36 / 56, about 0.64; at 0 it is invisible.
        ProgressFill->sizeDelta.x = std::max(width, BarHeight);
        ProgressFill->color.a = std::min(1.0f, width / BarHeight);
        return;
    }
    // A glow a quarter of the bar long glides from end to end and back.
    const float span = BarWidth - SweepWidth;
    // One unit is a single pass of 1.2 seconds, so the phase runs from 0 to 2 over there and back.
    // After 1.8 seconds it is 1.5, t is 0.5 and x is 270 of the span of 540, on the way back.
    const float phase = std::fmod(sweepSeconds_ / SweepSeconds, 2.0f);
    const float t = phase <= 1 ? phase : 2 - phase;
    // Slows the glow towards both ends, so it turns round without a jerk.
    const float eased = t * t * (3 - 2 * t);
    ProgressFill->sizeDelta.x = SweepWidth;
    ProgressFill->anchoredPosition.x = span * eased;
    ProgressFill->color.a = 1;
}
