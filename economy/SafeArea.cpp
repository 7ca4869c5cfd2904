/*
 * Keeps the last reported safe area in one function-local static; without a report, Current builds
 * one that spans the canvas height.
 */
#include "economy/SafeArea.h"

#include <optional>

#include "engine/render/Renderer.h"

namespace {
std::optional<SafeArea>& Reported() {
    static std::optional<SafeArea> area;
    return area;
}
}  // namespace

bool SafeArea::IsApplePlayer() {
#if defined(__APPLE__)
    return true;
#else
    return false;
#endif
}

SafeArea SafeArea::Current() {
    if (Reported()) return *Reported();
    SafeArea whole;
    whole.ScreenHeight = static_cast<float>(Engine::Renderer::CanvasHeight);
    whole.ResolutionHeight = whole.ScreenHeight;
    whole.Height = whole.ScreenHeight;
    // A zero edge makes TopBarPanel::ApplySafeArea leave the bar where it is.
    whole.LowerEdge = 0;
    whole.AppliesToPlayer = IsApplePlayer();
    return whole;
}

void SafeArea::SetCurrent(const SafeArea& area) { Reported() = area; }
