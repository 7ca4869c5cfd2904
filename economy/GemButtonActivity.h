#pragma once
#include <memory>

#include "economy/SpendButtonActivity.h"

// Puts a gem price on a button (SpendButtonActivity): the question screen's
// hints, category plays and unlocks. The drop animation can be switched off,
// and then the action runs as soon as the gems are paid. Short of gems, the
// out-of-currency dialog opens.
class GemButtonActivity : public SpendButtonActivity {
public:
    // Makes the behaviour on `button`, priced by `presetData`, writing the
    // price into `costLabel` (which may be null).
    static std::shared_ptr<GemButtonActivity> Attach(Engine::Button& button, PresetDataSO& presetData,
                                                     Engine::Text* costLabel);

    // Use Attach, which also connects the button's click.
    GemButtonActivity(Engine::Button& button, PresetDataSO& presetData, Engine::Text* costLabel);

    // The price in gems now.
    int Cost() const { return CurrentPrice(); }

    bool ShowDeductAnimation = true;

protected:
    std::string LabelText(int price) const override;
    bool PlaysAnimation() const override { return ShowDeductAnimation; }
    void OfferMore() const override;
};
