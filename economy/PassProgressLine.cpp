/*
 * Builds a tappable card with a rank label, a bar and a ratio label, and fills it from the rank
 * manager. The constructor creates the children once; Load remembers the screen for the tap and
 * passes the rank figures to Show, which stores the filled share and writes both texts. Layout
 * turns that share into the fill's width and opacity, so the bar follows a new value only when a
 * layout pass runs after Show.
 */
#include "economy/PassProgressLine.h"

#include <algorithm>
#include <cmath>

#include "economy/RankManager.h"
#include "engine/scene/Button.h"
#include "engine/scene/Image.h"
#include "engine/scene/Text.h"
#include "shell/DefaultButtonAudio.h"
#include "shell/GameManager.h"
#include "shell/Style.h"
#include "shell/Widgets.h"

namespace {
constexpr float BarWidth = 300;
constexpr float BarHeight = 44;
constexpr float BarX = 40;
// Below this width the fill's rounded ends would overlap: it fades out instead of shrinking.
constexpr float MinFillWidth = 52;
constexpr float RankTextWidth = 230;
constexpr float RatioTextWidth = 170;
constexpr float TextSize = 40;
}  // namespace

PassProgressLine::PassProgressLine() : Engine::Node("PassProgress") {
    sizeDelta = {Width, Height};
    auto card = AddNew<Engine::Button>("Card");
    Widgets::PillLook(*card);
    card->pressedScale = 0.97f;
    DefaultButtonAudio::Attach(*card);
    card->AddListener([this] {
        // Until Load has supplied a screen, a tap does nothing.
        if (tappable_ && from_) GameManager::Instance()->ShowBattlePassScroll(from_);
    });
    Card = card.get();

    // The centre is worked out from the card's left end: -380 + 40 + 115 = -225, so the box spans
    // -340 to -110 and stops where the bar begins (40 - 150).
    auto rank = Widgets::Label(*card, "RankText", "", {-Width / 2 + 40 + RankTextWidth / 2, 0},
                               {RankTextWidth, Height - 20}, TextSize, true);
    rank->hAlign = Engine::Text::HAlign::Left;
    rank->bestFit = true;
    rank->minFontSize = 28;
    rank->shadowColor = Style::TextShadow;
    Widgets::Rim(*rank);
    RankText = rank.get();

    auto bar = Widgets::Picture(*card, "Bar", "Textures/UI/star_bar_bg", {BarX, 0}, {BarWidth, BarHeight});
    bar->drawMode = Engine::Image::DrawMode::Sliced;
    bar->preserveAspect = false;
    if (!bar->GetSprite()) bar->color = Style::HolderFallback;
    auto fill = Widgets::Picture(*bar, "Fill", "Textures/UI/star_bar_fill", {0, 0}, {BarWidth, BarHeight});
    fill->drawMode = Engine::Image::DrawMode::Sliced;
    fill->preserveAspect = false;
    if (!fill->GetSprite()) fill->color = Style::Gold;
    // Anchor and pivot both sit at the left middle, so a change of width in Layout moves only the
    // right end.
    fill->anchorMin = fill->anchorMax = {0, 0.5f};
    fill->pivot = {0, 0.5f};
    BarFill = fill.get();

    auto ratio = Widgets::Label(*card, "RatioText", "", {Width / 2 - 30 - RatioTextWidth / 2, 0},
                                {RatioTextWidth, Height - 20}, TextSize, true);
    ratio->hAlign = Engine::Text::HAlign::Right;
    ratio->bestFit = true;
    ratio->minFontSize = 24;
    ratio->shadowColor = Style::TextShadow;
    Widgets::Rim(*ratio);
    RatioText = ratio.get();
}

void PassProgressLine::Load(Transitionable* from) {
    from_ = from;
    const RankManager& ranks = *GameManager::Instance()->RankManager;
    int rank = 0;
    const float percent = ranks.GetProgressRatio(rank);
    // GetIndex names the next rank to reach; past the last one there is none.
    const bool complete = ranks.GetIndex() > static_cast<int>(RankManager::levelProgressArr.size()) - 1;
    Show(rank, percent, complete);
}

void PassProgressLine::Show(int rank, float percent, bool complete) {
    // The ratio arrives as 0 once the track is complete, so the full bar has to be forced here.
    filled_ = complete ? 1.0f : std::clamp(percent / 100.0f, 0.0f, 1.0f);
    // The badge above already names the rank held; the line names the one it leads to.
    RankText->SetText(complete ? "Rank " + std::to_string(rank) : "To rank " + std::to_string(rank + 1));
    RatioText->SetText(complete ? "Complete" : std::to_string(static_cast<int>(std::lround(filled_ * 100))) + "%");
}

void PassProgressLine::Layout() {
    // The fill grows from the bar's left end at the share reached.
    const float width = filled_ * BarWidth;
    // At 10 % the width is 30: the fill is drawn 52 wide at alpha 30 / 52, about 0.58. From 52 up
    // it is opaque and shows its true width; at 0 it is invisible.
    BarFill->sizeDelta.x = std::max(width, MinFillWidth);
    BarFill->SetAlpha(std::clamp(width / MinFillWidth, 0.0f, 1.0f));
}
