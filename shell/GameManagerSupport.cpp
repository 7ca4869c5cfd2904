/*
 * Opens the feedback and value-debug dialogs and toggles the debug log by its current active
 * state; a null dialog pointer makes the call do nothing.
 */
#include "native/CustomDebugDialog.h"
#include "native/FeedbackDialog.h"
#include "native/ValueAdDebugDialog.h"
#include "shell/GameManager.h"

void GameManager::ShowFeedback() {
    if (FeedbackDialog) FeedbackDialog->ShowAnim();
}

void GameManager::ToggleDebugLog() {
    if (!CustomDebugDialog) return;
    if (CustomDebugDialog->ActiveSelf()) CustomDebugDialog->Hide();
    else CustomDebugDialog->Show();
}

void GameManager::ShowValueDebug() {
    if (ValueAdDebugDialog) ValueAdDebugDialog->Show();
}
