#pragma once
#include <memory>
#include <vector>

#include "engine/scene/Node.h"

namespace Engine {
class Image;
class ScrollView;
class Tween;
}  // namespace Engine
class CoinPackAdButton;
class FreeDailyButton;
class PurchaseCompleteDialog;
class StoreRow;

// The store panel: a sheet that slides up under the top bar (which takes its
// store look) with the free rows, each an IButtonStatus that decides at
// every opening whether and how it is offered. Opened from the top bar's
// coin and gem fields, the menu and the out-of-currency dialog.
class StoreDialog : public Engine::Node {
public:
    static constexpr float ShownY = -160;
    static constexpr float HiddenY = -1624;
    static constexpr float SlideSeconds = 0.25f;

    StoreDialog();

    // Opens the store (the no-network dialog instead when offline).
    void Show();
    // Closes it and gives the screen underneath its focus back.
    void Hide();
    bool Shown() const { return ActiveSelf(); }
    // The freebie's confirmation, over the store; closing it closes the store.
    void ShowPurchaseComplete();

    Engine::ScrollView* ScrollView = nullptr;
    FreeDailyButton* FreeDaily = nullptr;
    CoinPackAdButton* CoinPack = nullptr;
    PurchaseCompleteDialog* PurchaseComplete = nullptr;

private:
    // Stacks the rows that are offered from the top of the sheet.
    void ArrangeRows();

    std::vector<StoreRow*> rows_;
    std::shared_ptr<Engine::Tween> slide_;
};
