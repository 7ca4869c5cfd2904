#pragma once
#include <optional>
#include <string>
#include <vector>

#include "offers/CustomDialog.h"

class ModulerCustomDialog;

// Keeps the remote-configured dialog definitions and, when the game reaches
// one of their moments, shows the first definition for it through the one
// dialog view, subject to that definition's impression limits. Definitions
// arrive once per run with the remote configuration; before that (and in a
// run without it) no moment shows anything.
class CustomDialogManager {
public:
    CustomDialogManager();
    ~CustomDialogManager();
    static inline CustomDialogManager* Instance = nullptr;

    std::vector<CustomDialog::Dialog> DialogList;
    ModulerCustomDialog* ModulerDialog = nullptr;

    // Parses one payload and appends it to DialogList when it is valid.
    void Add(const std::string& jsonStr);
    // The definition in one payload; none (logged) when it is rejected.
    static std::optional<CustomDialog::Dialog> ParseJSON(const std::string& json);
    // Shows the first definition for `location`, if its limits allow; true
    // when a dialog was shown, so callers with their own offer can fall back.
    bool Invoke(CustomDialog::Location location);

    // The moments asked for so far in this run, oldest first (for tests and tools).
    const std::vector<CustomDialog::Location>& InvokedLocations() const { return invoked_; }

private:
    std::vector<CustomDialog::Location> invoked_;
};
