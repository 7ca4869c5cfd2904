#include "play/HintButton.h"

#include "economy/GemButtonActivity.h"
#include "engine/scene/Image.h"
#include "engine/scene/Text.h"
#include "play/HintGemLow.h"
#include "shell/Style.h"

namespace {
// The price badge: 180 × 76 (shown at 150 × 64), centred under the hint and
// overlapping it by 30 of its units, the number centred right of the gem.
constexpr float BadgeWidth = 150;
constexpr float BadgeHeight = 64;
constexpr float BadgeOverlap = 26;
constexpr float PriceSize = 36;
}  // namespace

HintButton::HintButton(std::string name, const std::string& picture) : Engine::Button(std::move(name)) {
    sizeDelta = {Size, Size};
    SetSprite(picture);
    preserveAspect = true;
    if (!GetSprite()) color = Style::Violet;

    auto badge = AddNew<Engine::Image>("PriceBadge");
    badge->SetSprite("Textures/UI/price_badge");
    badge->drawMode = Engine::Image::DrawMode::Sliced;
    badge->sizeDelta = {BadgeWidth, BadgeHeight};
    badge->anchoredPosition = {0, -Size / 2 - BadgeHeight / 2 + BadgeOverlap};
    if (!badge->GetSprite()) badge->color = Style::PanelFill;
    PriceBadge = badge.get();

    // The gem sits in the badge's left 74 of 180 units; the price is centred in the rest.
    const float gemPart = BadgeWidth * 74 / 180;
    auto price = badge->AddNew<Engine::Text>("CostLabel", "", PriceSize, true);
    price->color = Style::TextDark;
    price->sizeDelta = {BadgeWidth - gemPart - 8, BadgeHeight - 8};
    price->anchoredPosition = {gemPart / 2, 2};
    price->bestFit = true;
    CostLabel = price.get();

    Opacity.MinLimit = FadedAlpha;
    Opacity.Add(*badge);
    Opacity.Add(*price);
}

void HintButton::SetUp(PresetDataSO& cost, std::function<void()> apply) {
    Opacity.Add(*this);
    Activity = GemButtonActivity::Attach(*this, cost, CostLabel);
    Activity->OnSuccess = std::move(apply);
    GemLow = AddNew<HintGemLow>(*this, Opacity).get();
    Activity->OnFail = [low = GemLow] { low->Detect(); };
}

void HintButton::MakeAvailable() {
    interactable = true;
    Opacity.FadeIn();
}

void HintButton::MakeUnavailable() {
    interactable = false;
    Opacity.FadeOut();
}
