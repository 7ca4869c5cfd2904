/*
 * Builds a dialog with a title, a message and two ways to close it, the OK button and the close
 * button, which both just call Hide.
 */
#include "shell/NoNetworkDialog.h"

#include "engine/scene/Image.h"
#include "engine/scene/Text.h"
#include "shell/Style.h"
#include "shell/Widgets.h"

NoNetworkDialog::NoNetworkDialog() : CommonDialog("NoNetworkDialog", {860, 700}) {
    AddPanelTitle("No Connection");
    auto message = Widgets::Label(*Content, "Message",
                                  "This needs an internet connection. Check your network and try again.", {0, 40},
                                  {720, 260}, Style::BodySize);
    // Label gives its text the light colour, so the dark one has to be set afterwards.
    message->color = Style::TextDark;
    Widgets::LabelButton(*Content, "OkButton", "OK", {0, -230}, {420, 140}, "Textures/UI/button_primary",
                         [this] { Hide(); });
    AddCloseButton([this] { Hide(); });
}
