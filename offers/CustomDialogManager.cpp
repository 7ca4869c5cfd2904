/*
 * Records requested moments in order, repeats included; the first live manager holds Instance.
 */
#include "offers/CustomDialogManager.h"

CustomDialogManager::CustomDialogManager() {
    if (!Instance) Instance = this;
}

CustomDialogManager::~CustomDialogManager() {
    if (Instance == this) Instance = nullptr;
}

void CustomDialogManager::Invoke(CustomDialog::Location location) { invoked_.push_back(location); }
