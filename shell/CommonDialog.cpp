#include "shell/CommonDialog.h"

#include <algorithm>

#include "engine/scene/Button.h"
#include "engine/scene/Image.h"
#include "engine/scene/Text.h"
#include "shell/Style.h"
#include "shell/Widgets.h"

namespace {
// The title ribbon: centred a little above the panel's top edge, narrower than the panel.
constexpr float TitleRibbonHeight = 150;
constexpr float TitleRibbonLift = -14;
constexpr float TitleRibbonInset = 110;
constexpr float TitleRibbonMaxWidth = 700;
}  // namespace

CommonDialog::CommonDialog(std::string name, Engine::Vec2 panelSize) : Engine::Node(std::move(name)) {
    StretchToParent();
    // The overlay is a button so that a dialog with a close control can close on a tap beside its panel.
    auto overlay = AddNew<Engine::Button>("Overlay");
    overlay->StretchToParent();
    overlay->color = Style::DialogDimClear;
    overlay->blocksPointer = true;
    overlay->pressedScale = 1;
    Overlay = overlay.get();
    overlayButton_ = overlay.get();
    Content = Widgets::DialogPanel(*this, panelSize).get();
    SetActive(false);
}

void CommonDialog::ShowAnim() {
    raise_.Raise(*this);
    SetAsLastSibling();
    SetActive(true);
    motion_.In(*Overlay, *Content, 1.0f);
}

void CommonDialog::HideAnim() {
    std::weak_ptr<Engine::Node> weak = weak_from_this();
    motion_.Out(*Overlay, *Content, [weak] {
        if (auto self = std::static_pointer_cast<CommonDialog>(weak.lock())) {
            self->SetActive(false);
            self->raise_.Lower(*self);
        }
    });
}

Engine::Text* CommonDialog::AddPanelTitle(const std::string& text) {
    // Like the screen titles: white lettering with the Night rim on a ribbon
    // that straddles the panel's top edge.
    const float ribbonWidth = std::min(Content->sizeDelta.x - 2 * TitleRibbonInset, TitleRibbonMaxWidth);
    auto ribbon = Widgets::Picture(*Content, "TitleRibbon", "Textures/UI/ribbon", {0, TitleRibbonLift},
                                   {ribbonWidth, TitleRibbonHeight});
    ribbon->drawMode = Engine::Image::DrawMode::Sliced;
    ribbon->preserveAspect = false;
    ribbon->anchorMin = ribbon->anchorMax = {0.5f, 1};
    auto title = Content->AddNew<Engine::Text>("Title", text, Style::HeadingSize, true);
    title->anchorMin = title->anchorMax = {0.5f, 1};
    // The ribbon's band (its tails take 120 at each end) holds the text, 74 from its top.
    title->sizeDelta = {ribbonWidth - 240, 100};
    title->anchoredPosition = {0, TitleRibbonLift + TitleRibbonHeight / 2 - 74 * TitleRibbonHeight / 170};
    title->color = Style::TextLight;
    title->shadowColor = Style::TextShadow;
    title->bestFit = true;
    title->minFontSize = 36;
    Widgets::Rim(*title);
    return title.get();
}

Engine::Button* CommonDialog::AddCloseButton(std::function<void()> onClose) {
    auto action = std::make_shared<std::function<void()>>(std::move(onClose));
    auto close = Widgets::IconButton(*Content, "CloseButton", "Textures/UI/close", {0, 0}, 110, [action] {
        if (*action) (*action)();
    });
    // A tap outside the panel does what the close control does, while that control can be used.
    Engine::Button* closeButton = close.get();
    overlayButton_->AddListener([action, closeButton] {
        if (*action && closeButton->interactable && closeButton->ActiveInHierarchy()) (*action)();
    });
    close->anchorMin = close->anchorMax = {1, 1};
    close->anchoredPosition = {-60, -60};
    return close.get();
}
