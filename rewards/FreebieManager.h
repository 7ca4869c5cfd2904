#pragma once
#include "rewards/FreebieOptions.h"

// The daily freebie: every 24 hours (counted from the draw) a free item is
// drawn (gems, coins or a 15-minute ad pause) for the store to offer, and
// collected there once. Collecting writes two stores (the save file and the
// preference store); a note in the preference store brackets the payment so
// a kill at any moment neither loses nor repeats it.
class FreebieManager {
public:
    static constexpr int AdPauseMinutes = 15;
    // The preference key of the note written while a payment is under way.
    static constexpr const char* PendingCollectionKey = "freebie_collection_pending";

    // Settles a payment a kill interrupted, draws a new freebie when due and
    // refreshes the top bar's markers; run once during start-up.
    void Load();
    // The option on offer (NONE when none, or when the stored value is unreadable).
    static FreebieOptions OfferedOption();
    // Pays the offered freebie, saves, and marks it collected; answers what
    // was paid (NONE when nothing was on offer).
    static FreebieOptions Collect();
    // Settles an interrupted collection from the save file: saved -> the
    // freebie counts as collected; not saved -> it stays on offer.
    static void SettlePendingCollection();
};
