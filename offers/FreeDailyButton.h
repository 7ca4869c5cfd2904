#pragma once
#include "offers/StoreRow.h"

// The store's daily-freebie row: one face per freebie (ad pause, gems,
// coins); tapping it collects the freebie on offer and confirms it. Once
// collected the row is dimmed and cannot be tapped until the next draw.
class FreeDailyButton : public StoreRow {
public:
    FreeDailyButton();

    void UpdateStatus() override;
    void OnClick();

    Engine::Node* NoAdsGO = nullptr;
    Engine::Node* GemsGO = nullptr;
    Engine::Node* CoinsGO = nullptr;
    // Shown while nothing waits, so the dimmed row still says what it is.
    Engine::Node* CollectedGO = nullptr;
};
