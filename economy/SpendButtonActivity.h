#pragma once
#include <functional>
#include <memory>
#include <string>

#include "economy/Currency.h"
#include "engine/scene/Node.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine
struct PresetDataSO;

// What the coin and gem spend buttons share: a price read from a preset at
// the moment of the tap and written on the button, and a tap that takes the
// price and saves the player record before anything is bought, then (with
// the animation) drops items into the button and only then runs OnSuccess.
// Short of currency, nothing is taken, OnFail runs and the player may be
// offered more. A price of 0 is free: the action runs at once. A tap while a
// bought action is still on its way is ignored, so one purchase is never
// paid twice. It lives as a child of its button.
class SpendButtonActivity : public Engine::Node {
public:
    // The tap.
    void OnClick();
    // Writes the current price into CostLabel.
    void RefreshLabel();
    void OnEnable() override { RefreshLabel(); }

    PresetDataSO* PresetData = nullptr;
    Engine::Text* CostLabel = nullptr;
    bool OpenStoreOnFail = true;
    std::function<void()> OnSuccess;
    std::function<void()> OnFail;

protected:
    SpendButtonActivity(std::string name, Currency currency, Engine::Button& button, PresetDataSO& presetData,
                        Engine::Text* costLabel);

    // Makes the click of `button` call OnClick while `activity` lives.
    static void ListenTo(Engine::Button& button, const std::shared_ptr<SpendButtonActivity>& activity);

    // The price now (a negative preset is logged and read as free).
    int CurrentPrice() const;
    virtual std::string LabelText(int price) const = 0;
    virtual bool PlaysAnimation() const = 0;
    // Offers more of the currency (the remote offer or the out-of-currency dialog).
    virtual void OfferMore() const = 0;

private:
    void Succeed();

    Currency currency_;
    Engine::Button* _button = nullptr;
    bool purchasePending_ = false;
};
