#pragma once
#include <functional>

#include "shell/CommonDialog.h"

// The store's confirmation: "Free Purchase Complete!" with its success
// picture. Closing it runs `OnClosed` (the store closes with it).
class PurchaseCompleteDialog : public CommonDialog {
public:
    PurchaseCompleteDialog();
    void Show();
    void Hide();

    std::function<void()> OnClosed;
};
