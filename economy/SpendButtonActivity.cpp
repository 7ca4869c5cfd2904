/*
 * Carries a tap on a priced button through to the purchase: read the price, take it from the
 * wallet, refresh the top bar, then run the bought action at once or after the drop animation.
 * Subclasses supply the label, the choice of animation and the offer made when currency is short.
 * The click listener and the animation callback hold the activity weakly, so neither keeps it
 * alive.
 */
#include "economy/SpendButtonActivity.h"

#include "services/EventLogger.h"
#include "economy/EarnItem.h"
#include "economy/SpendAnimation.h"
#include "economy/SpendPrice.h"
#include "economy/TopBarPanel.h"
#include "economy/Wallet.h"
#include "engine/core/Log.h"
#include "engine/scene/Button.h"
#include "engine/scene/Text.h"
#include "shell/GameManager.h"

SpendButtonActivity::SpendButtonActivity(std::string name, Currency currency, Engine::Button& button,
                                         PresetDataSO& presetData, Engine::Text* costLabel)
    : Engine::Node(std::move(name)), PresetData(&presetData), CostLabel(costLabel), currency_(currency),
      _button(&button) {}

void SpendButtonActivity::ListenTo(Engine::Button& button, const std::shared_ptr<SpendButtonActivity>& activity) {
    std::weak_ptr<SpendButtonActivity> weak = activity;
    button.AddListener([weak] {
        if (auto self = weak.lock()) self->OnClick();
    });
}

int SpendButtonActivity::CurrentPrice() const { return SpendPrice::Read(PresetData); }

void SpendButtonActivity::RefreshLabel() {
    if (CostLabel) CostLabel->SetText(LabelText(CurrentPrice()));
}

void SpendButtonActivity::Succeed() {
    // Cleared before the action runs, so a tap triggered from inside it counts as a new purchase.
    // The action is a copy, so it may replace OnSuccess while running.
    purchasePending_ = false;
    if (auto action = OnSuccess) action();
}

void SpendButtonActivity::OnClick() {
    const bool coins = currency_ == Currency::Coin;
    if (purchasePending_) {
        Engine::Log::Info(std::string("A ") + (coins ? "coin" : "gem") +
                          " purchase is already on its way; the extra tap is ignored");
        return;
    }
    const int price = CurrentPrice();
    // The preset may have changed since the label was written; this shows the price about to be
    // charged.
    RefreshLabel();
    if (price == 0) {
        Succeed();
        return;
    }
    switch (Wallet::Pay(currency_, price)) {
        case Wallet::PayResult::Paid:
            break;
        case Wallet::PayResult::Short:
            EventLogger::NoCurrency(coins ? "coins" : "gems");
            if (auto action = OnFail) action();
            if (OpenStoreOnFail) OfferMore();
            return;
        // Without a completed payment nothing is bought, and since currency was not the problem,
        // neither OnFail nor the offer runs.
        case Wallet::PayResult::NotSaved:
        case Wallet::PayResult::NoRecord:
            return;
    }
    if (auto* topBar = GameManager::Instance()->TopBarPanel) {
        if (coins) topBar->UpdateCoin();
        else topBar->UpdateGem();
    }
    if (!PlaysAnimation()) {
        Succeed();
        return;
    }
    // Set before Play starts, because Succeed clears it; set afterwards, it could outlast a drop
    // that finished immediately and block later taps.
    purchasePending_ = true;
    std::weak_ptr<SpendButtonActivity> weak = std::static_pointer_cast<SpendButtonActivity>(shared_from_this());
    SpendAnimation::Play(*_button, coins ? EarnItem::CoinKind : EarnItem::GemKind,
                         coins ? AudioManager::Names::Coin_Spent : AudioManager::Names::Gem_Spent, [weak] {
                             if (auto self = weak.lock()) self->Succeed();
                         });
}
