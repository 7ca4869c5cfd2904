/*
 * Turns a request for more coins or gems, or for the store, into a call through whichever handler
 * is registered at that moment; an empty handler ends in a logged warning, except that closing the
 * store without one does nothing.
 */
#include "economy/CurrencyOffers.h"

#include "foundation/log/Debug.h"
#include "shell/GameManager.h"

namespace {
constexpr int CoinsDialogType = 0;
constexpr int GemsDialogType = 1;

void ShowDialogOrLog(int type) {
    if (CurrencyOffers::ShowNoCurrencyDialog) {
        CurrencyOffers::ShowNoCurrencyDialog(type);
        return;
    }
    Debug::LogWarning(std::string("The out-of-currency dialog is not available; no offer of more ") +
                      (type == CoinsDialogType ? "coins" : "gems") + " is shown");
}
}  // namespace

void CurrencyOffers::OfferCoins() {
    auto* game = GameManager::Instance();
    // A null game manager counts as no offer shown, so the request still reaches the plain dialog.
    if (game && game->InvokeCustomDialog(CustomDialog::Location::OUT_OF_COINS)) return;
    ShowDialogOrLog(CoinsDialogType);
}

void CurrencyOffers::OfferGems() { ShowDialogOrLog(GemsDialogType); }

void CurrencyOffers::OpenStore() {
    if (ShowStoreDialog) ShowStoreDialog();
    else Debug::LogWarning("The store panel is not available; nothing is opened");
}

void CurrencyOffers::CloseStore() {
    if (HideStoreDialog) HideStoreDialog();
}
