#pragma once
#include <string>

// The analytics events of the currency display and the spend buttons, sent
// with the names and parameters the dashboards expect.
class CurrencyEvents {
public:
    // A spend button found too little currency: "out_of_" + `currency`
    // ("coins" or "gems"), no parameters.
    static void NoCurrency(const std::string& currency);
    // A balance passed a milestone: "{currency}_balance_{value}"
    // (coin_balance_1000 ...), with "level_number" as text.
    static void CurrencyBalance(int value, const std::string& currency);
};
