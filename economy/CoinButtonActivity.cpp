/*
 * Supplies the coin side of a spend button: how the price is written and what is offered when
 * coins run short. Attach creates the activity on the button, then connects the two through
 * ListenTo.
 */
#include "economy/CoinButtonActivity.h"

#include "economy/CurrencyOffers.h"
#include "economy/PriceText.h"
#include "engine/scene/Button.h"

std::shared_ptr<CoinButtonActivity> CoinButtonActivity::Attach(Engine::Button& button, PresetDataSO& presetData,
                                                               Engine::Text* costLabel, bool kFormat) {
    auto activity = button.AddNew<CoinButtonActivity>(button, presetData, costLabel, kFormat);
    ListenTo(button, activity);
    return activity;
}

CoinButtonActivity::CoinButtonActivity(Engine::Button& button, PresetDataSO& presetData, Engine::Text* costLabel,
                                       bool kFormat)
    : SpendButtonActivity("CoinButtonActivity", Currency::Coin, button, presetData, costLabel), KFormat(kFormat) {
    // This waits for the derived constructor: while the base constructor runs, a virtual call
    // cannot reach this class's LabelText, and KFormat is not set yet.
    RefreshLabel();
}

std::string CoinButtonActivity::LabelText(int price) const { return PriceText::Format(price, KFormat); }

void CoinButtonActivity::OfferMore() const { CurrencyOffers::OfferCoins(); }
