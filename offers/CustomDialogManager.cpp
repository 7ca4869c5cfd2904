/*
 * Turns remote payload texts into stored dialog definitions and answers a game moment with at most
 * one of them. A rejected text is logged and dropped, leaving the list as it was. Invoke walks the
 * list in arrival order and hands the first usable match to the view set in ModulerDialog.
 */
#include "offers/CustomDialogManager.h"

#include "foundation/log/Debug.h"
#include "foundation/presets/GamePreset.h"
#include "offers/CustomDialogPayload.h"
#include "offers/ModulerCustomDialog.h"

CustomDialogManager::CustomDialogManager() {
    if (!Instance) Instance = this;
}

CustomDialogManager::~CustomDialogManager() {
    if (Instance == this) Instance = nullptr;
}

void CustomDialogManager::Add(const std::string& jsonStr) {
    if (auto dialog = ParseJSON(jsonStr)) DialogList.push_back(std::move(*dialog));
}

std::optional<CustomDialog::Dialog> CustomDialogManager::ParseJSON(const std::string& json) {
    try {
        CustomDialog::Dialog dialog = CustomDialogPayload::Read(json);
        Debug::Log("Dialog json loaded -> " + CustomDialog::LocationPayloadText(dialog.location));
        return dialog;
    } catch (const std::exception& error) {
        Debug::LogError(std::string("~~~ Dialog Exception:") + error.what());
        return std::nullopt;
    }
}

bool CustomDialogManager::Invoke(CustomDialog::Location location) {
    // Recorded before any check, so the list also holds moments that showed nothing.
    invoked_.push_back(location);
    const bool debugBuild = GamePreset::Instance().DEBUG;
    for (const CustomDialog::Dialog& dialog : DialogList) {
        if (dialog.location != location) continue;
        // Skipping rather than returning lets a later definition for the same location still be
        // chosen.
        if (dialog.debugMode && !debugBuild) continue;
        if (!ModulerDialog) {
            Debug::LogError("A remote dialog is due but the game has no dialog view for it");
            return false;
        }
        // One remote dialog at a time: a moment reached while one is open
        // neither replaces it nor counts a view.
        if (ModulerDialog->IsOpen()) return false;
        ModulerDialog->Load(dialog);
        // The first match decides: if Show returns false, later definitions are not tried.
        return ModulerDialog->Show();
    }
    return false;
}
