#pragma once
#include <memory>

#include "economy/SpendButtonActivity.h"

// Puts a coin price on a button (SpendButtonActivity); the price can be
// written in thousands ("2K"). Short of coins, the remote-configured offer
// for the out-of-coins moment comes first, then the out-of-currency dialog.
class CoinButtonActivity : public SpendButtonActivity {
public:
    // Makes the behaviour on `button`, priced by `presetData`, writing the
    // price into `costLabel` (which may be null).
    static std::shared_ptr<CoinButtonActivity> Attach(Engine::Button& button, PresetDataSO& presetData,
                                                      Engine::Text* costLabel, bool kFormat = false);

    // Use Attach, which also connects the button's click.
    CoinButtonActivity(Engine::Button& button, PresetDataSO& presetData, Engine::Text* costLabel, bool kFormat);

    // The price in coins now.
    int Price() const { return CurrentPrice(); }

    bool KFormat = false;

protected:
    std::string LabelText(int price) const override;
    bool PlaysAnimation() const override { return true; }
    void OfferMore() const override;
};
