/*
 * Builds a log panel once, hidden, and afterwards only switches it on and off. Lines are taken in
 * while it is hidden too, so it opens with the recent log already in place.
 */
#include "native/CustomDebugDialog.h"

#include "engine/scene/Button.h"
#include "engine/scene/Image.h"
#include "engine/scene/Text.h"
#include "shell/Style.h"
#include "shell/Widgets.h"

CustomDebugDialog::CustomDebugDialog() : Node("CustomDebugDialog") {
    StretchToParent();
    auto backdrop = AddNew<Engine::Image>("Backdrop");
    backdrop->StretchToParent(40, 300, 40, 260);
    backdrop->color = {0.05f, 0.03f, 0.12f, 0.92f};
    backdrop->blocksPointer = true;
    auto label = backdrop->AddNew<Engine::Text>("LogLabel", "", Style::CaptionSize - 6);
    label->StretchToParent(24, 24, 24, 110);
    label->hAlign = Engine::Text::HAlign::Left;
    label->vAlign = Engine::Text::VAlign::Bottom;
    label->color = {0.85f, 1.0f, 0.85f, 1.0f};
    LogLabel = label.get();
    auto close = Widgets::LabelButton(*backdrop, "CloseButton", "Close", {0, 0}, {260, 90},
                                      "Textures/UI/button_secondary", [this] { Hide(); });
    // Both anchors at (1, 1) pin the button to that corner of the backdrop, and the negative
    // offset moves it back inward.
    close->anchorMin = close->anchorMax = {1, 1};
    close->anchoredPosition = {-150, -60};
    SetActive(false);
}

void CustomDebugDialog::AddLog(const std::string& str) {
    lines_.push_back(str);
    while (lines_.size() > MaxLines) lines_.pop_front();
    // The whole text is rebuilt on each call because the oldest line may have gone: with 36 lines
    // held, the 37th pushes out the first.
    std::string text;
    for (const auto& line : lines_) text += line + "\n";
    LogLabel->SetText(text);
}

void CustomDebugDialog::Show() {
    SetActive(true);
    SetAsLastSibling();
}

void CustomDebugDialog::Hide() { SetActive(false); }
