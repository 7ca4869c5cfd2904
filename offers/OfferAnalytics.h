#pragma once

// The analytics events of the store and the daily rewards.
class OfferAnalytics {
public:
    // The free-coins video reward has been credited ("free_coins_shop_rv").
    static void FreeCoinShopRV();
    // The daily freebie is collected ("daily_freebie").
    static void DailyFreebieCollected();
    // The daily bonus chest is opened ("login_reward").
    static void LoginRewardCollected();
};
