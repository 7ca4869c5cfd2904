#pragma once
#include "shell/CommonDialog.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

// Offered when the player cannot afford something: a fixed amount of the
// missing currency for a rewarded video (100-119 coins, drawn at each
// opening, or 20 gems), or the way to the store.
class NoCurrencyDialog : public CommonDialog {
public:
    static constexpr int GemOffer = 20;
    static constexpr int MinCoinOffer = 100;
    static constexpr int MaxCoinOffer = 119;

    NoCurrencyDialog();

    // Opens for coins (0) or gems (any other value).
    void Show(int type);
    void Hide();
    void OnBuyClick();
    void OnWatchVideoClick();
    void Update(float deltaSeconds) override;

    // The amount the video grants, fixed when the dialog opened.
    int OfferedValue() const { return _value; }

    Engine::Text* Title = nullptr;
    Engine::Node* CoinCost = nullptr;
    Engine::Node* GemCost = nullptr;
    Engine::Text* CoinCostValue = nullptr;
    Engine::Text* GemCostValue = nullptr;
    Engine::Button* WatchButton = nullptr;
    Engine::Button* StoreButton = nullptr;

private:
    void GiveFocusBack();

    int _type = 0;
    int _value = 0;
};
