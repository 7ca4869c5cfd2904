#pragma once
#include <string>
#include <vector>

#include "offers/CustomDialog.h"

// Shows remote-configured dialogs at their moments of play. Definitions
// arrive with the remote configuration; with none defined, no moment shows
// anything.
class CustomDialogManager {
public:
    CustomDialogManager();
    ~CustomDialogManager();
    static inline CustomDialogManager* Instance = nullptr;

    // Shows the first defined dialog due at `location`, if any.
    void Invoke(CustomDialog::Location location);
    // The moments asked for so far in this run, oldest first (for tests and tools).
    const std::vector<CustomDialog::Location>& InvokedLocations() const { return invoked_; }

private:
    std::vector<CustomDialog::Location> invoked_;
};
