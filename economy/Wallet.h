#pragma once
#include "economy/Currency.h"

// The player's coins and gems in the player record. Paying takes the price
// and saves the whole record before anything is bought, so a kill after the
// payment never leaves the purchase unpaid.
class Wallet {
public:
    enum class PayResult {
        Paid,       // taken and saved
        Short,      // not enough; nothing taken
        NotSaved,   // the save failed; the price was put back, nothing bought
        NoRecord,   // no player record to pay from
    };

    // The balance in the player record (0 without a record).
    static int Balance(Currency currency);
    // Takes `price` (above 0) from the balance and saves the record.
    static PayResult Pay(Currency currency, int price);
};
