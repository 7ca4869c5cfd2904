/*
 * Turns a price into label text; Format picks the wording and hands the shortened form to KFormat.
 */
#include "economy/PriceText.h"

std::string PriceText::Format(int price, bool kFormat) {
    if (price <= 0) return FreeText;
    return kFormat ? KFormat(price) : std::to_string(price);
}

std::string PriceText::KFormat(int price) {
    if (price < 1000) return std::to_string(price);
    const int thousands = price / 1000;
    const int remainder = price % 1000;
    if (remainder == 0) return std::to_string(thousands) + "K";
    std::string fraction = std::to_string(remainder);
    // Restores the leading zeros the number lost: 1050 leaves 50, which is padded to "050" and
    // then trimmed to "05".
    fraction.insert(0, 3 - fraction.size(), '0');
    while (fraction.back() == '0') fraction.pop_back();
    return std::to_string(thousands) + "." + fraction + "K";
}
