/*
 * Supplies the gem side of a spend button: its price format and its offer when gems run short. The
 * constructor only fills in the label, so a click has an effect only after Attach has called
 * ListenTo.
 */
#include "economy/GemButtonActivity.h"

#include "economy/CurrencyOffers.h"
#include "economy/PriceText.h"
#include "engine/scene/Button.h"

std::shared_ptr<GemButtonActivity> GemButtonActivity::Attach(Engine::Button& button, PresetDataSO& presetData,
                                                             Engine::Text* costLabel) {
    auto activity = button.AddNew<GemButtonActivity>(button, presetData, costLabel);
    ListenTo(button, activity);
    return activity;
}

GemButtonActivity::GemButtonActivity(Engine::Button& button, PresetDataSO& presetData, Engine::Text* costLabel)
    : SpendButtonActivity("GemButtonActivity", Currency::Gem, button, presetData, costLabel) {
    // Called here because LabelText cannot be reached virtually from the base constructor.
    RefreshLabel();
}

// The false rules out the thousands form, which coin buttons can choose through KFormat.
std::string GemButtonActivity::LabelText(int price) const { return PriceText::Format(price, false); }

void GemButtonActivity::OfferMore() const { CurrencyOffers::OfferGems(); }
