#pragma once
#include "shell/CommonDialog.h"

// Tells the player that what they asked for needs the network and none was
// found; its only control closes it.
class NoNetworkDialog : public CommonDialog {
public:
    NoNetworkDialog();
    void Show() { ShowAnim(); }
    void Hide() { HideAnim(); }
};
