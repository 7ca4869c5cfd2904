#pragma once
#include <string>

// How a spend button writes its price: plain digits, "Free" for nothing, or
// (for coin buttons that ask for it) thousands with a "K".
class PriceText {
public:
    static inline const std::string FreeText = "Free";

    // The label text of `price`: FreeText for 0 or less, otherwise the price,
    // shortened by KFormat when `kFormat` is set.
    static std::string Format(int price, bool kFormat);

    // Thousands with a "K": under 1000 the plain number ("950"), whole
    // thousands as "2K", anything else with the exact remainder as a
    // three-digit decimal fraction without trailing zeros ("1.5K" for 1500,
    // "1.05K" for 1050, "1.005K" for 1005), so no two prices read alike.
    static std::string KFormat(int price);
};
