/*
 * Sends the store and daily-reward events to the analytics service, two of them with the coin
 * balance.
 */
#include "offers/OfferAnalytics.h"

#include "economy/Currency.h"
#include "economy/Wallet.h"
#include "services/AnalyticsLog.h"

namespace {
constexpr const char* Service = "analytics";
}

void OfferAnalytics::FreeCoinShopRV() {
    // The balance is read at the call, so call this after crediting.
    AnalyticsLog::Send(Service, "free_coins_shop_rv", {{"coin_balance", Wallet::Balance(Currency::Coin)}});
}

void OfferAnalytics::DailyFreebieCollected() {
    AnalyticsLog::Send(Service, "daily_freebie", {{"coin_balance", Wallet::Balance(Currency::Coin)}});
}

void OfferAnalytics::LoginRewardCollected() { AnalyticsLog::Send(Service, "login_reward"); }
