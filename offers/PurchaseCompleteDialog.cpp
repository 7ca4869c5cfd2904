/*
 * Builds a confirmation panel whose OK and close buttons both lead to Hide, which hands control
 * back to the owner.
 */
#include "offers/PurchaseCompleteDialog.h"

#include "engine/scene/Image.h"
#include "engine/scene/Text.h"
#include "shell/GameManager.h"
#include "shell/Style.h"
#include "shell/Widgets.h"

PurchaseCompleteDialog::PurchaseCompleteDialog() : CommonDialog("PurchaseCompleteDialog", {860, 760}) {
    AddPanelTitle("Free Purchase Complete!");
    Widgets::Picture(*Content, "SuccessPicture", "Textures/UI/gift", {0, 40}, {300, 300})->preserveAspect = true;
    Widgets::LabelButton(*Content, "OkButton", "OK", {0, -260}, {420, 140}, "Textures/UI/button_primary",
                         [this] { Hide(); });
    AddCloseButton([this] { Hide(); });
}

void PurchaseCompleteDialog::Show() {
    GameManager::Instance()->ReleaseInput();
    ShowAnim();
}

void PurchaseCompleteDialog::Hide() {
    HideAnim();
    // Runs as soon as HideAnim returns. The check is needed because calling an empty std::function
    // throws.
    if (OnClosed) OnClosed();
}
