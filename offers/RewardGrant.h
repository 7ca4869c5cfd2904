#pragma once
#include "economy/Currency.h"

// Pays a reward the moment it is granted: adds it to the player record and
// saves, so a kill at any later moment keeps it. The flying items that
// follow only show it: the top-bar counter counts up when they arrive.
class RewardGrant {
public:
    // Adds `amount` of `currency` and saves; false (and logged) when no
    // record exists or the save failed.
    static bool Credit(Currency currency, int amount);
    // Credit, then fly `amount` icons (at most 20) from the screen centre to
    // the top bar's counter with the reward timings (0.5-1 s appear, 0.5-1 s move).
    static bool CreditAndFly(Currency currency, int amount);
};
