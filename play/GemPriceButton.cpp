/*
 * Lays the button out from its right edge leftwards: the price box, then the gem, and whatever
 * width is left goes to the caption, which starts after the optional picture. The price text is
 * written by the gem spend activity, which holds the same cost label the button created. A tap
 * passes the button's own check and a refresh before it reaches that activity, and the activity's
 * success callback is whatever action the owner set.
 */
#include "play/GemPriceButton.h"

#include "economy/GemButtonActivity.h"
#include "engine/scene/Image.h"
#include "engine/scene/Text.h"
#include "foundation/presets/PresetDataSO.h"
#include "shell/DefaultButtonAudio.h"
#include "shell/Style.h"
#include "shell/Widgets.h"

namespace {
constexpr float GemSize = 72;
constexpr float PictureSize = 96;
constexpr float PriceWidth = 120;
// The face of a button picture sits a little above its centre.
constexpr float FaceY = 6;
}  // namespace

GemPriceButton::GemPriceButton(std::string name, PresetDataSO& price, const std::string& caption,
                               const std::string& picture, Engine::Vec2 size)
    : Engine::Button(std::move(name)) {
    SetSprite("Textures/UI/button_gem");
    drawMode = DrawMode::Sliced;
    if (!GetSprite()) color = Style::Violet;
    sizeDelta = size;
    const float left = -size.x / 2 + 40;
    const float right = size.x / 2 - 32;

    float textLeft = left;
    if (!picture.empty()) {
        auto image = AddNew<Engine::Image>("Picture");
        image->SetSprite(picture);
        image->preserveAspect = true;
        image->hideWithoutSprite = true;
        image->sizeDelta = {PictureSize, PictureSize};
        image->anchoredPosition = {left + PictureSize / 2 - 8, FaceY};
        Picture = image.get();
        textLeft += PictureSize + 4;
    }
    auto cost = AddNew<Engine::Text>("CostLabel", "", Style::NumberSize, true);
    Widgets::Rim(*cost);
    cost->sizeDelta = {PriceWidth, size.y - 50};
    cost->anchoredPosition = {right - PriceWidth / 2, FaceY};
    cost->bestFit = true;
    cost->shadowColor = Style::TextShadow;
    CostLabel = cost.get();
    auto gem = AddNew<Engine::Image>("Gem");
    gem->SetSprite("Textures/UI/gem");
    gem->preserveAspect = true;
    gem->sizeDelta = {GemSize, GemSize};
    gem->anchoredPosition = {right - PriceWidth - GemSize / 2 + 4, FaceY};
    GemIcon = gem.get();

    if (!caption.empty()) {
        // With a width of 600, left is -260 and right is 268. The gem is centred at 116 and begins
        // at 80, so the caption ends at 68. With a picture it begins at -160, without one at -260.
        const float captionRight = right - PriceWidth - GemSize - 8;
        auto text = AddNew<Engine::Text>("Caption", caption, Style::ButtonSize, true);
    Widgets::Rim(*text);
        text->sizeDelta = {captionRight - textLeft, size.y - 50};
        text->anchoredPosition = {(textLeft + captionRight) / 2, FaceY};
        text->bestFit = true;
        text->shadowColor = Style::TextShadow;
        Caption = text.get();
    }

    // CostLabel must exist before the activity is made, and Refresh below uses both the activity
    // and GemIcon, so this order has to stay.
    Activity = AddNew<GemButtonActivity>(*this, price, CostLabel);
    DefaultButtonAudio::Attach(*this);
    AddListener([this] { Tap(); });
    Refresh();
}

// There is one success slot, so a second call replaces the earlier action.
void GemPriceButton::OnBought(std::function<void()> action) { Activity->OnSuccess = std::move(action); }

int GemPriceButton::Price() const { return Activity->Cost(); }

void GemPriceButton::Refresh() {
    Activity->RefreshLabel();
    GemIcon->SetActive(Price() > 0);
}

// An unset CanBuy lets the tap through. Refreshing before the spend keeps the label and gem in
// step with the price at that moment.
void GemPriceButton::Tap() {
    if (CanBuy && !CanBuy()) return;
    Refresh();
    Activity->OnClick();
}
