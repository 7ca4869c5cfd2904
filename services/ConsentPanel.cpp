/*
 * Puts the privacy question to the player and hands the answer to one callback: true for Agree,
 * false for Decline, an empty optional for the close button. Open stores the callback, and all
 * three buttons go through Close.
 */
#include "services/ConsentPanel.h"

#include "engine/scene/Button.h"
#include "engine/scene/Text.h"
#include "shell/Style.h"
#include "shell/Widgets.h"

ConsentPanel::ConsentPanel() : CommonDialog("ConsentPanel", {920, 1240}) {
    AddPanelTitle("Your Privacy");
    auto message = Widgets::Label(
        *Content, "Message",
        "May Quorvix use your data to show ads that suit you, and share app activity with our attribution "
        "and social partners to measure how players find the game?\n\nYou can play the whole game either way.",
        {0, 150}, {780, 620}, Style::BodySize);
    message->color = Style::TextDark;
    AgreeButton = Widgets::LabelButton(*Content, "AgreeButton", "Agree", {0, -260}, {560, 150},
                                       "Textures/UI/button_primary", [this] { Close(true); })
                      .get();
    DeclineButton = Widgets::LabelButton(*Content, "DeclineButton", "Decline", {0, -450}, {560, 150},
                                         "Textures/UI/button_secondary", [this] { Close(false); })
                        .get();
    CloseButton = AddCloseButton([this] { Close(std::nullopt); });
}

// onClosed must be callable: Close takes an empty one to mean already closed and would leave the
// panel up.
void ConsentPanel::Open(std::function<void(std::optional<bool>)> onClosed) {
    onClosed_ = std::move(onClosed);
    ShowAnim();
}

void ConsentPanel::Close(std::optional<bool> answer) {
    if (!onClosed_) return;  // a second tap while closing
    // Taken out and cleared before it runs, so a callback that opens the panel again keeps the new
    // onClosed_ it has just stored.
    auto done = std::move(onClosed_);
    onClosed_ = nullptr;
    HideAnim();
    done(answer);
}
