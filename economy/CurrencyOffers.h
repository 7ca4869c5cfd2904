#pragma once
#include <functional>

// Where the economy sends a player who wants more coins or gems: the
// out-of-currency dialog and the store panel. Both belong to the offers
// layer, which registers them here when it builds them. A request made while
// one is not registered is logged and changes nothing; in particular the
// player's balance is never touched here.
class CurrencyOffers {
public:
    // Opens the out-of-currency dialog: type 0 for coins, 1 for gems.
    static inline std::function<void(int type)> ShowNoCurrencyDialog;
    static inline std::function<void()> ShowStoreDialog;
    static inline std::function<void()> HideStoreDialog;

    // Short of coins: the remote-configured offer for the out-of-coins moment
    // first; only when none was shown, the out-of-currency dialog for coins.
    static void OfferCoins();
    // Short of gems: the out-of-currency dialog for gems.
    static void OfferGems();
    static void OpenStore();
    static void CloseStore();
};
