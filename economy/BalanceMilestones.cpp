/*
 * Logs an event the first time a coin or gem balance is seen at or above each of two milestones,
 * remembering each in its own stored flag.
 */
#include "economy/BalanceMilestones.h"

#include "services/EventLogger.h"
#include "foundation/prefs/NativeData.h"

namespace {
// Logs one milestone unless its flag says it was logged before.
void LogOnce(PrefKeys flag, int milestone, const char* currencyName) {
    auto& prefs = NativeData::Instance();
    // A balance that falls and climbs back is not logged again.
    if (prefs.HasKey(flag)) return;
    prefs.SetKey(flag, true);
    EventLogger::CurrencyBalance(milestone, currencyName);
}
}  // namespace

// The two checks are independent, so a balance that passes both milestones at once logs both.
void BalanceMilestones::Check(Currency currency, int balance) {
    const bool coins = currency == Currency::Coin;
    const char* name = coins ? "coin" : "gem";
    if (balance >= FirstMilestone)
        LogOnce(coins ? PrefKeys::COIN_BALANCE_1K : PrefKeys::GEM_BALANCE_1K, FirstMilestone, name);
    if (balance >= SecondMilestone)
        LogOnce(coins ? PrefKeys::COIN_BALANCE_10K : PrefKeys::GEM_BALANCE_10K, SecondMilestone, name);
}
